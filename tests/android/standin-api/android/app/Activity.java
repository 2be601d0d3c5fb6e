package android.app;
// The UI thread is the caller's here, so runOnUiThread runs the action at once, as Android does on its UI thread;
// standinThread() names the thread a call comes on: "the UI thread" inside runOnUiThread, else the thread's name.
// The back dispatcher keeps the callbacks registered with it (standinBackCallbacks), as a test reads them.
public class Activity extends android.content.Context implements android.content.ComponentCallbacks2 {
    private final android.view.Window window = new android.view.Window() {};
    public final java.util.Map<android.window.OnBackInvokedCallback, Integer> standinBackCallbacks =
        new java.util.LinkedHashMap<>();
    private final android.window.OnBackInvokedDispatcher backDispatcher = new android.window.OnBackInvokedDispatcher() {
        public void registerOnBackInvokedCallback(int priority, android.window.OnBackInvokedCallback c) {
            standinBackCallbacks.put(c, priority);
        }
        public void unregisterOnBackInvokedCallback(android.window.OnBackInvokedCallback c) {
            standinBackCallbacks.remove(c);
        }
    };
    public String getString(int id) {
        return id == com.cookaboo.kitchen.R.string.ads_max_content_rating ? "G" : "unit-" + id;
    }
    public android.content.res.Resources getResources() { return new android.content.res.Resources(); }
    private static final ThreadLocal<Boolean> onUi = ThreadLocal.withInitial(() -> false);
    public static String standinThread() { return onUi.get() ? "the UI thread" : Thread.currentThread().getName(); }
    public final void runOnUiThread(Runnable r) {
        boolean was = onUi.get();
        onUi.set(true);
        try {
            r.run();
        } finally {
            onUi.set(was);
        }
    }
    public void startActivity(android.content.Intent i) {}
    public boolean isFinishing() { return false; }
    public boolean isDestroyed() { return false; }
    public android.view.Window getWindow() { return window; }
    public Object getSystemService(String name) { return null; }
    public android.window.OnBackInvokedDispatcher getOnBackInvokedDispatcher() { return backDispatcher; }
    public void onTrimMemory(int level) {}
    public android.content.SharedPreferences getSharedPreferences(String name, int mode) { return null; }
    protected void onCreate(android.os.Bundle b) {}
    protected void onResume() {}
    protected void onStop() {}
    protected void onDestroy() {}
}
