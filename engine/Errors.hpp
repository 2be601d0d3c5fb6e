// Errors at the edges (a missing picture, a bad asset folder) stop the game
// with one clear message; tests install a handler that throws instead.
#pragma once

#include <functional>
#include <string>

namespace ck {

using FatalHandler = std::function<void(const std::string& message)>;

// Reports a fatal error; the default handler prints it on stderr and exits with status 3.
[[noreturn]] void fatal(const std::string& message);
// Replaces the handler (an empty one restores the default); returns the previous one.
FatalHandler setFatalHandler(FatalHandler handler);

}  // namespace ck
