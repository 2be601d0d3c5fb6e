// The message bridge (placeholder until the vocabulary lands).
#include "app/Exports.hpp"
#include "engine/Director.hpp"

void privateMessage(const std::string* message) {
    if (!message) return;
    ck::director().platform().noteMessage(*message);
}

void logScreen() {}
void LogEvent() {}
void AllHelper::HandleMessage(std::string) {}
void AllHelper::RemoveAtIndex(int) {}
