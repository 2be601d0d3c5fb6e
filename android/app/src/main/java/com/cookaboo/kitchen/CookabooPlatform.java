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

    // --- The native library's, called on any thread; the game takes them before its next frame ---

    /** What holds the game's clock and sound while it stays on screen. */
    static final int HOLD_ADVERTISEMENT = 0;
    static final int HOLD_GATE = 1;
    /** The audio focus the game's sound has: all of it, shared (its sound lowered), or none. */
    static final int FOCUS_FULL = 0;
    static final int FOCUS_SHARED = 1;
    static final int FOCUS_LOST = 2;

    static native void holdGame(int reason, boolean held);

    static native void setSoundFocus(int focus);

    // Logged under the services' tag; the game's hold for the advertisement ends.
    static native void advertisementFailed(String placement, String why);
}
