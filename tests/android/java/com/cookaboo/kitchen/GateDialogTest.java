// The grown-up gate's dialog against the stand-ins of the Android API (tests/android/standin-api) and
// the real native library: beneath the dialog the game is held, the dialog keeps the system bars
// hidden, and an activity that is finishing or gone shows none and throws nothing.
//   java -Dstandin.sdk=LEVEL GateDialogTest LIBRARY ASSET_DIR
package com.cookaboo.kitchen;

import android.app.Activity;
import android.os.Build;
import android.view.WindowInsets;
import android.view.WindowManager;

import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.Random;

public final class GateDialogTest {
    private static final int CLOCK_AND_SOUND = WindowlessGame.HELD_CLOCK | WindowlessGame.HELD_SOUND;
    // The game's own bars, hidden as SDL hides them: full screen, no navigation, immersive.
    private static final int GAME_BARS = 0x1706;

    private static int passed = 0;
    private static int failed = 0;

    private static void check(String name, boolean ok, Object detail) {
        String level = " (API " + Build.VERSION.SDK_INT + ")";
        if (ok) {
            ++passed;
            System.out.println("ok - " + name + level);
        } else {
            ++failed;
            System.out.println("not ok - " + name + level + ": " + detail);
        }
    }

    /** An activity that finishes, or is gone by the time its n-th check of being destroyed comes. */
    private static final class TestActivity extends Activity {
        boolean finishing = false;
        int destroyedFromCheck = Integer.MAX_VALUE;
        int checks = 0;

        @Override public boolean isFinishing() { return finishing; }
        @Override public boolean isDestroyed() { return ++checks >= destroyedFromCheck; }
    }

    private static final class Setup {
        final TestActivity activity = new TestActivity();
        final GateDialog dialog = new GateDialog(activity);
        final List<String> opened = new ArrayList<>();
        final GrownUpGate gate = new GrownUpGate(new Random(3), dialog, opened::add);

        Setup() { activity.getWindow().getDecorView().setSystemUiVisibility(GAME_BARS); }
    }

    // Asks for a link; nothing may escape, whatever the activity is doing.
    private static Throwable ask(Setup s) {
        try {
            s.gate.request("https://example.org/");
            return null;
        } catch (Throwable t) {
            return t;
        }
    }

    private static void aFinishingActivityShowsNoGate() {
        Setup s = new Setup();
        s.activity.finishing = true;
        Throwable thrown = ask(s);
        check("a finishing activity: asking throws nothing", thrown == null, thrown);
        check("a finishing activity: the gate is not left up", !s.gate.isUp(), "up");
        check("a finishing activity: nothing holds the game", WindowlessGame.held() == 0, WindowlessGame.held());
        check("a finishing activity: nothing opens", s.opened.isEmpty(), s.opened);
    }

    private static void anActivityGoneAtTheShowShowsNoGate() {
        Setup s = new Setup();
        s.activity.destroyedFromCheck = 2;  // alive at the gate's check, gone as the dialog shows
        Throwable thrown = ask(s);
        check("an activity gone as the dialog shows: asking throws nothing", thrown == null, thrown);
        check("an activity gone as the dialog shows: the gate is not left up", !s.gate.isUp(), "up");
        check("an activity gone as the dialog shows: nothing holds the game", WindowlessGame.held() == 0,
              WindowlessGame.held());
    }

    private static void theGameIsHeldBeneathAFullScreenDialog() {
        Setup s = new Setup();
        Throwable thrown = ask(s);
        check("the dialog shows", thrown == null && s.gate.isUp(), thrown);
        check("beneath the dialog the game's clock and sound are held", WindowlessGame.held() == CLOCK_AND_SOUND,
              WindowlessGame.held());
        s.dialog.close();
        check("closed with the activity, the gate opens nothing and goes down", !s.gate.isUp() && s.opened.isEmpty(),
              s.opened);
        check("closed, the game goes on", WindowlessGame.held() == 0, WindowlessGame.held());
        check("once closed, the next link asks again", ask(s) == null && s.gate.isUp(), "not up");
        s.dialog.close();
    }

    // The dialog's own window is the stand-in's: it keeps what was asked of it.
    private static void theDialogKeepsTheBarsHidden() {
        TestActivity activity = new TestActivity();
        activity.getWindow().getDecorView().setSystemUiVisibility(GAME_BARS);
        BarsProbe bars = BarsProbe.of(activity);
        if (Build.VERSION.SDK_INT >= 30) {
            check("the dialog hides the system bars", bars.hidden == WindowInsets.Type.systemBars(), bars.hidden);
        } else {
            check("the dialog takes the game's hidden bars", bars.ui == GAME_BARS, Integer.toHexString(bars.ui));
        }
        check("the dialog takes the focus once shown", !bars.stillUnfocusable, "still not focusable");
    }

    /** Shows a gate and reads the dialog's window. */
    private static final class BarsProbe {
        int hidden;
        int ui;
        boolean stillUnfocusable;

        static BarsProbe of(TestActivity activity) {
            BarsProbe probe = new BarsProbe();
            GateDialog dialog = new GateDialog(activity);
            GrownUpGate gate = new GrownUpGate(new Random(5), dialog, url -> {});
            gate.request("https://example.org/");
            android.view.Window window = dialog.windowShown();
            if (window != null) {
                probe.hidden = window.getInsetsController().standinHidden();
                probe.ui = window.getDecorView().getSystemUiVisibility();
                probe.stillUnfocusable = (window.standinFlags() & WindowManager.LayoutParams.FLAG_NOT_FOCUSABLE) != 0;
            }
            dialog.close();
            return probe;
        }
    }

    public static void main(String[] args) {
        if (args.length != 2) {
            System.err.println("usage: GateDialogTest LIBRARY ASSET_DIR");
            System.exit(2);
        }
        System.load(Paths.get(args[0]).toAbsolutePath().toString());
        WindowlessGame.start(args[1]);
        aFinishingActivityShowsNoGate();
        anActivityGoneAtTheShowShowsNoGate();
        theGameIsHeldBeneathAFullScreenDialog();
        theDialogKeepsTheBarsHidden();
        WindowlessGame.stop();
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
