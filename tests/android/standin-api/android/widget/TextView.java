package android.widget;
public class TextView extends android.view.View {
    public TextView(android.content.Context c) { super(c); }
    public final void setText(CharSequence t) {}
    public void setTextSize(int unit, float size) {}
    public void setTextColor(int c) {}
    public void setGravity(int g) {}
}
