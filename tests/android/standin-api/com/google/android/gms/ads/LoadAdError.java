package com.google.android.gms.ads;
public final class LoadAdError {
    public String getMessage() { return ""; }
}
