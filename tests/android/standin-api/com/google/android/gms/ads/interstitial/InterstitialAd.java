package com.google.android.gms.ads.interstitial;
// Keeps each load with the thread it came on (standinLoads), as a test reads them.
public abstract class InterstitialAd {
    public static final java.util.List<String> standinLoads = new java.util.ArrayList<>();
    public static void load(
        android.content.Context c, String unit, com.google.android.gms.ads.AdRequest r, InterstitialAdLoadCallback cb) {
        standinLoads.add("load on " + android.app.Activity.standinThread());
    }
    public abstract void setFullScreenContentCallback(com.google.android.gms.ads.FullScreenContentCallback cb);
    public abstract void show(android.app.Activity a);
}
