// What the game's sound does with the audio focus, the same on every Android version: it
// asks for the focus when the game starts and each time it comes back; it plays with the
// focus, falls silent when another app takes it (a call, another app's music) and plays on
// when it comes back; it plays lower while another app only shares it for a while.
package com.cookaboo.kitchen;

final class SoundFocus {
    /** A change of the focus, as AudioManager's listener reports it. */
    enum Change { GAINED, LOST, LOST_FOR_A_WHILE, SHARED_FOR_A_WHILE }

    private SoundFocus() {}

    /** The focus the game's sound has after a change (a CookabooPlatform.FOCUS_ value). */
    static int after(Change change) {
        switch (change) {
        case GAINED:
            return CookabooPlatform.FOCUS_FULL;
        case SHARED_FOR_A_WHILE:
            return CookabooPlatform.FOCUS_SHARED;
        case LOST:
        case LOST_FOR_A_WHILE:
        default:
            return CookabooPlatform.FOCUS_LOST;
        }
    }

    /** The focus after asking for it: refused (during a call) the game stays silent until it is given. */
    static int afterRequest(boolean granted) {
        return granted ? CookabooPlatform.FOCUS_FULL : CookabooPlatform.FOCUS_LOST;
    }

    static void changed(Change change) { CookabooPlatform.setSoundFocus(after(change)); }

    static void requested(boolean granted) { CookabooPlatform.setSoundFocus(afterRequest(granted)); }
}
