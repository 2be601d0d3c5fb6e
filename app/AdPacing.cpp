// The pacing rule of interstitials and the client wrapper that applies it.
#include "app/AdPacing.hpp"

#include "engine/Director.hpp"

namespace pacing {

namespace {
// Play time is a sum of frame times: a whole minute may come out a hair short.
constexpr ck::Seconds kSlack = 1e-9;
}  // namespace

bool AdPacing::allows(ck::Seconds playTime) {
    if (playTime + kSlack < kQuietStart) return false;
    if (lastShown_ && playTime + kSlack < *lastShown_ + kShortestGap) return false;
    lastShown_ = playTime;
    return true;
}

void PacedAds::show(std::string_view placement) {
    // Without a running game there is no play yet: the quiet start holds the show.
    const ck::Director* director = ck::Director::current();
    if (rule_.allows(director ? director->playTime() : 0))
        client_.show(placement);
    else
        client_.noteHeldShow(placement);
}

}  // namespace pacing
