package android.widget;
public class GridLayout extends android.view.ViewGroup {
    public GridLayout(android.content.Context c) { super(c); }
    public void setColumnCount(int n) {}
}
