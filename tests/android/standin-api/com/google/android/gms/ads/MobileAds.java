package com.google.android.gms.ads;
public class MobileAds { public static RequestConfiguration getRequestConfiguration() { return null; }
  public static void setRequestConfiguration(RequestConfiguration c) {}
  public static void initialize(android.content.Context c, com.google.android.gms.ads.initialization.OnInitializationCompleteListener l) {} }
