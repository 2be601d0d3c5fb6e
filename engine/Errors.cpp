/*
 * Holds one handler for the whole process; a handler that returns does not save it, since the
 * message and exit still follow, so only throwing gets out.
 */
#include "engine/Errors.hpp"

#include <cstdio>
#include <cstdlib>

namespace ck {

namespace {
FatalHandler& handler() {
    static FatalHandler h;
    return h;
}
}  // namespace

void fatal(const std::string& message) {
    if (handler()) handler()(message);
    std::fprintf(stderr, "cookaboo: %s\n", message.c_str());
    // _Exit skips destructors and exit handlers, so nothing later would flush this.
    std::fflush(stderr);
    std::_Exit(3);
}

FatalHandler setFatalHandler(FatalHandler h) {
    FatalHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

}  // namespace ck
