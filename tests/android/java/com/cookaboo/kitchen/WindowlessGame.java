// The native library's windowless start, for this desktop test only: the game
// launches as on a phone, runs frames and takes messages for its bridge.
package com.cookaboo.kitchen;

final class WindowlessGame {
    private WindowlessGame() {}

    static native void start(String assetDir);

    static native void runFrames(int count);

    // All messages in one native call, as the frame loop (which never returns to Java) sends them.
    static native void deliver(String[] messages);

    static native void stop();
}
