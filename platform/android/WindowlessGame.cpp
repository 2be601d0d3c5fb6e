// The game without a window or sound, driven from a desktop Java VM so that the
// phone's Java services can be tested there: the launch as on a phone, frames
// of 1/60 s on request, and messages handed to the bridge. A phone never calls these.
#include <jni.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Exports.hpp"
#include "platform/android/JavaServices.hpp"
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

std::string text(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) return {};
    std::string out(chars);
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

void throwJava(JNIEnv* env, const char* type, const std::string& message) {
    jclass c = env->FindClass(type);
    if (c) env->ThrowNew(c, message.c_str());
}

}  // namespace

// Launches the game on assets from `assetDir` as every host does, with the splash first.
extern "C" JNIEXPORT void JNICALL Java_com_cookaboo_kitchen_WindowlessGame_start(JNIEnv* env, jclass, jstring dir) {
    const std::string assetDir = text(env, dir);
    std::error_code ec;
    if (!std::filesystem::is_directory(assetDir, ec)) {
        throwJava(env, "java/lang/IllegalArgumentException", "asset folder \"" + assetDir + "\" does not exist");
        return;
    }
    current().reset();
    current() = std::make_unique<WindowlessGame>(assetDir);
    current()->game.launch(nullptr);
}

extern "C" JNIEXPORT void JNICALL Java_com_cookaboo_kitchen_WindowlessGame_runFrames(JNIEnv* env, jclass, jint count) {
    if (!current()) return throwJava(env, "java/lang/IllegalStateException", "the game has not been started");
    for (jint i = 0; i < count; ++i) {
        current()->game.frame(kFrameSeconds);
        ++current()->frames;
    }
}

// Every message in one native call, as a frame loop that never returns to Java would send them.
extern "C" JNIEXPORT void JNICALL Java_com_cookaboo_kitchen_WindowlessGame_deliver(JNIEnv* env, jclass,
                                                                                  jobjectArray messages) {
    if (!current()) return throwJava(env, "java/lang/IllegalStateException", "the game has not been started");
    const jsize count = messages ? env->GetArrayLength(messages) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(messages, i));
        const std::string message = text(env, s);
        env->DeleteLocalRef(s);
        privateMessage(&message);
    }
}

extern "C" JNIEXPORT void JNICALL Java_com_cookaboo_kitchen_WindowlessGame_stop(JNIEnv*, jclass) { current().reset(); }
