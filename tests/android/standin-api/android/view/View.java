package android.view;
public class View { public View(android.content.Context c) {} public void setOnClickListener(OnClickListener l) {}
  public void setPadding(int l, int t, int r, int b) {} public void setBackgroundColor(int c) {} public interface OnClickListener { void onClick(View v); } }
