package android.media;
// Keeps the devices a test gives it (standinDevices) and the device callbacks registered, as a test reads them.
public class AudioManager {
    public static final int AUDIOFOCUS_GAIN = 1, AUDIOFOCUS_LOSS = -1, AUDIOFOCUS_LOSS_TRANSIENT = -2,
                            AUDIOFOCUS_LOSS_TRANSIENT_CAN_DUCK = -3, AUDIOFOCUS_REQUEST_GRANTED = 1, STREAM_MUSIC = 3,
                            GET_DEVICES_OUTPUTS = 2;
    public interface OnAudioFocusChangeListener {
        void onAudioFocusChange(int focusChange);
    }
    public AudioDeviceInfo[] standinDevices = new AudioDeviceInfo[0];
    public final java.util.List<AudioDeviceCallback> standinCallbacks = new java.util.ArrayList<>();
    public int requestAudioFocus(AudioFocusRequest r) { return 0; }
    @Deprecated
    public int requestAudioFocus(OnAudioFocusChangeListener l, int stream, int hint) {
        return 0;
    }
    public int abandonAudioFocusRequest(AudioFocusRequest r) { return 0; }
    @Deprecated
    public int abandonAudioFocus(OnAudioFocusChangeListener l) {
        return 0;
    }
    public AudioDeviceInfo[] getDevices(int flags) { return standinDevices; }
    // Android lists the devices already there to a callback as it is registered.
    public void registerAudioDeviceCallback(AudioDeviceCallback c, android.os.Handler h) {
        standinCallbacks.add(c);
        c.onAudioDevicesAdded(standinDevices);
    }
    public void unregisterAudioDeviceCallback(AudioDeviceCallback c) { standinCallbacks.remove(c); }
}
