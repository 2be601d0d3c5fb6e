// Asks Android for the audio focus for the game's music and effects, and passes each change
// to SoundFocus: with an AudioFocusRequest from Android 8, the older request before it. The
// request says the game pauses rather than being lowered by the system when another app may
// duck it, so that it hears of that change and lowers its own sound the same on every version.
package com.cookaboo.kitchen;

import android.content.Context;
import android.media.AudioAttributes;
import android.media.AudioFocusRequest;
import android.media.AudioManager;
import android.os.Build;

final class GameAudioFocus implements AudioManager.OnAudioFocusChangeListener {
    private final AudioManager audio;
    private AudioFocusRequest request = null;

    GameAudioFocus(Context context) { audio = (AudioManager) context.getSystemService(Context.AUDIO_SERVICE); }

    // When the game starts and each time it comes back.
    void request() {
        if (audio == null) return;
        int result;
        if (Build.VERSION.SDK_INT >= 26) {
            if (request == null) {
                AudioAttributes attributes = new AudioAttributes.Builder()
                                                 .setUsage(AudioAttributes.USAGE_GAME)
                                                 .setContentType(AudioAttributes.CONTENT_TYPE_MUSIC)
                                                 .build();
                request = new AudioFocusRequest.Builder(AudioManager.AUDIOFOCUS_GAIN)
                              .setAudioAttributes(attributes)
                              .setWillPauseWhenDucked(true)
                              .setOnAudioFocusChangeListener(this)
                              .build();
            }
            result = audio.requestAudioFocus(request);
        } else {
            result = requestBefore26();
        }
        SoundFocus.requested(result == AudioManager.AUDIOFOCUS_REQUEST_GRANTED);
    }

    // When the game leaves the screen; the next start asks again.
    void abandon() {
        if (audio == null) return;
        if (Build.VERSION.SDK_INT >= 26) {
            if (request != null) audio.abandonAudioFocusRequest(request);
        } else {
            abandonBefore26();
        }
    }

    @SuppressWarnings("deprecation")
    private int requestBefore26() {
        return audio.requestAudioFocus(this, AudioManager.STREAM_MUSIC, AudioManager.AUDIOFOCUS_GAIN);
    }

    @SuppressWarnings("deprecation")
    private void abandonBefore26() {
        audio.abandonAudioFocus(this);
    }

    @Override
    public void onAudioFocusChange(int change) {
        switch (change) {
        case AudioManager.AUDIOFOCUS_GAIN:
            SoundFocus.changed(SoundFocus.Change.GAINED);
            break;
        case AudioManager.AUDIOFOCUS_LOSS:
            SoundFocus.changed(SoundFocus.Change.LOST);
            break;
        case AudioManager.AUDIOFOCUS_LOSS_TRANSIENT:
            SoundFocus.changed(SoundFocus.Change.LOST_FOR_A_WHILE);
            break;
        case AudioManager.AUDIOFOCUS_LOSS_TRANSIENT_CAN_DUCK:
            SoundFocus.changed(SoundFocus.Change.SHARED_FOR_A_WHILE);
            break;
        default:
            break;
        }
    }
}
