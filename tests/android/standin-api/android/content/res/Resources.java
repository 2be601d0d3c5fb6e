package android.content.res;
public class Resources { public boolean getBoolean(int id) { return false; } public android.util.DisplayMetrics getDisplayMetrics() { return new android.util.DisplayMetrics(); } }
