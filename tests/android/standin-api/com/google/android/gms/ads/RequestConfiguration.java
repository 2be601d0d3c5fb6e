package com.google.android.gms.ads;
public class RequestConfiguration {
  public static final int TAG_FOR_CHILD_DIRECTED_TREATMENT_UNSPECIFIED = -1, TAG_FOR_CHILD_DIRECTED_TREATMENT_TRUE = 1;
  public static final int TAG_FOR_UNDER_AGE_OF_CONSENT_UNSPECIFIED = -1, TAG_FOR_UNDER_AGE_OF_CONSENT_TRUE = 1;
  public static final String MAX_AD_CONTENT_RATING_G = "G";
  public Builder toBuilder() { return new Builder(); }
  public static class Builder { public Builder setTagForChildDirectedTreatment(int t) { return this; } public Builder setTagForUnderAgeOfConsent(int t) { return this; }
    public Builder setMaxAdContentRating(String r) { return this; } public RequestConfiguration build() { return null; } } }
