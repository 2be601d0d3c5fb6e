// Sends a named request through the message bridge, the way every scene does:
// the name is built as a string just before the call and dropped right after.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/GameHooks.hpp"

inline void sendMessage(std::string_view name) {
    const std::string message(name);
    if (gameHooks().message) gameHooks().message(&message);
}
