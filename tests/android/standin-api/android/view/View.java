package android.view;
public class View { private int ui; public View(android.content.Context c) {} public void setOnClickListener(OnClickListener l) {}
  public void setPadding(int l, int t, int r, int b) {} public void setBackgroundColor(int c) {}
  public int getSystemUiVisibility() { return ui; } public void setSystemUiVisibility(int v) { ui = v; }
  public interface OnClickListener { void onClick(View v); } }
