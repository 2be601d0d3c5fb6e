// The GL render backend of the desktop window, the phone and the web page:
// OpenGL ES 2 / WebGL 1 through a function table. Pictures are packed into a
// few atlas pages as they are first drawn, so a whole frame is a few draws.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/DrawList.hpp"
#include "engine/RenderBackend.hpp"
#include "platform/gl/AtlasPacker.hpp"
#include "platform/gl/GlApi.hpp"
#include "engine/Trim.hpp"

namespace ck::gl {

// How a page's texels are laid out: the format GL keeps (`inside`) and the one it is given.
struct PageFormat {
    GLenum inside = GL_RGBA, given = GL_RGBA;
};

class GlBackend : public RenderBackend {
public:
    // Draws in the context current now, through `api`; `drawableSize` is the output's size in pixels.
    GlBackend(const GlApi& api, std::function<Size()> drawableSize);
    ~GlBackend() override;
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    bool ready() const { return tinted_.id != 0; }
    // Why the backend is not ready.
    const std::string& problem() const { return problem_; }
    std::string textureProblem() const override { return textureProblem_; }

    Size outputSize() override;
    std::uint32_t createTexture(int width, int height, const std::uint8_t* rgba) override;
    // Each halving is packed like a picture of its own; a quad drawn much smaller is drawn from one.
    void addHalvings(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) override;
    // A page whose pictures have all gone is let go (its place in the list is used again).
    void destroyTexture(std::uint32_t handle) override;
    void updateTexture(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) override;
    // After a lost context: the program, the buffers and the pages are made anew, every texture forgotten.
    void dropTextures() override;
    void submit(const DrawList& list) override;
    // The picture drawn so far this frame, rows from the top.
    bool readPixels(Image& out) override;

    // What the last frame took: draw calls, and the atlas pages that exist.
    int lastDrawCalls() const { return drawCalls_; }
    std::size_t pageCount() const;
    // Textures made since the backend started, each picture counted once.
    std::size_t texturesMade() const { return made_; }

private:
    // A texture of pictures; a picture too big for a shared page gets one of its own.
    struct Page {
        GLuint texture = 0;
        int width = 0, height = 0;
        AtlasPacker packer;
        GLint filter = 0;  // the filter set on it now
        int pictures = 0;  // placed on it and not let go; none: the page is gone (texture 0)
    };
    // Where a picture is: its page (none when it could not be made or shows nothing) and where on
    // the page its visible area is; only that area is kept.
    struct Slot {
        std::uint32_t page = kNoPage;
        int width = 0, height = 0;             // the whole picture's
        TexelRect area;                        // what is kept of it
        PageRect rect;                         // where that is on the page
        float u0 = 0, v0 = 0, du = 0, dv = 0;  // the picture's 0..1 mapped onto the page
    };
    // A run of quads drawn with one call: same page, blend mode, filter and shader.
    struct Run {
        std::uint32_t page;
        BlendMode blend;
        bool sharp, tinted;
        std::uint32_t firstQuad, quads;
    };
    struct Program {
        GLuint id = 0;
        GLint toClip = -1;
    };
    static constexpr std::uint32_t kNoPage = ~0u;

    void makeObjects();
    void releaseObjects();
    bool compileProgram(Program& out, const char* fragment);
    std::uint32_t pageFor(int paddedWidth, int paddedHeight, PageRect& at);
    // Finds room for the picture's visible area and uploads it.
    Slot place(int width, int height, const std::uint8_t* rgba);
    void upload(const Slot& slot, const std::uint8_t* rgba);
    // The slot's picture is no longer drawn; its page goes with its last picture.
    void release(const Slot& slot);
    void collectRuns(const DrawList& list);
    void drawRuns();

    GlApi gl_;
    std::function<Size()> drawableSize_;
    std::string problem_;
    std::string textureProblem_;  // why the last texture that failed could not be made
    Program plain_, tinted_;      // the picture as it is, and tinted by the vertex colours
    GLuint vertexBuffer_ = 0, indexBuffer_ = 0;
    int pageSide_ = 0;
    PageFormat pageFormat_;
    std::vector<Page> pages_;
    std::vector<std::vector<Slot>> pictures_;  // handle h is at h - 1: the picture, then its halvings
    // Per frame, kept for their storage.
    std::vector<Vertex> staged_;
    std::vector<Run> runs_;
    std::vector<std::uint8_t> padded_;
    std::size_t bufferBytes_ = 0;
    int drawCalls_ = 0;
    std::size_t made_ = 0;
};

}  // namespace ck::gl
