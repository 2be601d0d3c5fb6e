package com.cookaboo.kitchen;
public final class R {
    public static final class string {
        public static final int ad_unit_home = 1, ad_unit_gameover = 2, ads_max_content_rating = 3;
    }
    public static final class
    bool { public static final int ads_child_directed = 4, ads_under_age_of_consent = 5; }
}
