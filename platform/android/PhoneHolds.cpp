// The holds in two atomics, so that Java's threads and the game's never wait for each other.
#include "platform/android/PhoneHolds.hpp"

#include <jni.h>

#include <atomic>
#include <string>

#include "platform/android/AndroidLog.hpp"
#include "platform/android/JavaClass.hpp"

namespace {
// Bounds for the numbers Java passes in: a value added to HoldReason must raise this one too, or
// holdGame refuses it.
constexpr int kReasons = 2;  // HoldReason's values
constexpr int kFocuses = 3;  // SoundFocus's values
}  // namespace

namespace ck::android {

namespace {

// One bit for each HoldReason, so two reasons can hold at once and ending one leaves the other.
std::atomic<unsigned>& reasons() {
    static std::atomic<unsigned> r{0};
    return r;
}

std::atomic<int>& focus() {
    static std::atomic<int> f{int(SoundFocus::Full)};
    return f;
}

}  // namespace

void setHeld(HoldReason reason, bool held) {
    const unsigned bit = 1u << unsigned(reason);
    // Each change is one atomic step, so a bit set on another thread at the same moment is not
    // lost. With both reasons held the word is 3; releasing Advertisement leaves 2, and the game
    // stays held for the gate.
    if (held)
        reasons().fetch_or(bit);
    else
        reasons().fetch_and(~bit);
}

void setSoundFocus(SoundFocus f) { focus().store(int(f)); }

core::Hold currentHold() {
    // With no reason held and the focus Lost, the clock runs on without sound; with Shared it runs
    // with the sound lowered.
    const bool held = reasons().load() != 0;
    const auto f = SoundFocus(focus().load());
    return {.clock = held, .sound = held || f == SoundFocus::Lost, .ducked = f == SoundFocus::Shared};
}

void clearHolds() {
    reasons().store(0);
    focus().store(int(SoundFocus::Full));
}

}  // namespace ck::android

// CookabooPlatform.holdGame(int reason, boolean held): a number outside the table is logged and ignored.
extern "C" JNIEXPORT void JNICALL Java_com_cookaboo_kitchen_CookabooPlatform_holdGame(JNIEnv*, jclass, jint reason,
                                                                                      jboolean held) {
    using namespace ck::android;
    // Checked before the cast because setHeld shifts by this number, and a shift by a negative or
    // too large count is undefined.
    if (reason < 0 || reason >= kReasons) {
        writeLog(LogPriority::Error, kServicesTag, "no hold numbered " + std::to_string(reason));
        return;
    }
    setHeld(HoldReason(reason), held == JNI_TRUE);
}

// CookabooPlatform.setSoundFocus(int focus).
extern "C" JNIEXPORT void JNICALL Java_com_cookaboo_kitchen_CookabooPlatform_setSoundFocus(JNIEnv*, jclass, jint f) {
    using namespace ck::android;
    // Unchecked, a 3 would equal neither Lost nor Shared and so pass for full focus.
    if (f < 0 || f >= kFocuses) {
        writeLog(LogPriority::Error, kServicesTag, "no audio focus numbered " + std::to_string(f));
        return;
    }
    setSoundFocus(SoundFocus(f));
}

// CookabooPlatform.advertisementFailed(String placement, String why): logged, and the game goes on.
extern "C" JNIEXPORT void JNICALL Java_com_cookaboo_kitchen_CookabooPlatform_advertisementFailed(JNIEnv* env, jclass,
                                                                                                 jstring placement,
                                                                                                 jstring why) {
    using namespace ck::android;
    writeLog(LogPriority::Error, kServicesTag,
             "the advertisement for \"" + javaText(env, placement) + "\" did not show (" + javaText(env, why) +
                 "); the game goes on");
    // Clearing a bit that is already clear changes nothing, so this works whether or not the
    // advertisement had begun to hold the game.
    setHeld(HoldReason::Advertisement, false);
}
