// Leaves the game for a link once the grown-up gate is passed: the store app
// for its own links, the browser for web links.
package com.cookaboo.kitchen;

import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.Intent;
import android.net.Uri;
import android.util.Log;

final class LinkOpener implements CookabooPlatform.Opener {
    private static final String TAG = "cookaboo";
    private final Activity activity;

    LinkOpener(Activity activity) { this.activity = activity; }

    @Override
    public void open(String url) {
        activity.runOnUiThread(() -> {
            Intent intent = new Intent(Intent.ACTION_VIEW, Uri.parse(url));
            try {
                activity.startActivity(intent);
            } catch (ActivityNotFoundException e) {
                // A phone without a store app cannot open its links; the game goes on.
                Log.e(TAG, "nothing on this phone opens " + url);
            }
        });
    }
}
