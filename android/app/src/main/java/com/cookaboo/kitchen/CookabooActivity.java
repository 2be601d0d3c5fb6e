// The game's activity: SDL's activity, which loads the libraries below in order
// and runs the native library's SDL_main on its own thread, with the phone's
// advertisements, links and grown-up gate's dialog installed before anything starts. It
// fills the whole screen, beside a cutout too, and holds the audio focus while shown.
// The back key, memory running short and audio devices coming or going reach the game
// through SDL, as SDL 2.26 would take them itself on older Android versions.
package com.cookaboo.kitchen;

import android.content.Context;
import android.media.AudioManager;
import android.os.Build;
import android.os.Bundle;
import android.view.KeyEvent;
import android.view.Window;
import android.view.WindowManager;
import android.window.OnBackInvokedCallback;
import android.window.OnBackInvokedDispatcher;

import org.libsdl.app.SDLActivity;

public class CookabooActivity extends SDLActivity {
    private GateDialog gateDialog;
    private GameAudioFocus audioFocus;
    private AudioDeviceWatch audioDevices;
    private OnBackInvokedCallback backToGame = null;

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
        audioDevices = new AudioDeviceWatch((AudioManager) getSystemService(Context.AUDIO_SERVICE));
        CookabooPlatform.install(new AdMobAds(this), gateDialog, new LinkOpener(this));
        CookabooPlatform.keepGateRecords(new GatePreferences(this));
        super.onCreate(savedInstanceState);
        // Without the native library SDL shows its own error, and the back key leaves it as usual.
        if (mBrokenLibraries) return;
        takeBackKey();
        audioDevices.start();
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

    // From Android 13 (the manifest turns predictive back on) the back key reaches the app only as this
    // callback, and from 16 for every app that targets it: it hands SDL the key it used to get, so the
    // quit dialog on Home and the way back from every other scene work as on older versions.
    private void takeBackKey() {
        if (Build.VERSION.SDK_INT < 33) return;
        backToGame = () -> {
            SDLActivity.onNativeKeyDown(KeyEvent.KEYCODE_BACK);
            SDLActivity.onNativeKeyUp(KeyEvent.KEYCODE_BACK);
        };
        getOnBackInvokedDispatcher().registerOnBackInvokedCallback(
            OnBackInvokedDispatcher.PRIORITY_DEFAULT, backToGame);
    }

    @Override
    protected void onResume() {
        super.onResume();
        if (!mBrokenLibraries) audioFocus.request();
    }

    @Override
    protected void onStop() {
        super.onStop();
        if (!mBrokenLibraries) audioFocus.abandon();
    }

    // Memory running short while the game runs or waits behind another app: SDL's low-memory event, on which
    // the game lets go of the pictures not on screen (SDL's activity sends the same on onLowMemory).
    @Override
    public void onTrimMemory(int level) {
        super.onTrimMemory(level);
        if (!mBrokenLibraries && MemoryTrim.dropsPictures(level)) SDLActivity.nativeLowMemory();
    }

    @Override
    protected void onDestroy() {
        gateDialog.close();
        audioDevices.stop();
        if (backToGame != null) getOnBackInvokedDispatcher().unregisterOnBackInvokedCallback(backToGame);
        backToGame = null;
        super.onDestroy();
        // The game keeps its state in the native library for the life of the process: a game
        // that has finished (the quit dialog) ends the process, so the next start is a fresh one.
        if (isFinishing()) System.exit(0);
    }
}
