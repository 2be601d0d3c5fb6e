package android.view;
public interface WindowManager {
    class LayoutParams {
        public static final int FLAG_NOT_FOCUSABLE = 8;
        public static final int LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES = 1, LAYOUT_IN_DISPLAY_CUTOUT_MODE_ALWAYS = 3;
        public int layoutInDisplayCutoutMode;
    }
    class BadTokenException extends RuntimeException {
        private static final long serialVersionUID = 1L;
        public BadTokenException(String m) { super(m); }
    }
}
