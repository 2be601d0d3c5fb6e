// The game's activity: SDL's activity, which loads the libraries below in order
// and runs the native library's SDL_main on its own thread, with the phone's
// advertisements, links and grown-up gate's dialog installed before anything starts.
package com.cookaboo.kitchen;

import android.os.Bundle;

import org.libsdl.app.SDLActivity;

public class CookabooActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_mixer", "cookaboo_native"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        CookabooPlatform.install(new AdMobAds(this), new GateDialog(this), new LinkOpener(this));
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
