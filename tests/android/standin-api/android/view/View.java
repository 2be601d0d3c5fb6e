package android.view;
public class View {
    public static final int VISIBLE = 0, GONE = 8;
    private int ui;
    public View(android.content.Context c) {}
    public void setOnClickListener(OnClickListener l) {}
    public void setPadding(int l, int t, int r, int b) {}
    public void setBackgroundColor(int c) {}
    public int getSystemUiVisibility() { return ui; }
    public void setSystemUiVisibility(int v) { ui = v; }
    public interface OnClickListener {
        void onClick(View v);
    }
    public void setMinimumWidth(int w) {}
    public void setMinimumHeight(int h) {}
    public void setVisibility(int v) {}
    public boolean postDelayed(Runnable r, long ms) { return true; }
}
