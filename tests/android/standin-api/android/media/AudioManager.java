package android.media;
public class AudioManager { public static final int AUDIOFOCUS_GAIN = 1, AUDIOFOCUS_LOSS = -1, AUDIOFOCUS_LOSS_TRANSIENT = -2,
    AUDIOFOCUS_LOSS_TRANSIENT_CAN_DUCK = -3, AUDIOFOCUS_REQUEST_GRANTED = 1, STREAM_MUSIC = 3;
  public interface OnAudioFocusChangeListener { void onAudioFocusChange(int focusChange); }
  public int requestAudioFocus(AudioFocusRequest r) { return 0; }
  @Deprecated public int requestAudioFocus(OnAudioFocusChangeListener l, int stream, int hint) { return 0; }
  public int abandonAudioFocusRequest(AudioFocusRequest r) { return 0; }
  @Deprecated public int abandonAudioFocus(OnAudioFocusChangeListener l) { return 0; } }
