// The gate drawn by a host's renderer above the game: its shapes as solid quads
// of the frame's draw list, only while it is up.
#pragma once

#include "engine/Renderer.hpp"
#include "engine/Texture.hpp"
#include "platform/gate/GrownUpGate.hpp"

namespace ck::gate {

class GateOverlay : public Overlay {
public:
    explicit GateOverlay(const GrownUpGate& gate);
    void draw(DrawList& list, const Affine& designToOutput) const override;

private:
    const GrownUpGate& gate_;
    Texture white_;  // the picture of every solid quad
};

}  // namespace ck::gate
