// The grown-up gate on a phone: a dialog above the game with the native gate's
// question in digits, the answer typed so far, ten number keys and a cross. No
// words: nothing in it needs reading a language. The question, the check and the
// wait are the native gate's (GateQuestion hands it the keys); while the gate
// waits, the dialog shows a clock in place of the question. Beneath the dialog
// the game is held (its clock, music and effects), on every Android version
// alike; the dialog keeps the system bars hidden, and an activity that is
// finishing shows none (the gate closes as if cancelled).
package com.cookaboo.kitchen;

import android.app.Activity;
import android.app.Dialog;
import android.graphics.Color;
import android.os.Build;
import android.util.Log;
import android.util.TypedValue;
import android.view.Gravity;
import android.view.View;
import android.view.Window;
import android.view.WindowInsets;
import android.view.WindowInsetsController;
import android.view.WindowManager;
import android.widget.Button;
import android.widget.GridLayout;
import android.widget.LinearLayout;
import android.widget.TextView;

final class GateDialog implements CookabooPlatform.Gate {
    private static final String CANCEL = "\u2715";
    private static final String CLOCK = "\u23f0";
    // The number keys in two rows, as the window's and the page's gate has them.
    private static final int[] DIGITS = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    private static final int KEYPAD_COLUMNS = 5;
    private static final float QUESTION_TEXT_SP = 48;
    private static final float KEY_TEXT_SP = 32;
    private static final float CLOCK_TEXT_SP = 96;
    // Each key a thumb's size, above the 48 dp of a tap target.
    private static final int KEY_DP = 64;
    private static final int PADDING_DP = 24;
    private static final String TAG = "cookaboo";

    private final Activity activity;
    // The dialog on screen and its gate, on the UI thread only.
    private Dialog showing = null;
    private GateQuestion showingFor = null;

    GateDialog(Activity activity) { this.activity = activity; }

    // Called on the game's thread; the dialog is built and shown on the UI thread.
    @Override
    public void show(GateQuestion question) {
        activity.runOnUiThread(() -> open(question));
    }

    // Closes a dialog still up when the activity goes: nothing opens.
    void close() {
        Dialog dialog = showing;
        if (dialog == null) return;
        GateQuestion question = showingFor;
        try {
            dialog.cancel();
        } catch (RuntimeException e) {
            // The window has gone with the activity already; only the hold and the gate are left to end.
            release();
            question.cancel();
        }
    }

    // The window of the dialog on screen, null when none is.
    Window windowShown() {
        Dialog dialog = showing;
        return dialog == null ? null : dialog.getWindow();
    }

    // A question not shown is cancelled, or the native gate would stay up and refuse every later link.
    private void open(GateQuestion question) {
        if (isGoing()) {
            question.cancel();
            return;
        }
        Dialog dialog = build(question);
        CookabooPlatform.holdGame(CookabooPlatform.HOLD_GATE, true);
        showing = dialog;
        showingFor = question;
        try {
            showFullScreen(dialog);
        } catch (WindowManager.BadTokenException | IllegalStateException e) {
            // The activity finished between the check and the show.
            Log.w(TAG, "the grown-up gate could not show: " + e.getMessage());
            release();
            question.cancel();
        }
    }

    private boolean isGoing() { return activity.isFinishing() || activity.isDestroyed(); }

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

    private Dialog build(GateQuestion question) {
        Dialog dialog = new Dialog(activity);
        dialog.requestWindowFeature(Window.FEATURE_NO_TITLE);
        // A tap beside the dialog, the back key or the cross cancels: nothing opens.
        dialog.setCanceledOnTouchOutside(true);
        dialog.setOnCancelListener(d -> question.cancel());
        // However it closes (answered, cancelled, or with the activity), the game goes on and the gate comes down.
        dialog.setOnDismissListener(d -> {
            if (showing == dialog) release();
            question.cancel();
        });

        TextView asked = text(question.question(), QUESTION_TEXT_SP);
        TextView answer = text(question.answer(), QUESTION_TEXT_SP);
        TextView clock = text(CLOCK, CLOCK_TEXT_SP);
        Button cross = key(CANCEL);
        cross.setOnClickListener(v -> dialog.cancel());

        GridLayout keypad = new GridLayout(activity);
        keypad.setColumnCount(KEYPAD_COLUMNS);
        for (int digit : DIGITS) {
            Button button = key(Integer.toString(digit));
            button.setOnClickListener(v -> {
                if (question.press(digit))
                    dialog.dismiss();
                else
                    answer.setText(question.answer());
            });
            keypad.addView(button);
        }

        LinearLayout line = new LinearLayout(activity);
        line.setOrientation(LinearLayout.HORIZONTAL);
        line.setGravity(Gravity.CENTER);
        line.addView(clock);
        line.addView(asked);
        line.addView(answer);
        line.addView(cross);

        LinearLayout column = new LinearLayout(activity);
        column.setOrientation(LinearLayout.VERTICAL);
        column.setGravity(Gravity.CENTER_HORIZONTAL);
        int padding = dp(PADDING_DP);
        column.setPadding(padding, padding, padding, padding);
        column.setBackgroundColor(Color.WHITE);
        column.addView(line);
        column.addView(keypad);

        View[] questionViews = {asked, answer, keypad};
        showQuestion(clock, questionViews, !question.waits());
        if (question.waits()) column.postDelayed(() -> showQuestion(clock, questionViews, true), question.waitMillis);
        dialog.setContentView(column);
        return dialog;
    }

    // The clock while the gate waits, the question and its keys once it asks.
    private static void showQuestion(View clock, View[] questionViews, boolean asks) {
        clock.setVisibility(asks ? View.GONE : View.VISIBLE);
        for (View v : questionViews) v.setVisibility(asks ? View.VISIBLE : View.GONE);
    }

    private Button key(String label) {
        Button button = new Button(activity);
        button.setText(label);
        button.setTextSize(TypedValue.COMPLEX_UNIT_SP, KEY_TEXT_SP);
        button.setMinimumWidth(dp(KEY_DP));
        button.setMinimumHeight(dp(KEY_DP));
        return button;
    }

    private TextView text(String value, float sizeSp) {
        TextView view = new TextView(activity);
        view.setText(value);
        view.setTextColor(Color.BLACK);
        view.setTextSize(TypedValue.COMPLEX_UNIT_SP, sizeSp);
        view.setGravity(Gravity.CENTER);
        return view;
    }

    private int dp(int value) {
        return Math.round(
            TypedValue.applyDimension(TypedValue.COMPLEX_UNIT_DIP, value, activity.getResources().getDisplayMetrics()));
    }
}
