package com.google.android.gms.ads;
// Keeps the tags it is built with, and names them in toString, as a test reads them.
public class RequestConfiguration {
    public static final int TAG_FOR_CHILD_DIRECTED_TREATMENT_UNSPECIFIED = -1,
                            TAG_FOR_CHILD_DIRECTED_TREATMENT_TRUE = 1;
    public static final int TAG_FOR_UNDER_AGE_OF_CONSENT_UNSPECIFIED = -1, TAG_FOR_UNDER_AGE_OF_CONSENT_TRUE = 1;
    public static final String MAX_AD_CONTENT_RATING_G = "G";
    private int child = -1, underAge = -1;
    private String rating = "";
    public Builder toBuilder() { return new Builder(); }
    @Override
    public String toString() {
        return "child " + child + " under age " + underAge + " rating " + rating;
    }
    public class Builder {
        public Builder setTagForChildDirectedTreatment(int t) {
            child = t;
            return this;
        }
        public Builder setTagForUnderAgeOfConsent(int t) {
            underAge = t;
            return this;
        }
        public Builder setMaxAdContentRating(String r) {
            rating = r;
            return this;
        }
        public RequestConfiguration build() { return RequestConfiguration.this; }
    }
}
