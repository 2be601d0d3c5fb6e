package android.app;
public class Activity extends android.content.Context {
  public String getString(int id) { return ""; } public android.content.res.Resources getResources() { return null; }
  public final void runOnUiThread(Runnable r) {} public void startActivity(android.content.Intent i) {} public boolean isFinishing() { return false; }
  protected void onCreate(android.os.Bundle b) {} protected void onDestroy() {} }
