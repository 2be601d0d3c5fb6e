// The grown-up gate on a phone: a dialog above the game with the sum in digits,
// the answer typed so far, and a keypad of digits with a cross (cancel) and a
// tick (answer). No words: nothing in it needs reading a language. The gate's
// logic (the challenge, the check, no second gate) is GrownUpGate's.
package com.cookaboo.kitchen;

import android.app.Activity;
import android.app.Dialog;
import android.graphics.Color;
import android.util.TypedValue;
import android.view.Gravity;
import android.view.Window;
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

    private final Activity activity;

    GateDialog(Activity activity) {
        this.activity = activity;
    }

    // Called on the game's thread; the dialog is built and shown on the UI thread.
    @Override
    public void show(GrownUpGate.Challenge challenge, GrownUpGate gate) {
        activity.runOnUiThread(() -> build(challenge, gate).show());
    }

    private Dialog build(GrownUpGate.Challenge challenge, GrownUpGate gate) {
        Dialog dialog = new Dialog(activity);
        dialog.requestWindowFeature(Window.FEATURE_NO_TITLE);
        // A tap beside the dialog or the back key cancels: nothing opens.
        dialog.setCanceledOnTouchOutside(true);
        dialog.setOnCancelListener(d -> gate.cancel());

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
