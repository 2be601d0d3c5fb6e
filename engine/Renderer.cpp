// The frame: the scene tree in drawing order (hidden subtrees skipped, opacity
// multiplied down), mapped from the design space onto the output, then the fade.
#include "engine/Renderer.hpp"

#include "engine/Errors.hpp"

#include "engine/Director.hpp"
#include "engine/Node.hpp"
#include "engine/PictureLevels.hpp"

namespace ck {

namespace {
// The fade is all black at its middle: the outgoing scene darkens until then, the incoming one brightens after.
constexpr float kFadeMiddle = 0.5f;

Affine designToOutput(Size design, Size output) {
    // Exact fit: each direction stretched on its own; design y runs up, output y runs down.
    Affine t;
    t.a = output.width / design.width;
    t.d = -output.height / design.height;
    t.ty = output.height;
    return t;
}
}  // namespace

Renderer::Renderer(RenderBackend& backend)
    : backend_(backend), white_("<white>", 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}) {}

const DrawList& Renderer::buildFrame(Director& director) {
    const Size output = backend_.outputSize();
    const Size design = director.view().designSize();
    list_.clear(output);
    if (output.width <= 0 || output.height <= 0 || design.width <= 0 || design.height <= 0) return list_;
    const Affine toOutput = designToOutput(design, output);

    Scene* outgoing = director.outgoingScene();
    const float progress = director.transitionProgress();
    float darkness = 0;
    Scene* shown = director.runningScene();
    if (outgoing && progress < kFadeMiddle) {
        shown = outgoing;
        darkness = progress / kFadeMiddle;
    } else if (outgoing) {
        darkness = (1 - progress) / (1 - kFadeMiddle);
    }
    if (shown) drawTree(*shown, toOutput, 1.0f);
    if (darkness > 0) drawFade(toOutput, design, darkness);
    if (overlay_) overlay_->draw(list_, toOutput);
    return list_;
}

void Renderer::drawFrame(Director& director) {
    ++frame_;
    buildFrame(director);
    bindTextures();
    backend_.submit(list_);
    releaseUnused(director);
}

void Renderer::rebuildTextures() {
    backend_.dropTextures();
    owners_.clear();
    lastDrawn_.clear();
    halved_.clear();
}

void Renderer::releaseUnused(const Director& director) {
    // At 2x and 3x every scene's pictures together would not fit in memory; one scene's do.
    const Scene* running = director.runningScene();
    if (running == settledScene_ || director.outgoingScene()) return;
    settledScene_ = running;
    releaseNotDrawnIn(frame_);
}

void Renderer::dropUnusedTextures() { releaseNotDrawnIn(frame_); }

void Renderer::releaseNotDrawnIn(std::uint64_t frame) {
    for (std::size_t i = 0; i < owners_.size(); ++i) {
        if (!owners_[i] || lastDrawn_[i] == frame) continue;
        backend_.destroyTexture(std::uint32_t(i + 1));
        owners_[i]->backendId = 0;
        owners_[i] = nullptr;
    }
}

std::size_t Renderer::textureBytes() const {
    std::size_t total = 0;
    for (const Texture* t : owners_)
        if (t) total += std::size_t(t->width()) * t->height() * 4;
    return total;
}

void Renderer::drawTree(const Node& node, const Affine& parentToOutput, float parentOpacity) {
    if (!node.isVisible()) return;
    const float opacity = parentOpacity * float(node.opacity()) / 255.0f;
    if (opacity <= 0) return;
    const Affine toOutput = parentToOutput * node.nodeToParent();
    if (node.childCount() == 0) {
        node.draw(list_, toOutput, opacity);
        return;
    }
    const auto& children = node.sortedChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->localZ() < 0; ++i) drawTree(*children[i], toOutput, opacity);
    node.draw(list_, toOutput, opacity);
    for (; i < children.size(); ++i) drawTree(*children[i], toOutput, opacity);
}

void Renderer::drawFade(const Affine& toOutput, Size design, float darkness) {
    list_.addPicture(white_, BlendMode::Alpha, toOutput, design, toRgba8({0, 0, 0, 1}, darkness));
}

void Renderer::bindTextures() {
    const Texture* last = nullptr;
    std::uint32_t lastHandle = 0;
    for (Batch& batch : list_.batches()) {
        const Texture& t = *batch.texture;
        if (&t != last) {
            const std::uint32_t h = t.backendId;
            // A handle counts only if this backend made it for this very texture.
            if (h == 0 || h > owners_.size() || owners_[h - 1] != &t) {
                const auto& pixels = t.pixels();
                const std::uint32_t made = backend_.createTexture(t.width(), t.height(), pixels.data());
                // Drawn without it, the picture would be missing from the screen and from every screenshot.
                if (made == 0) fatal("cannot draw picture \"" + t.file() + "\": " + backend_.textureProblem());
                if (made > owners_.size())
                    owners_.resize(made, nullptr), lastDrawn_.resize(made, 0), halved_.resize(made, false);
                owners_[made - 1] = &t;
                t.backendId = made;
            }
            last = &t;
            lastHandle = t.backendId;
            lastDrawn_[lastHandle - 1] = frame_;
        }
        batch.handle = lastHandle;
        if (!halved_[lastHandle - 1]) halveIfDrawnSmaller(batch);
        // The backend keeps its own copies (halvings made from the same decoding); a picture file
        // decodes again if another backend asks.
        t.releasePixels();
    }
}

void Renderer::halveIfDrawnSmaller(const Batch& batch) {
    const Texture& t = *batch.texture;
    const int levels = pictureLevels(t.width(), t.height());
    if (levels < 2) return;
    const auto vertices = list_.vertices();
    for (std::uint32_t v = batch.firstVertex; v < batch.firstVertex + batch.vertexCount; v += 4) {
        if (pictureLevelFor(&vertices[v], t.width(), t.height(), levels) == 0) continue;
        const auto pixels = t.pixels();
        backend_.addHalvings(batch.handle, t.width(), t.height(), pixels.data());
        halved_[batch.handle - 1] = true;
        return;
    }
}

}  // namespace ck
