// Emscripten 3.1.6 ships a libc++ without std::to_chars for floating point,
// which the engine's JSON numbers use. The web build includes this first: the
// shortest "%g" text that reads back as the same float, the same promise to_chars makes.
#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std {
inline to_chars_result to_chars(char* first, char* last, float value) {
    char text[32];
    int length = 0;
    // Nine significant digits always read back exactly; fewer are tried first.
    for (int digits = 1; digits <= 9; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    if (length <= 0 || length > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < length; ++i) first[i] = text[i];
    return {first + length, errc()};
}
}  // namespace std
#endif
