// The gate drawn by a host's renderer above the game: its shapes as solid quads
// of the frame's draw list, only while it is up, as the host's clock has it.
#pragma once

#include "engine/Renderer.hpp"
#include "engine/Texture.hpp"
#include "platform/gate/GrownUpGate.hpp"

namespace ck::gate {

class GateOverlay : public Overlay {
public:
    GateOverlay(const GrownUpGate& gate, Clock clock);
    void draw(DrawList& list, const Affine& designToOutput) const override;

private:
    const GrownUpGate& gate_;
    Clock clock_;
    Texture white_;  // the picture of every solid quad
};

}  // namespace ck::gate
