// The desktop's platform services: links open in the system's browser, the
// log goes to stderr, and a local stand-in takes the advertisement requests.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Services.hpp"

namespace ck::desktop {

// Logs every request on stderr and shows nothing; a placement is available once cached.
class LocalAds : public AdClient {
public:
    void init() override;
    void cache(std::string_view placement) override;
    bool isAvailable(std::string_view placement) override;
    void show(std::string_view placement) override;
    void noteHeldShow(std::string_view placement) override;

private:
    std::map<std::string, bool, std::less<>> ready_;
};

class DesktopPlatform : public Platform {
public:
    void openUrl(std::string_view url) override;
    void log(std::string_view tag, std::string_view text) override;
    void exitProcess(int status) override;
    // The status asked for by exitProcess, once asked.
    std::optional<int> exitStatus() const { return exit_; }

private:
    std::optional<int> exit_;
};

}  // namespace ck::desktop
