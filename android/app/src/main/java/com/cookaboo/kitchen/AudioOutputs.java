// Which audio outputs the phone has (its speaker, headphones, a Bluetooth speaker), by Android's device id:
// what is there when the game starts is known, and only a device that really comes or goes after that is a
// change the game's sound must follow. Plain Java, so the desktop JVM test drives it.
package com.cookaboo.kitchen;

import java.util.HashSet;
import java.util.Set;

final class AudioOutputs {
    private final Set<Integer> present = new HashSet<>();

    AudioOutputs(int[] presentAtStart) {
        for (int id : presentAtStart) present.add(id);
    }

    /** Outputs reported added; true when one of them was not there before. */
    boolean added(int[] ids) {
        boolean changed = false;
        for (int id : ids) changed |= present.add(id);
        return changed;
    }

    /** Outputs reported removed; true when one of them was there. */
    boolean removed(int[] ids) {
        boolean changed = false;
        for (int id : ids) changed |= present.remove(id);
        return changed;
    }
}
