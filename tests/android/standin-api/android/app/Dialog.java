package android.app;
public class Dialog implements android.content.DialogInterface {
  public Dialog(android.content.Context c) {} public final boolean requestWindowFeature(int f) { return true; }
  public void setCanceledOnTouchOutside(boolean b) {} public void setOnCancelListener(android.content.DialogInterface.OnCancelListener l) {}
  public void setOnDismissListener(android.content.DialogInterface.OnDismissListener l) {}
  public void cancel() {} public void dismiss() {} public void show() {} public void setContentView(android.view.View v) {} }
