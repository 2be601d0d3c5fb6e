// Moves that can be called off: a hint sent back up while it is still on its
// way down must end above the edge, not where the two moves happen to add up to
// (moves on one node add up, so the unfinished drop would pull it back on screen).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Action.hpp"

class TravelGuard {
public:
    // The action, ended where it stands by a later callOff(); until then it runs as it is.
    ck::ActionPtr guarded(ck::ActionPtr action) const;
    // Ends every guarded action made before this call; the node's other actions run on.
    void callOff() const { ++*epoch_; }

private:
    std::shared_ptr<std::uint32_t> epoch_ = std::make_shared<std::uint32_t>(0);
};
