// The WebGL render backend: the renderer's batched quads drawn on the page's
// canvas through WebGL 1 (what every phone browser has), textures kept as RGBA.
#pragma once

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <span>
#include <string>
#include <vector>

#include "engine/DrawList.hpp"
#include "engine/RenderBackend.hpp"

namespace ck::web {

class WebGlBackend : public RenderBackend {
public:
    // Opens a WebGL context on the canvas found by the CSS selector; check ready() afterwards.
    explicit WebGlBackend(std::string canvasSelector);
    ~WebGlBackend() override;
    WebGlBackend(const WebGlBackend&) = delete;
    WebGlBackend& operator=(const WebGlBackend&) = delete;

    bool ready() const { return program_ != 0; }
    // Why the backend is not ready.
    const std::string& problem() const { return problem_; }
    // After the browser gave a lost context back: the program and buffers made again and every
    // texture forgotten (the renderer sends them again). False, with a problem, if that fails.
    bool restore();

    Size outputSize() override;
    std::uint32_t createTexture(int width, int height, const std::uint8_t* rgba) override;
    void addHalvings(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) override;
    void destroyTexture(std::uint32_t handle) override;
    void updateTexture(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) override;
    void submit(const DrawList& list) override;
    bool readPixels(Image& out) override;

private:
    bool setUp();
    bool compileProgram();
    void drawBatch(const Batch& batch, std::span<const Vertex> vertices);
    // Draws `quads` quads from the vertex `first` on, with the bound texture.
    void drawQuads(std::size_t first, std::uint32_t quads);

    std::string canvas_;
    std::string problem_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    GLuint program_ = 0;
    GLuint vertexBuffer_ = 0, indexBuffer_ = 0;
    GLint posAttrib_ = -1, uvAttrib_ = -1, colorAttrib_ = -1;
    GLint outputUniform_ = -1, samplerUniform_ = -1;
    // A picture and its halvings (level k at k): WebGL 1 has no mipmaps for pictures of any size.
    struct Levels {
        std::vector<GLuint> level;
        int width = 0, height = 0;
    };
    // Handle h is at h - 1.
    std::vector<Levels> textures_;
};

}  // namespace ck::web
