// The page's platform services: links open in a new tab once a grown-up has
// passed the gate (a page element above the canvas), the log goes to the
// page's trace, and the end of the game stops the page's frame loop.
// Each request is also traced, as the headless host records it. The gate's wait is
// kept in the page's storage across reloads.
#pragma once

#include <cstdint>

#include "platform/gate/GrownUpGate.hpp"
#include "platform/record/RecordingServices.hpp"
#include "platform/web/PageGateStore.hpp"

namespace ck::web {

class WebPlatform : public record::RecordingPlatform {
public:
    WebPlatform(record::Trace& trace, std::uint32_t gateSeed);
    // Traced as asked, then the gate comes up (a gate already up stays the only one).
    void openUrl(std::string_view url) override;
    void log(std::string_view tag, std::string_view text) override;
    void exitProcess(int status) override;

    bool gateUp() const { return gate_.isUp(); }
    // A press on the gate's element at a point of the design space; the link opens from inside it.
    void pressGate(Vec2 design);
    void cancelGate();
    // Each frame of the page: the gate is drawn again when its clock has moved.
    void frame();

private:
    void showGate();
    PageGateStore store_;
    gate::GrownUpGate gate_;
    Seconds shownWait_ = 0;  // the whole seconds of the wait the page shows
};

}  // namespace ck::web
