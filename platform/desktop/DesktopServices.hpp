// The window host's platform services: links open in the system's browser once
// a grown-up has passed the gate, the log goes to stderr, and a local stand-in
// takes the advertisement requests. Only errors are printed unless the host runs verbose.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Services.hpp"
#include "platform/desktop/DesktopGate.hpp"

namespace ck::desktop {

// Shows nothing (logging every request on stderr when verbose); a placement is available once cached.
class LocalAds : public AdClient {
public:
    explicit LocalAds(bool verbose = false) : verbose_(verbose) {}
    void init() override;
    void cache(std::string_view placement) override;
    bool isAvailable(std::string_view placement) override;
    void show(std::string_view placement) override;
    void noteHeldShow(std::string_view placement) override;

private:
    void line(std::string_view what, std::string_view placement, std::string_view result = {}) const;

    bool verbose_;
    std::map<std::string, bool, std::less<>> ready_;
};

// Opens a link in the system's browser, or hands it to the program that COOKABOO_OPEN_LINKS_WITH
// names (as its one argument), which tests use to see what would have opened.
void openLink(const std::string& url);

// The game's log lines go to stderr only when verbose; a link that cannot be opened always does.
class DesktopPlatform : public Platform {
public:
    explicit DesktopPlatform(bool verbose = false) : verbose_(verbose) {}
    // Asks the gate first; the link opens only if it passes.
    void openUrl(std::string_view url) override;
    void log(std::string_view tag, std::string_view text) override;
    void exitProcess(int status) override;
    // The status asked for by exitProcess, once asked.
    std::optional<int> exitStatus() const { return exit_; }
    DesktopGate& gate() { return gate_; }

private:
    bool verbose_;
    std::optional<int> exit_;
    DesktopGate gate_{gate::gateSeed(), &openLink};
};

}  // namespace ck::desktop
