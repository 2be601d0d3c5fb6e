// The web page's render backend: a WebGL 1 context (what every phone browser
// has) on the page's canvas, drawn in by the shared GL backend.
#pragma once

#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "engine/RenderBackend.hpp"
#include "platform/gl/GlBackend.hpp"

namespace ck::web {

class WebGlBackend : public RenderBackend {
public:
    // Opens a WebGL context on the canvas found by the CSS selector; check ready() afterwards.
    explicit WebGlBackend(std::string canvasSelector);
    ~WebGlBackend() override;
    WebGlBackend(const WebGlBackend&) = delete;
    WebGlBackend& operator=(const WebGlBackend&) = delete;

    bool ready() const { return gl_ && gl_->ready(); }
    // Why the backend is not ready.
    const std::string& problem() const { return gl_ && !gl_->ready() ? gl_->problem() : problem_; }

    // After the browser gave a lost context back, before the renderer rebuilds its textures (which
    // makes the program, buffers and pages again): the context made current. False if there is none.
    bool restore();

    Size outputSize() override;
    std::uint32_t createTexture(int width, int height, const std::uint8_t* rgba) override;
    std::string textureProblem() const override;
    void addHalvings(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) override;
    void destroyTexture(std::uint32_t handle) override;
    void updateTexture(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) override;
    void dropTextures() override;
    void submit(const DrawList& list) override;
    bool readPixels(Image& out) override;

private:
    std::string canvas_;
    std::string problem_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    std::unique_ptr<gl::GlBackend> gl_;
};

}  // namespace ck::web
