// The native library loaded where the Java platform class is missing: the
// library says so once in the log, and the game starts and takes messages all
// the same, with advertisements and links doing nothing.
//   java WithoutPlatformClass LIBRARY ASSET_DIR
package com.cookaboo.kitchen;

public final class WithoutPlatformClass {
    public static void main(String[] args) {
        WindowlessGame.startAtHome(args[0], args[1]);
        WindowlessGame.deliver(new String[] {"cacheSlot2", "showSlot2", "rateUs"});
        WindowlessGame.stop();
        System.out.println("the game went on without the platform class");
    }
}
