package android.content;
public abstract class Context { public abstract String getString(int id); public abstract android.content.res.Resources getResources(); }
