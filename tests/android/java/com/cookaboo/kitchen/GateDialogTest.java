// The grown-up gate's dialog against the stand-ins of the Android API (tests/android/standin-api) and
// the real native library, whose gate asks: beneath the dialog the game is held, the dialog keeps the
// system bars hidden, and an activity that is finishing or gone shows none, throws nothing and leaves
// the native gate down for the next link.
//   java -Dstandin.sdk=LEVEL GateDialogTest LIBRARY ASSET_DIR
package com.cookaboo.kitchen;

import android.app.Activity;
import android.os.Build;
import android.view.WindowInsets;
import android.view.WindowManager;

import java.util.ArrayList;
import java.util.List;

public final class GateDialogTest {
    private static final int CLOCK_AND_SOUND = WindowlessGame.HELD_CLOCK | WindowlessGame.HELD_SOUND;
    // The game's own bars, hidden as SDL hides them: full screen, no navigation, immersive.
    private static final int GAME_BARS = 0x1706;

    private static void check(String name, boolean ok, Object detail) {
        Checks.check(name + " (API " + Build.VERSION.SDK_INT + ")", ok, detail);
    }

    /** An activity that finishes, or is gone by the time its n-th check of being destroyed comes. */
    private static final class TestActivity extends Activity {
        boolean finishing = false;
        int destroyedFromCheck = Integer.MAX_VALUE;
        int checks = 0;

        @Override
        public boolean isFinishing() {
            return finishing;
        }
        @Override
        public boolean isDestroyed() {
            return ++checks >= destroyedFromCheck;
        }
    }

    /** The dialog installed as the phone's gate; each question the native gate hands over is kept. */
    private static final class Setup {
        final TestActivity activity = new TestActivity();
        final GateDialog dialog = new GateDialog(activity);
        final List<String> opened = new ArrayList<>();
        final List<GateQuestion> asked = new ArrayList<>();
        Throwable thrown = null;

        Setup() {
            activity.getWindow().getDecorView().setSystemUiVisibility(GAME_BARS);
            CookabooPlatform.install(null, question -> {
                asked.add(question);
                try {
                    dialog.show(question);
                } catch (Throwable t) {
                    thrown = t;
                }
            }, opened::add);
        }

        // Asks for a link, as the game's button does; nothing may escape, whatever the activity is doing.
        Throwable ask() {
            thrown = null;
            try {
                WindowlessGame.deliver(new String[] {"rateUs"});
            } catch (Throwable t) {
                thrown = t;
            }
            return thrown;
        }

        // Whether the native gate is down: a link asks it, and only a gate that is down hands over a
        // question; a dialog it shows is closed again.
        boolean gateIsDown() {
            int before = asked.size();
            ask();
            boolean asks = asked.size() > before;
            dialog.close();
            return asks;
        }
    }

    private static void aFinishingActivityShowsNoGate() {
        Setup s = new Setup();
        s.activity.finishing = true;
        Throwable thrown = s.ask();
        check("a finishing activity: the native gate asks", s.asked.size() == 1, s.asked.size());
        check("a finishing activity: asking throws nothing", thrown == null, thrown);
        check("a finishing activity: the native gate is not left up", s.gateIsDown(), "up");
        check("a finishing activity: nothing holds the game", WindowlessGame.held() == 0, WindowlessGame.held());
        check("a finishing activity: nothing opens", s.opened.isEmpty(), s.opened);
    }

    private static void anActivityGoneAtTheShowShowsNoGate() {
        Setup s = new Setup();
        s.activity.destroyedFromCheck = 2; // alive at the gate's check, gone as the dialog shows
        Throwable thrown = s.ask();
        check("an activity gone as the dialog shows: asking throws nothing", thrown == null, thrown);
        check("an activity gone as the dialog shows: the native gate is not left up", s.gateIsDown(), "up");
        check("an activity gone as the dialog shows: nothing holds the game", WindowlessGame.held() == 0,
            WindowlessGame.held());
    }

    private static void theGameIsHeldBeneathAFullScreenDialog() {
        Setup s = new Setup();
        Throwable thrown = s.ask();
        check("the dialog shows the native gate's question",
            thrown == null && s.dialog.windowShown() != null && s.asked.size() == 1, thrown);
        check("beneath the dialog the game's clock and sound are held", WindowlessGame.held() == CLOCK_AND_SOUND,
            WindowlessGame.held());
        check("while the dialog shows, the native gate stays the only one", !s.gateIsDown(), "a second question");
        s.dialog.close();
        check("closed, the game goes on", WindowlessGame.held() == 0, WindowlessGame.held());
        check("closed with the activity, the native gate goes down and nothing opens",
            s.gateIsDown() && s.opened.isEmpty(), s.opened);
        check("once closed, the next link shows the dialog again", s.ask() == null && s.dialog.windowShown() != null,
            "not shown");
        s.dialog.close();
    }

    // The dialog's own window is the stand-in's: it keeps what was asked of it.
    private static void theDialogKeepsTheBarsHidden() {
        Setup s = new Setup();
        s.ask();
        android.view.Window window = s.dialog.windowShown();
        check("the dialog shows", window != null, "no window");
        if (window == null) return;
        if (Build.VERSION.SDK_INT >= 30) {
            int hidden = window.getInsetsController().standinHidden();
            check("the dialog hides the system bars", hidden == WindowInsets.Type.systemBars(), hidden);
        } else {
            int ui = window.getDecorView().getSystemUiVisibility();
            check("the dialog takes the game's hidden bars", ui == GAME_BARS, Integer.toHexString(ui));
        }
        boolean stillUnfocusable = (window.standinFlags() & WindowManager.LayoutParams.FLAG_NOT_FOCUSABLE) != 0;
        check("the dialog takes the focus once shown", !stillUnfocusable, "still not focusable");
        s.dialog.close();
    }

    public static void main(String[] args) {
        if (args.length != 2) {
            System.err.println("usage: GateDialogTest LIBRARY ASSET_DIR");
            System.exit(2);
        }
        WindowlessGame.startAtHome(args[0], args[1]);
        aFinishingActivityShowsNoGate();
        anActivityGoneAtTheShowShowsNoGate();
        theGameIsHeldBeneathAFullScreenDialog();
        theDialogKeepsTheBarsHidden();
        WindowlessGame.stop();
        Checks.finish();
    }
}
