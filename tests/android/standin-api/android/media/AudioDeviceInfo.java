package android.media;
// The constructor is the stand-in's own, so that a test can make devices.
public final class AudioDeviceInfo {
    private final int id;
    private final boolean sink;
    public AudioDeviceInfo(int id, boolean sink) {
        this.id = id;
        this.sink = sink;
    }
    public int getId() { return id; }
    public boolean isSink() { return sink; }
}
