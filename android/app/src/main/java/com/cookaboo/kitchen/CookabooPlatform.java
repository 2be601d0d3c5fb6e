// The one Java class the native library calls: advertisements by placement
// name, the grown-up gate's question and links out of the game; and the way
// back in for the gate's keys. Plain Java, so a desktop JVM tests it with the
// real library; the activity installs the phone's services at start.
package com.cookaboo.kitchen;

public final class CookabooPlatform {
    /** The advertisement client, by placement name ("home", "gameover"). */
    public interface Ads {
        void init();
        void cache(String placement);
        boolean isAvailable(String placement);
        void show(String placement);
    }

    /** Shows the native gate's question (on a phone, a dialog); its keys go back through the question. */
    public interface Gate {
        void show(GateQuestion question);
    }

    /** Leaves the game for a link the gate has passed (on a phone, the store app or the browser). */
    public interface Opener {
        void open(String url);
    }

    /** Where the native gate keeps its wrong answers and its wait between runs (on a phone, its preferences). */
    public interface GateRecords {
        /** The record written last, or null when there is none. */
        String read();
        void write(String record);
    }

    // What gateKey answers: the key did nothing, it typed a digit, or it closed the gate (the answer).
    public static final int GATE_NOTHING = 0;
    public static final int GATE_TYPED = 1;
    public static final int GATE_CLOSED = 2;

    private static final Ads NO_ADS = new Ads() {
        @Override
        public void init() {}
        @Override
        public void cache(String placement) {}
        @Override
        public boolean isAvailable(String placement) {
            return false;
        }
        @Override
        public void show(String placement) {}
    };

    private static volatile Ads ads = NO_ADS;
    // Without a gate nobody is asked, and without an opener nothing leaves the game.
    private static volatile Gate gate = null;
    private static volatile Opener opener = null;
    // Without records the gate keeps nothing between runs.
    private static volatile GateRecords gateRecords = null;

    private CookabooPlatform() {}

    /** Called by the activity before the native library starts the game. */
    public static void install(Ads adClient, Gate linkGate, Opener linkOpener) {
        ads = adClient != null ? adClient : NO_ADS;
        gate = linkGate;
        opener = linkOpener;
    }

    /** Called by the activity before the native library starts the game. */
    public static void keepGateRecords(GateRecords records) { gateRecords = records; }

    // --- Called by the native library, on the game's thread ---------------------

    static void initAds() { ads.init(); }

    static void cacheAd(String placement) { ads.cache(placement); }

    static boolean isAdAvailable(String placement) { return ads.isAvailable(placement); }

    static void showAd(String placement) { ads.show(placement); }

    // The native gate asks first × second, after its clock has shown for waitMillis; the game goes on meanwhile.
    static void showGate(int first, int second, int waitMillis) {
        Gate g = gate;
        if (g != null) g.show(new GateQuestion(first, second, waitMillis));
    }

    // Only once a grown-up has passed the gate (called from the key that passed it).
    static void openUrl(String url) {
        Opener o = opener;
        if (o != null) o.open(url);
    }

    // The native gate's record: read as the game starts, written after each answer (from the key's thread).
    static String readGateRecord() {
        GateRecords r = gateRecords;
        return r != null ? r.read() : null;
    }

    static void writeGateRecord(String record) {
        GateRecords r = gateRecords;
        if (r != null) r.write(record);
    }

    // --- The native gate, called by the question's keys -----------------------------

    /** Number key `digit`: GATE_NOTHING, GATE_TYPED or GATE_CLOSED; the native gate decides. */
    static native int gateKey(int digit);

    /** The question closed without an answer: nothing opens. */
    static native void gateCancelled();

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

    // An audio output came (true) or went (false): the window host opens the sound again on the one there is now.
    static native void audioDeviceChanged(boolean added);
}
