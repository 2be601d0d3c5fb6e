package android.app;
// As Android: show() on a destroyed activity throws BadTokenException; cancel() calls the cancel listener
// and dismisses; dismiss() of a showing dialog calls the dismiss listener.
public class Dialog implements android.content.DialogInterface {
    private final android.content.Context context;
    private final android.view.Window window = new android.view.Window() {};
    private OnCancelListener cancelled;
    private OnDismissListener dismissed;
    private boolean showing;
    public Dialog(android.content.Context c) { context = c; }
    public final boolean requestWindowFeature(int f) { return true; }
    public void setCanceledOnTouchOutside(boolean b) {}
    public void setOnCancelListener(OnCancelListener l) { cancelled = l; }
    public void setOnDismissListener(OnDismissListener l) { dismissed = l; }
    public void cancel() {
        if (cancelled != null) cancelled.onCancel(this);
        dismiss();
    }
    public void dismiss() {
        if (!showing) return;
        showing = false;
        if (dismissed != null) dismissed.onDismiss(this);
    }
    public void show() {
        if (context instanceof Activity && ((Activity) context).isDestroyed())
            throw new android.view.WindowManager.BadTokenException("Unable to add window -- is your activity running?");
        showing = true;
    }
    public boolean isShowing() { return showing; }
    public android.view.Window getWindow() { return window; }
    public void setContentView(android.view.View v) {}
}
