// The graphics view: the screen's size in pixels and the design space that
// is stretched onto it (exact fit: both directions, aspect ratio not kept).
#pragma once

#include "engine/Types.hpp"

namespace ck {

enum class ResolutionPolicy { ExactFit };

class View {
public:
    void setFrameSize(Size pixels) { frame_ = pixels; }
    Size frameSize() const { return frame_; }
    void setDesignResolution(float width, float height, ResolutionPolicy policy) {
        design_ = {width, height};
        policy_ = policy;
    }
    Size designSize() const { return design_; }
    ResolutionPolicy policy() const { return policy_; }
    // A pixel of the screen (origin top left, y down) to a point of the design space.
    Vec2 screenToDesign(Vec2 pixel) const {
        return {pixel.x * design_.width / frame_.width, design_.height - pixel.y * design_.height / frame_.height};
    }

private:
    Size frame_{1096, 640};
    Size design_{1096, 640};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

}  // namespace ck
