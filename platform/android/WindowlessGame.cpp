// The game without a window or sound, driven from a desktop Java VM so that the
// phone's Java services can be tested there: the launch as on a phone, frames
// of 1/60 s on request, and messages handed to the bridge. A phone never calls these.
#include <SDL.h>
#include <jni.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Exports.hpp"
#include "platform/android/JavaClass.hpp"
#include "platform/android/JavaServices.hpp"
#include "platform/android/PhoneHolds.hpp"
#include "platform/core/Game.hpp"

namespace {

constexpr ck::Seconds kFrameSeconds = 1.0 / 60;

struct WindowlessGame {
    explicit WindowlessGame(const std::string& assetDir) : game({&audio, &ads, &platform}, assetDir) {}
    // The host's clock is its frames, so the test runs the gate's wait without waiting.
    long frames = 0;
    ck::SilentAudio audio;
    ck::android::JavaAds ads;
    ck::android::JavaPlatform platform{[this] { return ck::Seconds(frames) * kFrameSeconds; }};
    ck::core::Game game;
};

std::unique_ptr<WindowlessGame>& current() {
    static std::unique_ptr<WindowlessGame> g;
    return g;
}

void throwJava(JNIEnv* env, const char* type, const std::string& message) {
    jclass c = env->FindClass(type);
    if (c) env->ThrowNew(c, message.c_str());
}

// The game, or null with the Java side told it has not been started.
WindowlessGame* started(JNIEnv* env) {
    if (!current()) throwJava(env, "java/lang/IllegalStateException", "the game has not been started");
    return current().get();
}

}  // namespace

// Launches the game on assets from `assetDir` as every host does, with the splash first.
extern "C" JNIEXPORT void JNICALL Java_com_cookaboo_kitchen_WindowlessGame_start(JNIEnv* env, jclass, jstring dir) {
    const std::string assetDir = ck::android::javaText(env, dir);
    std::error_code ec;
    if (!std::filesystem::is_directory(assetDir, ec)) {
        throwJava(env, "java/lang/IllegalArgumentException", "asset folder \"" + assetDir + "\" does not exist");
        return;
    }
    current().reset();
    ck::android::clearHolds();
    current() = std::make_unique<WindowlessGame>(assetDir);
    current()->game.launch(nullptr);
}

extern "C" JNIEXPORT void JNICALL Java_com_cookaboo_kitchen_WindowlessGame_runFrames(JNIEnv* env, jclass, jint count) {
    if (!started(env)) return;
    // Each frame takes the Java side's holds first, as the phone's window host does.
    for (jint i = 0; i < count; ++i) {
        current()->game.hold(ck::android::currentHold());
        current()->game.frame(kFrameSeconds);
        ++current()->frames;
    }
}

// What holds the game now, as the window host would take it: 1 its clock, 2 its sound, 4 its sound lowered.
extern "C" JNIEXPORT jint JNICALL Java_com_cookaboo_kitchen_WindowlessGame_held(JNIEnv* env, jclass) {
    if (!started(env)) return 0;
    ck::core::Game& game = current()->game;
    game.hold(ck::android::currentHold());
    return (game.held().clock ? 1 : 0) | (game.soundPaused() ? 2 : 0) | (game.held().ducked ? 4 : 0);
}

// Seconds the game's clock has run.
extern "C" JNIEXPORT jdouble JNICALL Java_com_cookaboo_kitchen_WindowlessGame_playTime(JNIEnv* env, jclass) {
    if (!started(env)) return 0.0;
    return current()->game.director.playTime();
}

// Every message in one native call, as a frame loop that never returns to Java would send them.
extern "C" JNIEXPORT void JNICALL Java_com_cookaboo_kitchen_WindowlessGame_deliver(JNIEnv* env, jclass,
                                                                                   jobjectArray messages) {
    if (!started(env)) return;
    const jsize count = messages ? env->GetArrayLength(messages) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(messages, i));
        const std::string message = ck::android::javaText(env, s);
        env->DeleteLocalRef(s);
        privateMessage(&message);
    }
}

extern "C" JNIEXPORT void JNICALL Java_com_cookaboo_kitchen_WindowlessGame_stop(JNIEnv*, jclass) { current().reset(); }

// SDL's event queue up, as the window host has it on a phone while the game runs.
extern "C" JNIEXPORT void JNICALL Java_com_cookaboo_kitchen_WindowlessGame_startSdlEvents(JNIEnv* env, jclass) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        throwJava(env, "java/lang/IllegalStateException", std::string("SDL's events: ") + SDL_GetError());
}

// The audio device events in SDL's queue, taken out of it in order: 1 a device added, -1 one removed.
extern "C" JNIEXPORT jintArray JNICALL Java_com_cookaboo_kitchen_WindowlessGame_takeAudioDeviceEvents(JNIEnv* env,
                                                                                                      jclass) {
    std::vector<jint> kinds;
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED) == 1)
        if (!event.adevice.iscapture) kinds.push_back(event.type == SDL_AUDIODEVICEADDED ? 1 : -1);
    jintArray out = env->NewIntArray(jsize(kinds.size()));
    if (out) env->SetIntArrayRegion(out, 0, jsize(kinds.size()), kinds.data());
    return out;
}

// The phone's SDL_main with these arguments after the program's name, as SDL's activity would start it.
extern "C" JNIEXPORT jint JNICALL Java_com_cookaboo_kitchen_WindowlessGame_runSdlMain(JNIEnv* env, jclass,
                                                                                      jobjectArray arguments) {
    std::vector<std::string> words{"cookaboo"};
    const jsize count = arguments ? env->GetArrayLength(arguments) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(arguments, i));
        words.push_back(ck::android::javaText(env, s));
        env->DeleteLocalRef(s);
    }
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    return SDL_main(int(words.size()), argv.data());
}
