// The game's activity: SDL's activity, which loads the libraries below in order
// and runs the native library's SDL_main on its own thread, with the phone's
// advertisements, links and grown-up gate's dialog installed before anything starts. It
// fills the whole screen, beside a cutout too, and holds the audio focus while shown.
package com.cookaboo.kitchen;

import android.os.Build;
import android.os.Bundle;
import android.view.Window;
import android.view.WindowManager;

import org.libsdl.app.SDLActivity;

public class CookabooActivity extends SDLActivity {
    private GateDialog gateDialog;
    private GameAudioFocus audioFocus;

    @Override
    protected String[] getLibraries() {
        // The shared C++ library first: SDL2 and cookaboo_native both use it.
        return new String[] {"c++_shared", "SDL2", "SDL2_mixer", "cookaboo_native"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        fillScreenBesideCutouts(getWindow());
        gateDialog = new GateDialog(this);
        audioFocus = new GameAudioFocus(this);
        CookabooPlatform.install(new AdMobAds(this), gateDialog, new LinkOpener(this));
        CookabooPlatform.keepGateRecords(new GatePreferences(this));
        super.onCreate(savedInstanceState);
    }

    // The game draws every pixel (edge to edge, as Android 15 lays out every app that targets it), the
    // parts beside a cutout included: no black band down the side of a landscape phone.
    static void fillScreenBesideCutouts(Window window) {
        if (Build.VERSION.SDK_INT >= 30) window.setDecorFitsSystemWindows(false);
        if (Build.VERSION.SDK_INT < 28) return;
        WindowManager.LayoutParams attributes = window.getAttributes();
        attributes.layoutInDisplayCutoutMode = Build.VERSION.SDK_INT >= 30
            ? WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_ALWAYS
            : WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES;
        window.setAttributes(attributes);
    }

    @Override
    protected void onResume() {
        super.onResume();
        // Without the native library SDL shows its own error, and nothing takes the focus's changes.
        if (!mBrokenLibraries) audioFocus.request();
    }

    @Override
    protected void onStop() {
        super.onStop();
        if (!mBrokenLibraries) audioFocus.abandon();
    }

    @Override
    protected void onDestroy() {
        gateDialog.close();
        super.onDestroy();
        // The game keeps its state in the native library for the life of the process: a game
        // that has finished (the quit dialog) ends the process, so the next start is a fresh one.
        if (isFinishing()) System.exit(0);
    }
}
