package android.app;
// The UI thread is the caller's here, so runOnUiThread runs the action at once, as Android does on its UI thread.
public class Activity extends android.content.Context {
  private final android.view.Window window = new android.view.Window() {};
  public String getString(int id) { return ""; } public android.content.res.Resources getResources() { return new android.content.res.Resources(); }
  public final void runOnUiThread(Runnable r) { r.run(); } public void startActivity(android.content.Intent i) {}
  public boolean isFinishing() { return false; } public boolean isDestroyed() { return false; }
  public android.view.Window getWindow() { return window; } public Object getSystemService(String name) { return null; }
  public android.content.SharedPreferences getSharedPreferences(String name, int mode) { return null; }
  protected void onCreate(android.os.Bundle b) {} protected void onResume() {} protected void onStop() {} protected void onDestroy() {} }
