// Feeds arbitrary text to the headless script parser: it must never crash,
// and whatever it accepts must be in time order with sane fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/headless/Script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto result = ck::headless::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    if (result.error && !result.commands.empty()) std::abort();
    double last = 0;
    for (const auto& c : result.commands) {
        if (c.time < last || c.time < 0 || c.line < 1) std::abort();
        last = c.time;
    }
    return 0;
}
