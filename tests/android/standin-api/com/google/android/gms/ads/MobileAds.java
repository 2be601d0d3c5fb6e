package com.google.android.gms.ads;
// Keeps each call, with the configuration's tags and the thread it came on (standinCalls), as a test reads them.
public class MobileAds {
    public static final java.util.List<String> standinCalls =
        java.util.Collections.synchronizedList(new java.util.ArrayList<>());
    public static RequestConfiguration getRequestConfiguration() { return new RequestConfiguration(); }
    public static void setRequestConfiguration(RequestConfiguration c) {
        standinCalls.add("configure " + c + " on " + android.app.Activity.standinThread());
    }
    public static void initialize(
        android.content.Context c, com.google.android.gms.ads.initialization.OnInitializationCompleteListener l) {
        standinCalls.add("initialize on " + android.app.Activity.standinThread());
    }
}
