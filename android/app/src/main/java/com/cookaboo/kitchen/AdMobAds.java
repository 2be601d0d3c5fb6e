// The phone's advertisement client: AdMob interstitials, one unit per placement,
// with every request tagged as directed at children, under the age of consent,
// and rated G at most (res/values/ads.xml). The native library calls it on the
// game's thread. The SDK starts on a thread of its own, as its makers advise after
// ANR reports; its configuration, the loads and the shows are made on the UI thread,
// and what has loaded is kept in a map both threads read. While an interstitial is
// up the game is held (FullScreenAdEvents).
package com.cookaboo.kitchen;

import android.app.Activity;
import android.util.Log;

import androidx.annotation.NonNull;

import com.google.android.gms.ads.AdError;
import com.google.android.gms.ads.AdRequest;
import com.google.android.gms.ads.FullScreenContentCallback;
import com.google.android.gms.ads.LoadAdError;
import com.google.android.gms.ads.MobileAds;
import com.google.android.gms.ads.RequestConfiguration;
import com.google.android.gms.ads.interstitial.InterstitialAd;
import com.google.android.gms.ads.interstitial.InterstitialAdLoadCallback;

import java.util.HashMap;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;

final class AdMobAds implements CookabooPlatform.Ads {
    private static final String TAG = "cookaboo";
    static final String STARTER_THREAD = "cookaboo-ads-start";

    private final Activity activity;
    private final Map<String, String> unitOf = new HashMap<>();
    private final Map<String, InterstitialAd> loaded = new ConcurrentHashMap<>();
    private final Set<String> loading = ConcurrentHashMap.newKeySet();

    AdMobAds(Activity activity) {
        this.activity = activity;
        unitOf.put("home", activity.getString(R.string.ad_unit_home));
        unitOf.put("gameover", activity.getString(R.string.ad_unit_gameover));
    }

    @Override
    public void init() {
        boolean childDirected = activity.getResources().getBoolean(R.bool.ads_child_directed);
        boolean underAge = activity.getResources().getBoolean(R.bool.ads_under_age_of_consent);
        String rating = activity.getString(R.string.ads_max_content_rating);
        activity.runOnUiThread(() -> {
            // The configuration is set on the UI thread before anything else is asked of the SDK there, so
            // the first request (a load, on the same thread, after this) already carries it.
            RequestConfiguration configuration =
                MobileAds.getRequestConfiguration()
                    .toBuilder()
                    .setTagForChildDirectedTreatment(childDirected
                            ? RequestConfiguration.TAG_FOR_CHILD_DIRECTED_TREATMENT_TRUE
                            : RequestConfiguration.TAG_FOR_CHILD_DIRECTED_TREATMENT_UNSPECIFIED)
                    .setTagForUnderAgeOfConsent(underAge
                            ? RequestConfiguration.TAG_FOR_UNDER_AGE_OF_CONSENT_TRUE
                            : RequestConfiguration.TAG_FOR_UNDER_AGE_OF_CONSENT_UNSPECIFIED)
                    .setMaxAdContentRating(rating)
                    .build();
            MobileAds.setRequestConfiguration(configuration);
            new Thread(() -> MobileAds.initialize(activity, status -> {}), STARTER_THREAD).start();
        });
    }

    @Override
    public void cache(String placement) {
        String unit = unitOf.get(placement);
        if (unit == null) {
            Log.e(TAG, "no advertisement unit for the placement \"" + placement + "\"");
            return;
        }
        if (loaded.containsKey(placement) || !loading.add(placement)) return;
        activity.runOnUiThread(
            ()
                -> InterstitialAd.load(
                    activity, unit, new AdRequest.Builder().build(), new InterstitialAdLoadCallback() {
                        @Override
                        public void onAdLoaded(@NonNull InterstitialAd ad) {
                            loaded.put(placement, ad);
                            loading.remove(placement);
                        }

                        @Override
                        public void onAdFailedToLoad(@NonNull LoadAdError error) {
                            loading.remove(placement);
                            Log.i(TAG, "no advertisement for \"" + placement + "\": " + error.getMessage());
                        }
                    }));
    }

    @Override
    public boolean isAvailable(String placement) {
        return loaded.containsKey(placement);
    }

    // Shows what has loaded for the placement, once; nothing when nothing has. The game is held from
    // here until the advertisement is dismissed or fails to show.
    @Override
    public void show(String placement) {
        InterstitialAd ad = loaded.remove(placement);
        if (ad == null) return;
        FullScreenAdEvents.showing(placement);
        activity.runOnUiThread(() -> {
            ad.setFullScreenContentCallback(new FullScreenContentCallback() {
                @Override
                public void onAdShowedFullScreenContent() {
                    FullScreenAdEvents.shown(placement);
                }

                @Override
                public void onAdDismissedFullScreenContent() {
                    FullScreenAdEvents.dismissed(placement);
                }

                @Override
                public void onAdFailedToShowFullScreenContent(@NonNull AdError error) {
                    FullScreenAdEvents.failed(placement, error.getMessage());
                }
            });
            if (activity.isFinishing()) {
                FullScreenAdEvents.failed(placement, "the activity is finishing");
                return;
            }
            ad.show(activity);
        });
    }
}
