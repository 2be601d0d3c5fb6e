// The native library's windowless start, for this desktop test only: the game
// launches as on a phone, runs frames and takes messages for its bridge.
package com.cookaboo.kitchen;

import java.nio.file.Paths;

final class WindowlessGame {
    private WindowlessGame() {}

    // At 60 frames a second the splash hands over to Home after 1.5 s.
    static final int FRAMES_TO_HOME = 180;

    static native void start(String assetDir);

    static native void runFrames(int count);

    // All messages in one native call, as the frame loop (which never returns to Java) sends them.
    static native void deliver(String[] messages);

    static native void stop();

    // Loads the library, starts the game and runs it past the splash to Home.
    static void startAtHome(String library, String assetDir) {
        System.load(Paths.get(library).toAbsolutePath().toString());
        start(assetDir);
        runFrames(FRAMES_TO_HOME);
    }

    // What holds the game now, as the window host takes it before a frame.
    static final int HELD_CLOCK = 1, HELD_SOUND = 2, SOUND_LOWERED = 4;

    static native int held();

    // Seconds the game's clock has run.
    static native double playTime();

    // SDL's event queue up, as the window host has it on a phone.
    static native void startSdlEvents();

    // The audio device events SDL's queue holds, taken out in order: 1 added, -1 removed.
    static native int[] takeAudioDeviceEvents();

    // The phone's SDL_main with these arguments after the program's name; its exit status.
    static native int runSdlMain(String[] arguments);
}
