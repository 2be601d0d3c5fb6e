package android.view;
// Keeps the bar types hidden last, so that a test can read them.
public abstract class WindowInsetsController {
    public static final int BEHAVIOR_SHOW_TRANSIENT_BARS_BY_SWIPE = 2;
    private int hidden;
    public void hide(int types) { hidden |= types; }
    public int standinHidden() { return hidden; }
    public void setSystemBarsBehavior(int behavior) {}
}
