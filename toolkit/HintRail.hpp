// The hint banners of a stage: each waits above the top edge, breathing with
// scaleUpDown5, and drops in to point at the next item. Banner k shows
// "n_<k>.png", is named "hints[k]", and every stage addresses it by k.
#pragma once

#include <vector>

#include "engine/Node.hpp"
#include "engine/Sprite.hpp"

// The one hint of a last stage, a plain sprite outside any rail: dropIn starts its
// breathing and drops it now; sendUp stops that drop and sends it back up.
// (A hint sent up while still on its way down must end above the edge: moves on
// one node add up, so an unfinished drop would pull it back on screen.)
namespace loneHint {
ck::ActionHandle dropIn(ck::Sprite* hint, ck::Vec2 shown);
void sendUp(ck::Sprite* hint, const ck::ActionHandle& drop, ck::Vec2 hidden);
}  // namespace loneHint

class HintRail {
public:
    static constexpr ck::Seconds kTravel = 1.0;
    static constexpr int kZ = 4;

    // Makes banners firstNumber..lastNumber, the unused ones too: the stage's scene holds its whole set.
    void build(ck::Node& parent, int firstNumber, int lastNumber, ck::Vec2 hidden, ck::Vec2 shown);

    ck::Sprite* operator[](int number) const { return banners_.at(std::size_t(number - firstNumber_)); }
    int count() const { return int(banners_.size()); }
    // The banner runs [delay after; move-to 1.0 s to the shown point].
    void show(int number, ck::Seconds after = 0) const;
    // The banner runs move-to 1.0 s back to its hidden point.
    void hide(int number) const;
    // One banner goes up, the next comes down `after` seconds later.
    void swap(int out, int in, ck::Seconds after) const {
        hide(out);
        show(in, after);
    }
    // Like hide, but a drop still pending or under way is stopped first, so
    // the banner ends at its hidden point even when sent up before it arrived.
    void withdraw(int number) const;
    // Like swap, with the outgoing banner withdrawn.
    void handOver(int out, int in, ck::Seconds after) const {
        withdraw(out);
        show(in, after);
    }

private:
    std::vector<ck::Sprite*> banners_;
    mutable std::vector<std::vector<ck::ActionHandle>> drops_;  // per banner: its shows, stopped by withdraw
    int firstNumber_ = 0;
    ck::Vec2 hidden_, shown_;
};
