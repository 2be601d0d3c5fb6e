package android.media;
public final class AudioAttributes {
    public static final int USAGE_GAME = 14, CONTENT_TYPE_MUSIC = 2;
    public static final class Builder {
        public Builder setUsage(int u) { return this; }
        public Builder setContentType(int c) { return this; }
        public AudioAttributes build() { return new AudioAttributes(); }
    }
}
