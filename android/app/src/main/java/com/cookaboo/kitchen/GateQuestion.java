// One showing of the grown-up gate, apart from the dialog's views: the native
// gate's question as digits ("7 × 8 ="), the answer typed so far, and each key
// handed to the native gate, which alone knows the answer. Plain Java, so the
// desktop JVM test drives it as the dialog does.
package com.cookaboo.kitchen;

public final class GateQuestion {
    // Every answer has two digits; a box not typed yet shows as this.
    private static final int ANSWER_DIGITS = 2;
    private static final char NOT_TYPED = '_';

    public final int first;
    public final int second;
    /** How long the clock shows before the question can be answered; 0 when it asks at once. */
    public final int waitMillis;
    private final StringBuilder typed = new StringBuilder();
    private boolean closed = false;

    GateQuestion(int first, int second, int waitMillis) {
        this.first = first;
        this.second = second;
        this.waitMillis = waitMillis;
    }

    public String question() { return first + " \u00d7 " + second + " ="; }

    /** The answer's boxes: the digits typed, then one mark a box still empty. */
    public String answer() {
        StringBuilder shown = new StringBuilder(typed);
        while (shown.length() < ANSWER_DIGITS) shown.append(NOT_TYPED);
        return shown.toString();
    }

    public boolean waits() { return waitMillis > 0; }

    /** Number key `digit`; true once the gate has closed (right or wrong, the dialog goes). */
    public boolean press(int digit) {
        if (closed) return true;
        int result = CookabooPlatform.gateKey(digit);
        if (result == CookabooPlatform.GATE_TYPED) typed.append(digit);
        if (result == CookabooPlatform.GATE_CLOSED) closed = true;
        return closed;
    }

    /** The cross, the back key, a tap beside the dialog or the dialog gone: nothing opens. */
    public void cancel() {
        if (closed) return;
        closed = true;
        CookabooPlatform.gateCancelled();
    }
}
