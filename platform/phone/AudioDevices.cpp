// Headphones or a Bluetooth speaker coming or going, as the activity's audio device callback
// tells it: SDL 2.26's Android side hears of no such change, so it is handed to the window host
// as SDL's own audio device event, which reopens the sound on the new device.
#include <SDL.h>
#include <jni.h>

// CookabooPlatform.audioDeviceChanged(boolean added), on the UI thread; SDL's queue takes events from any
// thread. Before SDL's events are up nothing needs telling: the sound opens on whatever device there is then.
extern "C" JNIEXPORT void JNICALL Java_com_cookaboo_kitchen_CookabooPlatform_audioDeviceChanged(JNIEnv*, jclass,
                                                                                                jboolean added) {
    SDL_Event event{};
    event.type = added == JNI_TRUE ? SDL_AUDIODEVICEADDED : SDL_AUDIODEVICEREMOVED;
    event.adevice.iscapture = 0;
    if (SDL_WasInit(SDL_INIT_EVENTS)) SDL_PushEvent(&event);
}
