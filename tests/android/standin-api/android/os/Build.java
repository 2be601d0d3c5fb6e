package android.os;
// The API level the JVM test runs as: the system property standin.sdk, else 35.
public class Build {
    public static class VERSION { public static final int SDK_INT = Integer.getInteger("standin.sdk", 35); }
}
