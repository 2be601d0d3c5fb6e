// What a fatal error says, caught in a test instead of ending it.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/Errors.hpp"

namespace testsupport {

// The fatal message of what `run` does, or empty when it succeeds.
template <typename F>
std::string fatalMessage(F run) {
    auto previous = ck::setFatalHandler([](const std::string& m) { throw std::runtime_error(m); });
    std::string message;
    try {
        run();
    } catch (const std::runtime_error& e) {
        message = e.what();
    }
    ck::setFatalHandler(std::move(previous));
    return message;
}

}  // namespace testsupport
