package com.google.android.gms.ads.interstitial;
public abstract class InterstitialAd { public static void load(android.content.Context c, String unit, com.google.android.gms.ads.AdRequest r, InterstitialAdLoadCallback cb) {}
  public abstract void setFullScreenContentCallback(com.google.android.gms.ads.FullScreenContentCallback cb);
  public abstract void show(android.app.Activity a); }
