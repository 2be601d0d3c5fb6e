// The native library loaded where the Java platform class is missing: the
// library says so once in the log, and the game starts and takes messages all
// the same, with advertisements and links doing nothing.
//   java WithoutPlatformClass LIBRARY ASSET_DIR
package com.cookaboo.kitchen;

import java.nio.file.Paths;

public final class WithoutPlatformClass {
    private static final int FRAMES_TO_HOME = 180;

    public static void main(String[] args) {
        System.load(Paths.get(args[0]).toAbsolutePath().toString());
        WindowlessGame.start(args[1]);
        WindowlessGame.runFrames(FRAMES_TO_HOME);
        WindowlessGame.deliver(new String[] {"cacheSlot2", "showSlot2", "rateUs"});
        WindowlessGame.stop();
        System.out.println("the game went on without the platform class");
    }
}
