// The JVM test programs' checks: each prints one line, and the run ends with the count.
package com.cookaboo.kitchen;

final class Checks {
    private Checks() {}

    private static int passed = 0;
    private static int failed = 0;

    static void check(String name, boolean ok, Object detail) {
        if (ok) {
            ++passed;
            System.out.println("ok - " + name);
        } else {
            ++failed;
            System.out.println("not ok - " + name + ": " + detail);
        }
    }

    static void expectHeld(String name, int expected) {
        int held = WindowlessGame.held();
        check(name, held == expected, "held " + held + ", expected " + expected);
    }

    // Prints the count and ends the program, failing when any check failed.
    static void finish() {
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
