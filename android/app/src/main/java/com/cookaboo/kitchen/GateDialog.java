// The grown-up gate on a phone: a dialog above the game with the sum in digits,
// the answer typed so far, and a keypad of digits with a cross (cancel) and a
// tick (answer). No words: nothing in it needs reading a language. The gate's
// logic (the challenge, the check, no second gate) is GrownUpGate's. Beneath the
// dialog the game is held (its clock, music and effects), on every Android version
// alike; the dialog keeps the system bars hidden, and an activity that is finishing
// shows none (the gate closes as if cancelled).
package com.cookaboo.kitchen;

import android.app.Activity;
import android.app.Dialog;
import android.graphics.Color;
import android.os.Build;
import android.util.Log;
import android.util.TypedValue;
import android.view.Gravity;
import android.view.Window;
import android.view.WindowInsets;
import android.view.WindowInsetsController;
import android.view.WindowManager;
import android.widget.Button;
import android.widget.GridLayout;
import android.widget.LinearLayout;
import android.widget.TextView;

final class GateDialog implements GrownUpGate.Prompt {
    private static final String CANCEL = "\u2715";
    private static final String ANSWER = "\u2713";
    // The keypad, row by row.
    private static final String[] KEYS = {"1", "2", "3", "4", "5", "6", "7", "8", "9", CANCEL, "0", ANSWER};
    private static final int KEYPAD_COLUMNS = 3;
    // Every sum has two digits.
    private static final int MOST_DIGITS = 2;
    private static final float SUM_TEXT_SP = 44;
    private static final float KEY_TEXT_SP = 28;
    private static final int PADDING_DP = 24;
    private static final int NO_ANSWER = -1;
    private static final String TAG = "cookaboo";

    private final Activity activity;
    // The dialog on screen and its gate, on the UI thread only.
    private Dialog showing = null;
    private GrownUpGate showingFor = null;

    GateDialog(Activity activity) {
        this.activity = activity;
    }

    // Called on the game's thread; the dialog is built and shown on the UI thread.
    @Override
    public void show(GrownUpGate.Challenge challenge, GrownUpGate gate) {
        activity.runOnUiThread(() -> open(challenge, gate));
    }

    // Closes a dialog still up when the activity goes: nothing opens.
    void close() {
        Dialog dialog = showing;
        if (dialog == null) return;
        GrownUpGate gate = showingFor;
        try {
            dialog.cancel();
        } catch (RuntimeException e) {
            // The window has gone with the activity already; only the hold and the gate are left to end.
            release();
            gate.cancel();
        }
    }

    // The window of the dialog on screen, null when none is.
    Window windowShown() {
        Dialog dialog = showing;
        return dialog == null ? null : dialog.getWindow();
    }

    private void open(GrownUpGate.Challenge challenge, GrownUpGate gate) {
        if (isGoing()) {
            gate.cancel();
            return;
        }
        Dialog dialog = build(challenge, gate);
        CookabooPlatform.holdGame(CookabooPlatform.HOLD_GATE, true);
        showing = dialog;
        showingFor = gate;
        try {
            showFullScreen(dialog);
        } catch (WindowManager.BadTokenException | IllegalStateException e) {
            // The activity finished between the check and the show.
            Log.w(TAG, "the grown-up gate could not show: " + e.getMessage());
            release();
            gate.cancel();
        }
    }

    private boolean isGoing() {
        return activity.isFinishing() || activity.isDestroyed();
    }

    private void release() {
        showing = null;
        showingFor = null;
        CookabooPlatform.holdGame(CookabooPlatform.HOLD_GATE, false);
    }

    // A dialog takes the focus and with it the game's full screen; added without focus, it copies the
    // game's hidden system bars first, and only then takes the keypad's touches and the back key.
    private void showFullScreen(Dialog dialog) {
        Window window = dialog.getWindow();
        if (window == null) {
            dialog.show();
            return;
        }
        window.setFlags(WindowManager.LayoutParams.FLAG_NOT_FOCUSABLE, WindowManager.LayoutParams.FLAG_NOT_FOCUSABLE);
        dialog.show();
        hideSystemBars(window);
        window.clearFlags(WindowManager.LayoutParams.FLAG_NOT_FOCUSABLE);
    }

    @SuppressWarnings("deprecation")
    private void hideSystemBars(Window window) {
        if (Build.VERSION.SDK_INT >= 30) {
            WindowInsetsController bars = window.getInsetsController();
            if (bars == null) return;
            bars.hide(WindowInsets.Type.systemBars());
            bars.setSystemBarsBehavior(WindowInsetsController.BEHAVIOR_SHOW_TRANSIENT_BARS_BY_SWIPE);
        } else {
            Window game = activity.getWindow();
            window.getDecorView().setSystemUiVisibility(game.getDecorView().getSystemUiVisibility());
        }
    }

    private Dialog build(GrownUpGate.Challenge challenge, GrownUpGate gate) {
        Dialog dialog = new Dialog(activity);
        dialog.requestWindowFeature(Window.FEATURE_NO_TITLE);
        // A tap beside the dialog or the back key cancels: nothing opens.
        dialog.setCanceledOnTouchOutside(true);
        dialog.setOnCancelListener(d -> gate.cancel());
        // However it closes (answered, cancelled, or with the activity), the game goes on.
        dialog.setOnDismissListener(d -> {
            if (showing == dialog) release();
        });

        TextView sum = text(challenge.first + " + " + challenge.second + " =", SUM_TEXT_SP);
        TextView typed = text("", SUM_TEXT_SP);
        StringBuilder digits = new StringBuilder();

        GridLayout keypad = new GridLayout(activity);
        keypad.setColumnCount(KEYPAD_COLUMNS);
        for (String key : KEYS) {
            Button button = new Button(activity);
            button.setText(key);
            button.setTextSize(TypedValue.COMPLEX_UNIT_SP, KEY_TEXT_SP);
            button.setOnClickListener(v -> {
                if (key.equals(CANCEL)) {
                    dialog.cancel();
                } else if (key.equals(ANSWER)) {
                    dialog.dismiss();
                    gate.answer(digits.length() == 0 ? NO_ANSWER : Integer.parseInt(digits.toString()));
                } else if (digits.length() < MOST_DIGITS) {
                    digits.append(key);
                    typed.setText(digits);
                }
            });
            keypad.addView(button);
        }

        LinearLayout line = new LinearLayout(activity);
        line.setOrientation(LinearLayout.HORIZONTAL);
        line.setGravity(Gravity.CENTER);
        line.addView(sum);
        line.addView(typed);

        LinearLayout column = new LinearLayout(activity);
        column.setOrientation(LinearLayout.VERTICAL);
        column.setGravity(Gravity.CENTER_HORIZONTAL);
        int padding = Math.round(TypedValue.applyDimension(TypedValue.COMPLEX_UNIT_DIP, PADDING_DP,
                                                           activity.getResources().getDisplayMetrics()));
        column.setPadding(padding, padding, padding, padding);
        column.setBackgroundColor(Color.WHITE);
        column.addView(line);
        column.addView(keypad);
        dialog.setContentView(column);
        return dialog;
    }

    private TextView text(String value, float sizeSp) {
        TextView view = new TextView(activity);
        view.setText(value);
        view.setTextColor(Color.BLACK);
        view.setTextSize(TypedValue.COMPLEX_UNIT_SP, sizeSp);
        view.setGravity(Gravity.CENTER);
        return view;
    }
}
