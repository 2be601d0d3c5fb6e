// The window host's platform services: links open in the system's browser, the
// log goes to stderr, and a local stand-in takes the advertisement requests.
// Only errors are printed unless the host runs verbose.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Services.hpp"

namespace ck::desktop {

// Shows nothing (logging every request on stderr when verbose); a placement is available once cached.
class LocalAds : public AdClient {
public:
    explicit LocalAds(bool verbose = false) : verbose_(verbose) {}
    void init() override;
    void cache(std::string_view placement) override;
    bool isAvailable(std::string_view placement) override;
    void show(std::string_view placement) override;

private:
    void line(std::string_view what, std::string_view placement, std::string_view result = {}) const;

    bool verbose_;
    std::map<std::string, bool, std::less<>> ready_;
};

// The game's log lines go to stderr only when verbose; a link that cannot be opened always does.
class DesktopPlatform : public Platform {
public:
    explicit DesktopPlatform(bool verbose = false) : verbose_(verbose) {}
    void openUrl(std::string_view url) override;
    void log(std::string_view tag, std::string_view text) override;
    void exitProcess(int status) override;
    // The status asked for by exitProcess, once asked.
    std::optional<int> exitStatus() const { return exit_; }

private:
    bool verbose_;
    std::optional<int> exit_;
};

}  // namespace ck::desktop
