// What a full-screen advertisement does to the game: from the moment it is asked to show
// until it is dismissed or fails to show, the game's clock, music and effects are held,
// whatever the activity's own pause does on that Android version (from Android 7 SDL
// pauses only when the activity stops, and an advertisement's translucent activity does
// not stop it). A failed show is logged.
package com.cookaboo.kitchen;

final class FullScreenAdEvents {
    private FullScreenAdEvents() {}

    // On the game's thread, before the show is passed to the UI thread.
    static void showing(String placement) { CookabooPlatform.holdGame(CookabooPlatform.HOLD_ADVERTISEMENT, true); }

    static void shown(String placement) { CookabooPlatform.holdGame(CookabooPlatform.HOLD_ADVERTISEMENT, true); }

    static void dismissed(String placement) { CookabooPlatform.holdGame(CookabooPlatform.HOLD_ADVERTISEMENT, false); }

    static void failed(String placement, String why) {
        CookabooPlatform.advertisementFailed(placement, why == null ? "no reason given" : why);
    }
}
