// The page's platform services: links open in a new tab, the log goes to the
// browser's console, and the end of the game stops the page's frame loop.
// Each request is also traced, as the headless host records it.
#pragma once

#include "platform/headless/Fakes.hpp"

namespace ck::web {

class WebPlatform : public headless::RecordingPlatform {
public:
    explicit WebPlatform(headless::Trace& trace) : RecordingPlatform(trace) {}
    void openUrl(std::string_view url) override;
    void log(std::string_view tag, std::string_view text) override;
    void exitProcess(int status) override;
};

}  // namespace ck::web
