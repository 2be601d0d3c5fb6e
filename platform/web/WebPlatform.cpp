// Links, the log and the end of the game on a web page; the page side is in cookaboo.js.
#include "platform/web/WebPlatform.hpp"

#include <emscripten/emscripten.h>

#include <string>

// The page side of these calls is in cookaboo.js.
EM_JS(void, jsOpenUrl, (const char* url), { Module.ckOpenUrl(UTF8ToString(url)); });
EM_JS(void, jsLog, (const char* tag, const char* text), { console.log(UTF8ToString(tag) + ": " + UTF8ToString(text)); });
EM_JS(void, jsEnded, (int status), { Module.ckEnded(status); });

namespace ck::web {

void WebPlatform::openUrl(std::string_view url) {
    RecordingPlatform::openUrl(url);
    jsOpenUrl(std::string(url).c_str());
}

void WebPlatform::log(std::string_view tag, std::string_view text) {
    RecordingPlatform::log(tag, text);
    jsLog(std::string(tag).c_str(), std::string(text).c_str());
}

void WebPlatform::exitProcess(int status) {
    const bool first = !exitStatus();
    RecordingPlatform::exitProcess(status);
    if (first) jsEnded(status);
}

}  // namespace ck::web
