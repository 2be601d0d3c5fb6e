package android.content.res;
// Booleans answer true: the test's resources are the app's own (child-directed, under the age of consent).
public class Resources {
    public boolean getBoolean(int id) { return true; }
    public android.util.DisplayMetrics getDisplayMetrics() { return new android.util.DisplayMetrics(); }
}
