package org.libsdl.app;
public class SDLActivity extends android.app.Activity { public static boolean mBrokenLibraries = true; protected String[] getLibraries() { return null; } }
