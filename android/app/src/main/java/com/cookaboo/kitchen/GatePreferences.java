// The native gate's record in the app's own preferences, so that its wait outlives
// the game. Written at once (commit, not apply): the game may be closed right after
// a wrong answer, and the next start must find it.
package com.cookaboo.kitchen;

import android.content.Context;
import android.content.SharedPreferences;

final class GatePreferences implements CookabooPlatform.GateRecords {
    private static final String FILE = "cookaboo";
    private static final String KEY = "gate";
    private final SharedPreferences preferences;

    GatePreferences(Context context) { preferences = context.getSharedPreferences(FILE, Context.MODE_PRIVATE); }

    // An entry of another type is no record: the gate then asks at once.
    @Override
    public String read() {
        try {
            return preferences.getString(KEY, null);
        } catch (ClassCastException e) {
            return null;
        }
    }

    @Override
    public void write(String record) {
        preferences.edit().putString(KEY, record).commit();
    }
}
