// Which of Android's memory trim levels let the game's pictures go: memory running low while the
// game runs, the game gone from the screen, and every level after those. A lower level (the
// moderate running one of Android before 14) keeps them, so the scene shown costs no new decoding.
package com.cookaboo.kitchen;

final class MemoryTrim {
    // ComponentCallbacks2's TRIM_MEMORY_RUNNING_LOW: the levels from it on are each more pressing.
    static final int RUNNING_LOW = 10;

    private MemoryTrim() {}

    static boolean dropsPictures(int level) { return level >= RUNNING_LOW; }
}
