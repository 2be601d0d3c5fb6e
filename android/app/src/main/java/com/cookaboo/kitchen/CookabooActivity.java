// The game's activity: SDL's activity, which loads the libraries below in order
// and runs the native library's SDL_main on its own thread, with the phone's
// advertisements, links and grown-up gate installed before anything starts.
package com.cookaboo.kitchen;

import android.os.Bundle;

import java.security.SecureRandom;

import org.libsdl.app.SDLActivity;

public class CookabooActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_mixer", "cookaboo_native"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        GrownUpGate gate = new GrownUpGate(new SecureRandom(), new GateDialog(this), new LinkOpener(this));
        CookabooPlatform.install(new AdMobAds(this), gate);
        super.onCreate(savedInstanceState);
    }

    @Override
    protected void onDestroy() {
        super.onDestroy();
        // The game keeps its state in the native library for the life of the process: a game
        // that has finished (the quit dialog) ends the process, so the next start is a fresh one.
        if (isFinishing()) System.exit(0);
    }
}
