package android.app;
// The UI thread is the caller's here, so runOnUiThread runs the action at once, as Android does on its UI thread.
// The back dispatcher keeps the callbacks registered with it (standinBackCallbacks), as a test reads them.
public class Activity extends android.content.Context implements android.content.ComponentCallbacks2 {
  private final android.view.Window window = new android.view.Window() {};
  public final java.util.Map<android.window.OnBackInvokedCallback, Integer> standinBackCallbacks = new java.util.LinkedHashMap<>();
  private final android.window.OnBackInvokedDispatcher backDispatcher = new android.window.OnBackInvokedDispatcher() {
    public void registerOnBackInvokedCallback(int priority, android.window.OnBackInvokedCallback c) { standinBackCallbacks.put(c, priority); }
    public void unregisterOnBackInvokedCallback(android.window.OnBackInvokedCallback c) { standinBackCallbacks.remove(c); } };
  public String getString(int id) { return ""; } public android.content.res.Resources getResources() { return new android.content.res.Resources(); }
  public final void runOnUiThread(Runnable r) { r.run(); } public void startActivity(android.content.Intent i) {}
  public boolean isFinishing() { return false; } public boolean isDestroyed() { return false; }
  public android.view.Window getWindow() { return window; } public Object getSystemService(String name) { return null; }
  public android.window.OnBackInvokedDispatcher getOnBackInvokedDispatcher() { return backDispatcher; }
  public void onTrimMemory(int level) {}
  protected void onCreate(android.os.Bundle b) {} protected void onResume() {} protected void onStop() {} protected void onDestroy() {} }
