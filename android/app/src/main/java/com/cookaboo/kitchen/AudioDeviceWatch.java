// Hears of headphones or a Bluetooth speaker coming or going (AudioManager's device callback, from
// Android 6) and tells the native library, which hands the window host SDL's own audio device event:
// SDL 2.26's Android side hears of no such change and would go on playing to a device that is gone.
// Android lists the devices already there as the callback is registered; those are no change.
package com.cookaboo.kitchen;

import android.media.AudioDeviceCallback;
import android.media.AudioDeviceInfo;
import android.media.AudioManager;

final class AudioDeviceWatch extends AudioDeviceCallback {
    private final AudioManager audio;
    private AudioOutputs outputs = null;

    AudioDeviceWatch(AudioManager audio) { this.audio = audio; }

    // When the activity is made; its callbacks come on the UI thread.
    void start() {
        if (audio == null || outputs != null) return;
        outputs = new AudioOutputs(sinks(audio.getDevices(AudioManager.GET_DEVICES_OUTPUTS)));
        audio.registerAudioDeviceCallback(this, null);
    }

    void stop() {
        if (audio == null || outputs == null) return;
        audio.unregisterAudioDeviceCallback(this);
        outputs = null;
    }

    @Override
    public void onAudioDevicesAdded(AudioDeviceInfo[] added) {
        if (outputs != null && outputs.added(sinks(added))) CookabooPlatform.audioDeviceChanged(true);
    }

    @Override
    public void onAudioDevicesRemoved(AudioDeviceInfo[] removed) {
        if (outputs != null && outputs.removed(sinks(removed))) CookabooPlatform.audioDeviceChanged(false);
    }

    // The ids of the devices that play sound (not the microphones).
    private static int[] sinks(AudioDeviceInfo[] devices) {
        if (devices == null) return new int[0];
        return java.util.Arrays.stream(devices)
            .filter(AudioDeviceInfo::isSink)
            .mapToInt(AudioDeviceInfo::getId)
            .toArray();
    }
}
