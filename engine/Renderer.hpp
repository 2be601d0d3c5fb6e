// The renderer walks the visible tree of the running scene in drawing order
// and turns it into one DrawList a frame, with the fade between scenes on top.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/DrawList.hpp"
#include "engine/RenderBackend.hpp"
#include "engine/Texture.hpp"

namespace ck {

class Director;
class Node;
class Scene;

// What a host draws above the game and the fade (its own dialog), with the design space's mapping onto the output.
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual void draw(DrawList& list, const Affine& designToOutput) const = 0;
};

class Renderer {
public:
    explicit Renderer(RenderBackend& backend);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds the director's current frame and hands it to the backend.
    void drawFrame(Director& director);
    // Builds the frame for the backend's output size without drawing it.
    const DrawList& buildFrame(Director& director);
    // After a lost graphics context: every texture is made again from its pixels when next drawn.
    void rebuildTextures();
    // Memory runs short: the backend's textures of pictures the last frame did not draw are let go (each is
    // made again, from its file, if it is drawn later).
    void dropUnusedTextures();
    // Bytes of the textures the backend holds for this renderer (four a pixel, halvings not counted).
    std::size_t textureBytes() const;
    // Drawn last in every frame (null: nothing); the renderer does not own it.
    void setOverlay(const Overlay* overlay) { overlay_ = overlay; }

private:
    void drawTree(const Node& node, const Affine& parentToOutput, float parentOpacity);
    void drawFade(const Affine& designToOutput, Size design, float darkness);
    // Gives every batch the backend's handle of its texture, uploading textures seen the first time.
    void bindTextures();
    // Gives the batch's texture its halvings the first time one of its quads is drawn much smaller.
    void halveIfDrawnSmaller(const Batch& batch);
    // Once a new scene runs on its own, lets go of the textures its first frame does not draw.
    void releaseUnused(const Director& director);
    // Lets every texture go that frame `frame` did not draw.
    void releaseNotDrawnIn(std::uint64_t frame);

    RenderBackend& backend_;
    const Overlay* overlay_ = nullptr;
    DrawList list_;
    Texture white_;  // the picture of solid quads (the fade)
    // The texture each backend handle was made for (handle h at h - 1), null once let go,
    // and the frame that last drew it.
    std::vector<const Texture*> owners_;
    std::vector<std::uint64_t> lastDrawn_;
    // Whether the backend holds the handle's halvings: only pictures drawn much smaller get them.
    std::vector<bool> halved_;
    std::uint64_t frame_ = 0;
    const Scene* settledScene_ = nullptr;
};

}  // namespace ck
