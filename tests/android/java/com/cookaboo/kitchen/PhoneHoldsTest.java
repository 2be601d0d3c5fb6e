// What holds the game on a phone, against the real native library in a desktop JVM: a
// full-screen advertisement's show, dismiss and failed show, and the audio focus's
// changes, each reaching the game the window host runs.
//   java PhoneHoldsTest LIBRARY ASSET_DIR
package com.cookaboo.kitchen;

import static com.cookaboo.kitchen.Checks.check;
import static com.cookaboo.kitchen.Checks.expectHeld;

public final class PhoneHoldsTest {
    private static final int FRAMES = 30;
    private static final int NOTHING = 0;
    private static final int CLOCK_AND_SOUND = WindowlessGame.HELD_CLOCK | WindowlessGame.HELD_SOUND;

    // Whether the game's clock runs over some frames.
    private static boolean clockRuns() {
        double before = WindowlessGame.playTime();
        WindowlessGame.runFrames(FRAMES);
        return WindowlessGame.playTime() > before;
    }

    // --- A full-screen advertisement ----------------------------------------------

    private static void advertisements() {
        FullScreenAdEvents.showing("home");
        expectHeld("asked to show, the advertisement holds the game's clock and sound", CLOCK_AND_SOUND);
        check("the clock stands while the advertisement is up", !clockRuns(), WindowlessGame.playTime());
        FullScreenAdEvents.shown("home");
        expectHeld("shown, it still holds them", CLOCK_AND_SOUND);
        FullScreenAdEvents.dismissed("home");
        expectHeld("dismissed, the game goes on", NOTHING);
        check("the clock runs again after the dismiss", clockRuns(), WindowlessGame.playTime());

        FullScreenAdEvents.showing("gameover");
        FullScreenAdEvents.failed("gameover", "the advertisement was already shown");
        expectHeld("a failed show lets the game go on (and is logged)", NOTHING);
        check("the clock runs after a failed show", clockRuns(), WindowlessGame.playTime());

        FullScreenAdEvents.showing("home");
        SoundFocus.changed(SoundFocus.Change.LOST);
        FullScreenAdEvents.dismissed("home");
        expectHeld(
            "an advertisement ending while the focus is away leaves the sound silent", WindowlessGame.HELD_SOUND);
        check("and the clock running", clockRuns(), WindowlessGame.playTime());
        SoundFocus.changed(SoundFocus.Change.GAINED);
        expectHeld("until the focus comes back", NOTHING);

        CookabooPlatform.holdGame(7, true);
        expectHeld("a hold of an unknown number holds nothing (and is logged)", NOTHING);
    }

    // --- Two holds at once ----------------------------------------------------------

    // An advertisement shown from beneath the gate's dialog (or the other way round): the game stays held
    // until both have gone, whichever goes first.
    private static void overlappingHolds() {
        for (int first : new int[] {CookabooPlatform.HOLD_ADVERTISEMENT, CookabooPlatform.HOLD_GATE}) {
            int second = 1 - first;
            CookabooPlatform.holdGame(first, true);
            CookabooPlatform.holdGame(second, true);
            CookabooPlatform.holdGame(first, false);
            expectHeld("hold " + second + " still holds the game once hold " + first + " has gone", CLOCK_AND_SOUND);
            check("the clock stands while hold " + second + " is up", !clockRuns(), WindowlessGame.playTime());
            CookabooPlatform.holdGame(second, false);
            expectHeld("with both gone the game goes on", NOTHING);
        }
    }

    // --- A new run in the same process ---------------------------------------------

    // SDL's activity can run SDL_main again in a process whose earlier run left holds (an advertisement up
    // and the focus gone as it ended): the new run starts unheld. The arguments stop it before a window.
    private static void sdlMainClearsEarlierHolds() {
        CookabooPlatform.holdGame(CookabooPlatform.HOLD_ADVERTISEMENT, true);
        CookabooPlatform.holdGame(CookabooPlatform.HOLD_GATE, true);
        SoundFocus.changed(SoundFocus.Change.LOST);
        expectHeld("an earlier run's holds", CLOCK_AND_SOUND);
        int status = WindowlessGame.runSdlMain(new String[] {"--no-window-for-this-test"});
        check("SDL_main stopped at its arguments", status == 2, status);
        expectHeld("SDL_main cleared them", NOTHING);
    }

    // --- The audio focus ----------------------------------------------------------

    // Each row: the change, the focus the game's sound has after it, and what then holds the game.
    private static final Object[][] FOCUS_CASES = {
        {SoundFocus.Change.LOST, CookabooPlatform.FOCUS_LOST, WindowlessGame.HELD_SOUND},
        {SoundFocus.Change.GAINED, CookabooPlatform.FOCUS_FULL, NOTHING},
        {SoundFocus.Change.LOST_FOR_A_WHILE, CookabooPlatform.FOCUS_LOST, WindowlessGame.HELD_SOUND},
        {SoundFocus.Change.GAINED, CookabooPlatform.FOCUS_FULL, NOTHING},
        {SoundFocus.Change.SHARED_FOR_A_WHILE, CookabooPlatform.FOCUS_SHARED, WindowlessGame.SOUND_LOWERED},
        {SoundFocus.Change.GAINED, CookabooPlatform.FOCUS_FULL, NOTHING},
    };

    private static void audioFocus() {
        for (Object[] row : FOCUS_CASES) {
            SoundFocus.Change change = (SoundFocus.Change) row[0];
            check(change + " gives the sound the focus " + row[1], SoundFocus.after(change) == (int) row[1],
                SoundFocus.after(change));
            SoundFocus.changed(change);
            expectHeld(change + " reaches the game as " + row[2], (int) row[2]);
            check("the clock runs whatever the focus (" + change + ")", clockRuns(), WindowlessGame.playTime());
        }
        SoundFocus.requested(false);
        expectHeld("a refused request (a call) keeps the sound silent", WindowlessGame.HELD_SOUND);
        SoundFocus.requested(true);
        expectHeld("a granted request lets it play", NOTHING);
    }

    public static void main(String[] args) {
        if (args.length != 2) {
            System.err.println("usage: PhoneHoldsTest LIBRARY ASSET_DIR");
            System.exit(2);
        }
        WindowlessGame.startAtHome(args[0], args[1]);
        expectHeld("a fresh game is held by nothing", NOTHING);
        advertisements();
        audioFocus();
        overlappingHolds();
        // Last: from SDL_main on, the host's warnings go to the platform log.
        sdlMainClearsEarlierHolds();
        WindowlessGame.stop();
        Checks.finish();
    }
}
