// How often interstitials may reach the advertisement client: a child gets a
// minute of play before the first one, then at most one every two minutes.
// Every host puts PacedAds between the bridge and its real client.
#pragma once

#include <optional>

#include "engine/Services.hpp"
#include "engine/Types.hpp"

namespace pacing {

// No interstitial in the first minute of play.
inline constexpr ck::Seconds kQuietStart = 60;
// At most one interstitial in any two minutes after that.
inline constexpr ck::Seconds kShortestGap = 120;
// Requests in one frame share its time of play, so a gap above nothing also keeps it to one a frame.
static_assert(kShortestGap > 0);

// The rule alone: asked at a time of play, says whether a show may go through, and counts the ones it lets.
class AdPacing {
public:
    bool allows(ck::Seconds playTime);

private:
    std::optional<ck::Seconds> lastShown_;
};

// Cache and is-available go straight through; a show reaches the client only when the rule allows it
// at the running director's time of play, otherwise the client is only told that a show was held.
class PacedAds : public ck::AdClient {
public:
    explicit PacedAds(ck::AdClient& client) : client_(client) {}
    void init() override { client_.init(); }
    void cache(std::string_view placement) override { client_.cache(placement); }
    bool isAvailable(std::string_view placement) override { return client_.isAvailable(placement); }
    void show(std::string_view placement) override;

private:
    ck::AdClient& client_;
    AdPacing rule_;
};

}  // namespace pacing
