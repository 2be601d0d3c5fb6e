// The phone's advertisement client and platform: advertisements go to the Java
// platform class; a link asks the native gate, whose question the Java class
// shows, and opens through Java once passed; the log goes to the platform log.
#pragma once

#include <optional>
#include <utility>

#include "engine/Services.hpp"
#include "platform/android/JavaGate.hpp"

namespace ck::android {

class JavaAds : public AdClient {
public:
    void init() override;
    void cache(std::string_view placement) override;
    bool isAvailable(std::string_view placement) override;
    void show(std::string_view placement) override;
};

// The phone's clock for the gate, in seconds.
Seconds steadySeconds();

class JavaPlatform : public Platform {
public:
    explicit JavaPlatform(gate::Clock clock = steadySeconds) : gate_(gate::gateSeed(), std::move(clock)) {}
    void openUrl(std::string_view url) override;
    void log(std::string_view tag, std::string_view text) override;
    // The host's loop ends; when the game's main function returns, SDL's activity finishes.
    void exitProcess(int status) override;
    std::optional<int> exitStatus() const { return exit_; }

private:
    std::optional<int> exit_;
    JavaGate gate_;
};

}  // namespace ck::android
