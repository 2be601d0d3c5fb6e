#include "engine/Errors.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/Shown.hpp"

namespace ck {

namespace {
FatalHandler& handler() {
    static FatalHandler h;
    return h;
}
}  // namespace

void fatal(const std::string& message) {
    if (handler()) handler()(message);
    // Whatever a message echoes reaches the terminal without a control byte.
    std::fprintf(stderr, "cookaboo: %s\n", withoutControls(message).c_str());
    std::fflush(stderr);
    std::_Exit(3);
}

FatalHandler setFatalHandler(FatalHandler h) {
    FatalHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

}  // namespace ck
