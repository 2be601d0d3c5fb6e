// The one Java class the native library calls: advertisements by placement
// name and links out of the game. Plain Java, so a desktop JVM tests it with
// the real library; the activity installs the phone's services at start.
package com.cookaboo.kitchen;

public final class CookabooPlatform {
    /** The advertisement client, by placement name ("home", "gameover"). */
    public interface Ads {
        void init();
        void cache(String placement);
        boolean isAvailable(String placement);
        void show(String placement);
    }

    private static final Ads NO_ADS = new Ads() {
        @Override public void init() {}
        @Override public void cache(String placement) {}
        @Override public boolean isAvailable(String placement) { return false; }
        @Override public void show(String placement) {}
    };

    private static volatile Ads ads = NO_ADS;
    // Without a gate nothing leaves the game.
    private static volatile GrownUpGate gate = null;

    private CookabooPlatform() {}

    /** Called by the activity before the native library starts the game. */
    public static void install(Ads adClient, GrownUpGate linkGate) {
        ads = adClient != null ? adClient : NO_ADS;
        gate = linkGate;
    }

    // --- Called by the native library, on the game's thread ---------------------

    static void initAds() { ads.init(); }

    static void cacheAd(String placement) { ads.cache(placement); }

    static boolean isAdAvailable(String placement) { return ads.isAvailable(placement); }

    static void showAd(String placement) { ads.show(placement); }

    // The link opens only once a grown-up has passed the gate; the game goes on meanwhile.
    static void openUrl(String url) {
        GrownUpGate g = gate;
        if (g != null) g.request(url);
    }
}
