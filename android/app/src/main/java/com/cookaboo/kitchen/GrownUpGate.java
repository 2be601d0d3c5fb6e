// The grown-up gate in front of every link that leaves the game: a sum of a
// two-digit and a one-digit number, shown as digits, answered on a keypad of
// digits. A small child cannot add with a carry; an adult does it at once, and
// no language needs reading. Wrong or cancelled, nothing opens.
package com.cookaboo.kitchen;

import java.util.Random;

public final class GrownUpGate {
    // The second number is 3 to 9, and the first one's ones digit makes the sum carry.
    public static final int SECOND_LOWEST = 3;
    public static final int SECOND_HIGHEST = 9;
    public static final int TENS_LOWEST = 1;
    public static final int TENS_HIGHEST = 3;
    public static final int CARRY = 10;

    /** What the grown-up is asked: first + second. */
    public static final class Challenge {
        public final int first;
        public final int second;

        public Challenge(int first, int second) {
            this.first = first;
            this.second = second;
        }

        public int answer() { return first + second; }
    }

    /** Shows a challenge (on a phone, a dialog); it reports back through answer() or cancel(). */
    public interface Prompt {
        void show(Challenge challenge, GrownUpGate gate);
    }

    /** Leaves the game for a link (on a phone, the store app or the browser). */
    public interface Opener {
        void open(String url);
    }

    private final Random random;
    private final Prompt prompt;
    private final Opener opener;
    private String waitingUrl = null;
    private Challenge current = null;

    public GrownUpGate(Random random, Prompt prompt, Opener opener) {
        this.random = random;
        this.prompt = prompt;
        this.opener = opener;
    }

    /** A new challenge; the sum always carries into the tens. */
    public static Challenge makeChallenge(Random random) {
        int second = SECOND_LOWEST + random.nextInt(SECOND_HIGHEST - SECOND_LOWEST + 1);
        int lowestOnes = CARRY - second;
        int ones = lowestOnes + random.nextInt(CARRY - lowestOnes);
        int tens = TENS_LOWEST + random.nextInt(TENS_HIGHEST - TENS_LOWEST + 1);
        return new Challenge(tens * 10 + ones, second);
    }

    /** Asks a grown-up before `url` opens; false (and nothing asked) while a gate is already up. */
    public boolean request(String url) {
        Challenge challenge;
        synchronized (this) {
            if (waitingUrl != null) return false;
            challenge = makeChallenge(random);
            waitingUrl = url;
            current = challenge;
        }
        prompt.show(challenge, this);
        return true;
    }

    /** The grown-up's answer: right opens the link; either way the gate closes. */
    public void answer(int value) {
        String url;
        synchronized (this) {
            if (waitingUrl == null) return;
            url = value == current.answer() ? waitingUrl : null;
            waitingUrl = null;
            current = null;
        }
        if (url != null) opener.open(url);
    }

    /** Closed without an answer: nothing opens. */
    public synchronized void cancel() {
        waitingUrl = null;
        current = null;
    }

    public synchronized boolean isUp() { return waitingUrl != null; }
}
