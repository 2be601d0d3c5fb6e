// The phone's advertisement client and platform: advertisements and links go
// to the Java platform class (which asks a grown-up before a link leaves the
// game), the log goes to the platform log.
#pragma once

#include <optional>

#include "engine/Services.hpp"

namespace ck::android {

class JavaAds : public AdClient {
public:
    void init() override;
    void cache(std::string_view placement) override;
    bool isAvailable(std::string_view placement) override;
    void show(std::string_view placement) override;
};

class JavaPlatform : public Platform {
public:
    void openUrl(std::string_view url) override;
    void log(std::string_view tag, std::string_view text) override;
    // The host's loop ends; when the game's main function returns, SDL's activity finishes.
    void exitProcess(int status) override;
    std::optional<int> exitStatus() const { return exit_; }

private:
    std::optional<int> exit_;
};

}  // namespace ck::android
