package org.libsdl.app;
// What SDL's own activity is handed (keys, low memory) is kept in standinCalls, as a test reads it.
public class SDLActivity extends android.app.Activity {
    public static boolean mBrokenLibraries = true;
    public static final java.util.List<String> standinCalls = new java.util.ArrayList<>();
    protected String[] getLibraries() { return null; }
    public static void onNativeKeyDown(int keycode) { standinCalls.add("key down " + keycode); }
    public static void onNativeKeyUp(int keycode) { standinCalls.add("key up " + keycode); }
    public static void nativeLowMemory() { standinCalls.add("low memory"); }
}
