// Functions and globals the native library exports under plain, undecorated
// names, for code outside the game.
#pragma once

#include <string>

namespace ck {
class Sprite;
}

#define COOKABOO_EXPORT __attribute__((visibility("default")))

// Process-wide music flag: 0 at load, 1 once the application object exists.
extern "C" COOKABOO_EXPORT int musicState;
// The splash picture (not owned; the scene graph owns it).
extern COOKABOO_EXPORT ck::Sprite* spritebg;

extern "C" COOKABOO_EXPORT int getMusicState();
extern "C" COOKABOO_EXPORT void setMusicState(int value);

// The message bridge: turns a named request into a store page or an advertisement.
// `message` points to the engine's string object (std::string of this build's
// C++ library) holding the name; the caller owns it. Null, or a call while no
// game runs (before launch, or from a platform's own code), does nothing and returns.
extern "C" COOKABOO_EXPORT void privateMessage(const std::string* message);

// Empty analytics hooks.
extern "C" COOKABOO_EXPORT void logScreen();
extern "C" COOKABOO_EXPORT void LogEvent();

struct COOKABOO_EXPORT AllHelper {
    static void HandleMessage(std::string message);
    static void RemoveAtIndex(int index);
};
