// What the phone's Java side holds the game for: a full-screen advertisement or the grown-up gate
// over it, and the audio focus. Set on Java's threads (the UI thread, the audio focus listener)
// through CookabooPlatform's native methods, and taken by the game's thread before each frame.
#pragma once

#include "platform/core/Game.hpp"

namespace ck::android {

// The numbers are CookabooPlatform's HOLD_ and FOCUS_ constants.
enum class HoldReason { Advertisement = 0, Gate = 1 };
enum class SoundFocus { Full = 0, Shared = 1, Lost = 2 };

void setHeld(HoldReason reason, bool held);
void setSoundFocus(SoundFocus focus);
// What the game is to be held for now: any reason stops its clock and its sound; the focus its sound.
core::Hold currentHold();
// Nothing held, the focus full: a fresh game in the same process starts unheld.
void clearHolds();

}  // namespace ck::android
