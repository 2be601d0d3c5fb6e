// What a graphics backend does for the renderer: keep textures made from RGBA
// pixels, draw a finished DrawList, and read the picture back for screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Types.hpp"

namespace ck {

class DrawList;

// RGBA pixels, 8 bits a channel, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // The size of the picture drawn into, in pixels.
    virtual Size outputSize() = 0;
    // Makes a texture from RGBA pixels (rows from the top); returns its handle, or 0 when it cannot make one
    // (then textureProblem() says why).
    virtual std::uint32_t createTexture(int width, int height, const std::uint8_t* rgba) = 0;
    virtual std::string textureProblem() const { return ""; }
    // Adds the halvings of a texture made before (its pixels given again), for drawing it much smaller.
    virtual void addHalvings(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) = 0;
    // Lets a texture go; its handle is not used again.
    virtual void destroyTexture(std::uint32_t handle) = 0;
    // Replaces the pixels of a texture made before, at the same size.
    virtual void updateTexture(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) = 0;
    // The graphics context was lost: forgets every texture, whose handles are then made anew.
    virtual void dropTextures() {}
    // Clears the output to black and draws every batch in order.
    virtual void submit(const DrawList& list) = 0;
    // Reads back what was drawn; false when the backend cannot.
    virtual bool readPixels(Image& out) = 0;
};

}  // namespace ck
