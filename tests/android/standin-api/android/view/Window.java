package android.view;
// Keeps its flags, attributes and bar state, so that a test can read what was asked of it.
public abstract class Window {
    public static final int FEATURE_NO_TITLE = 1;
    private int flags;
    private WindowManager.LayoutParams attributes = new WindowManager.LayoutParams();
    private final View decor = new View(null);
    private final WindowInsetsController bars = new WindowInsetsController() {};
    public void setFlags(int f, int mask) { flags = (flags & ~mask) | (f & mask); }
    public void clearFlags(int f) { flags &= ~f; }
    public int standinFlags() { return flags; }
    public WindowManager.LayoutParams getAttributes() { return attributes; }
    public void setAttributes(WindowManager.LayoutParams a) { attributes = a; }
    public View getDecorView() { return decor; }
    public WindowInsetsController getInsetsController() { return bars; }
    public void setDecorFitsSystemWindows(boolean fits) {}
}
