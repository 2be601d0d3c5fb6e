package android.util;
public final class Log {
    public static int e(String t, String m) { return say("E", t, m); }
    public static int i(String t, String m) { return say("I", t, m); }
    public static int w(String t, String m) { return say("W", t, m); }
    private static int say(String p, String t, String m) {
        System.err.println(t + " " + p + " " + m);
        return 0;
    }
}
