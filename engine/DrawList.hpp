// A frame as a list of textured, coloured triangles, batched by texture and blend mode.
#pragma once

namespace ck {

class DrawList {};

}  // namespace ck
