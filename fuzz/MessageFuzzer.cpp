// Feeds arbitrary names to the message bridge: it must never crash, and a
// name outside the vocabulary must reach neither the store nor the advertisements.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "app/Exports.hpp"
#include "engine/Director.hpp"

namespace {

struct CountingAds : ck::AdClient {
    int calls = 0;
    void init() override {}
    void cache(std::string_view) override { ++calls; }
    // The query itself counts as a call, so a message that only asks still shows up; the answer
    // flips with the shared count: false at 1, true at 2.
    bool isAvailable(std::string_view) override { return ++calls % 2 == 0; }
    void show(std::string_view) override { ++calls; }
};

struct CountingPlatform : ck::Platform {
    int urls = 0;
    void openUrl(std::string_view) override { ++urls; }
    void log(std::string_view, std::string_view) override {}
    // Does nothing, so a request to exit cannot end the fuzzing run.
    void exitProcess(int) override {}
};

const std::set<std::string> kActive = {"rateUs", "moreGames",  "icon1",     "icon2",      "icon3",
                                       "icon4",  "cacheSlot2", "showSlot2", "cacheSlot3", "showSlot3"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ck::SilentAudio audio;
    static CountingAds ads;
    static CountingPlatform platform;
    // Built once and kept for all inputs, after the three services it points to, so it is
    // destroyed before them.
    static ck::Director director({&audio, &ads, &platform}, ".");
    const std::string name(reinterpret_cast<const char*>(data), size);
    // The counters are never reset between inputs, so only their change across this one call
    // tells.
    const int adsBefore = ads.calls, urlsBefore = platform.urls;
    privateMessage(&name);
    const bool reached = ads.calls != adsBefore || platform.urls != urlsBefore;
    // Fails both ways: an unlisted name that reached a service, or a listed one that reached none.
    if (reached != (kActive.count(name) > 0)) std::abort();
    return 0;
}
