// Each of the gate's shapes becomes one quad of the draw list, in its colour.
#include "platform/gate/GateOverlay.hpp"

#include <utility>
#include <vector>

#include "engine/DrawList.hpp"

namespace ck::gate {

GateOverlay::GateOverlay(const GrownUpGate& gate, Clock clock)
    : gate_(gate), clock_(std::move(clock)), white_("<gate>", 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}) {}

void GateOverlay::draw(DrawList& list, const Affine& designToOutput) const {
    for (const Patch& patch : gate_.drawing(clock_())) {
        const Rgba8 colour = toRgba8(patch.color, 1);
        Vertex corners[4];
        for (int k = 0; k < 4; ++k) {
            const Vec2 p = designToOutput.apply(patch.corners[std::size_t(k)]);
            corners[k] = {p.x, p.y, 0.5f, 0.5f, colour};
        }
        list.addQuad(white_, BlendMode::Alpha, corners);
    }
}

}  // namespace ck::gate
