package android.content;
public interface DialogInterface {
    void cancel();
    void dismiss();
    interface OnCancelListener {
        void onCancel(DialogInterface d);
    }
    interface OnDismissListener {
        void onDismiss(DialogInterface d);
    }
}
