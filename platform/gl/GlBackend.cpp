// Drawing a frame with GL: every quad trimmed to its picture's coloured part and
// its texture coordinates mapped onto the atlas page (of the picture, or of the
// halving a much smaller quad is drawn from) while the vertices are copied into
// one stream buffer (orphaned each frame), then indexed draws per run of page,
// blend mode, filter and shader. Pictures are kept with premultiplied alpha, so a
// scaled edge blends into what is under it without a light fringe.
#include "platform/gl/GlBackend.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <string_view>

#include "engine/PictureLevels.hpp"

namespace ck::gl {

namespace {

// Shared pages are this big, or the most the driver allows if that is less.
constexpr int kPageSide = 2048;
// Each picture is framed by one texel of its own edge, so filtering never reaches a neighbour.
constexpr int kGutter = 1;
// The most quads the static indices reach from one attribute base with 16-bit indices (four vertices each).
constexpr std::uint32_t kQuadsPerDraw = 65536 / 4;
// The most quads one call draws: Mesa's software rasterisers take a call in pieces of at most 1,024
// indices and make a quad one rectangle (far cheaper than two triangles) only inside a piece cut
// at a quad's end, so a call stays whole quads under that.
constexpr std::uint32_t kQuadsPerCall = 1024 / 6;
// GL_BGRA_EXT (ES, with EXT_texture_format_BGRA8888) and GL_BGRA (desktop) are the same value.
constexpr GLenum kBgra = 0x80E1;
// The stream buffer grows by this much more than a frame needs, so it is not remade every frame.
constexpr double kBufferGrowth = 1.5;
constexpr GLuint kPosition = 0, kUv = 1, kColor = 2;

// Positions arrive in output pixels (origin top left); colours straight, made premultiplied here.
// Without a version line the same source is GLSL ES 1.00 and desktop GLSL 1.10.
constexpr const char* kVertexShader = R"(
attribute vec2 pos;
attribute vec2 uv;
attribute vec4 color;
uniform vec2 toClip;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  vUv = uv;
  vColor = vec4(color.rgb * color.a, color.a);
  gl_Position = vec4(pos * toClip + vec2(-1.0, 1.0), 0.0, 1.0);
}
)";

// Texture coordinates on a 2048-texel page need more than mediump's ten bits where the GPU has them.
// The sampler too: a narrowed texture read keeps a software rasteriser off its fast path.
constexpr const char* kPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#elif defined(GL_ES)
precision mediump float;
#endif
)";
// Most quads are drawn in plain white; the picture alone is cheaper to shade than the picture tinted.
constexpr const char* kPlainFragment = R"(
uniform sampler2D picture;
varying vec2 vUv;
void main() { gl_FragColor = texture2D(picture, vUv); }
)";
constexpr const char* kTintedFragment = R"(
uniform sampler2D picture;
varying vec2 vUv;
varying vec4 vColor;
void main() { gl_FragColor = texture2D(picture, vUv) * vColor; }
)";

// The two triangles of every quad (0 1 3, 1 2 3), as the draw list lays them out.
std::vector<GLushort> quadIndexPattern() {
    std::vector<GLushort> indices;
    indices.reserve(kQuadsPerDraw * 6);
    for (std::uint32_t q = 0; q < kQuadsPerDraw; ++q)
        for (std::uint32_t i : {0u, 1u, 3u, 1u, 2u, 3u}) indices.push_back(GLushort(q * 4 + i));
    return indices;
}

std::uint8_t premultiplied(std::uint8_t c, std::uint8_t a) { return std::uint8_t((c * a + 127) / 255); }

// Pages in the driver's own byte order where GL takes it (desktop GL always, ES with the extension, WebGL
// never): software rasterisers sample only that order on their fast path. ES names the order inside too.
PageFormat pageFormatOf(const GlApi& gl) {
    const auto* version = reinterpret_cast<const char*>(gl.GetString(GL_VERSION));
    const auto* extensions = reinterpret_cast<const char*>(gl.GetString(GL_EXTENSIONS));
    if (!version) return {};
    if (std::string_view(version).substr(0, 9) != "OpenGL ES") return {GL_RGBA, kBgra};
    if (extensions && std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos)
        return {kBgra, kBgra};
    return {};
}

}  // namespace

GlBackend::GlBackend(const GlApi& api, std::function<Size()> drawableSize)
    : gl_(api), drawableSize_(std::move(drawableSize)) {
    makeObjects();
}

GlBackend::~GlBackend() { releaseObjects(); }

void GlBackend::makeObjects() {
    if (!compileProgram(plain_, kPlainFragment) || !compileProgram(tinted_, kTintedFragment)) {
        releaseObjects();
        return;
    }
    GLint most = 0;
    gl_.GetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    pageSide_ = std::min(kPageSide, std::max(most, 64));
    pageFormat_ = pageFormatOf(gl_);

    gl_.GenBuffers(1, &vertexBuffer_);
    gl_.GenBuffers(1, &indexBuffer_);
    const std::vector<GLushort> indices = quadIndexPattern();
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                   GL_STATIC_DRAW);
    bufferBytes_ = 0;
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.Enable(GL_BLEND);
}

void GlBackend::releaseObjects() {
    for (const Page& p : pages_)
        if (p.texture) gl_.DeleteTextures(1, &p.texture);
    pages_.clear();
    pictures_.clear();
    if (vertexBuffer_) gl_.DeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) gl_.DeleteBuffers(1, &indexBuffer_);
    for (Program* p : {&plain_, &tinted_})
        if (p->id) gl_.DeleteProgram(p->id), p->id = 0;
    vertexBuffer_ = indexBuffer_ = 0;
}

void GlBackend::dropTextures() {
    releaseObjects();
    makeObjects();
}

bool GlBackend::compileProgram(Program& out, const char* fragment) {
    auto compile = [&](GLenum kind, std::initializer_list<const char*> parts) -> GLuint {
        GLuint shader = gl_.CreateShader(kind);
        const std::vector<const char*> sources(parts);
        gl_.ShaderSource(shader, GLsizei(sources.size()), sources.data(), nullptr);
        gl_.CompileShader(shader);
        GLint ok = GL_FALSE;
        gl_.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (ok) return shader;
        char log[512] = {};
        gl_.GetShaderInfoLog(shader, sizeof log, nullptr, log);
        problem_ = std::string("shader does not compile: ") + log;
        gl_.DeleteShader(shader);
        return 0;
    };
    GLuint vs = compile(GL_VERTEX_SHADER, {kVertexShader});
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, {kPrecision, fragment}) : 0;
    if (!fs) {
        if (vs) gl_.DeleteShader(vs);
        return false;
    }
    GLuint program = gl_.CreateProgram();
    gl_.AttachShader(program, vs);
    gl_.AttachShader(program, fs);
    gl_.BindAttribLocation(program, kPosition, "pos");
    gl_.BindAttribLocation(program, kUv, "uv");
    gl_.BindAttribLocation(program, kColor, "color");
    gl_.LinkProgram(program);
    gl_.DeleteShader(vs);
    gl_.DeleteShader(fs);
    GLint ok = GL_FALSE;
    gl_.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        gl_.GetProgramInfoLog(program, sizeof log, nullptr, log);
        problem_ = std::string("shader program does not link: ") + log;
        gl_.DeleteProgram(program);
        return false;
    }
    out.id = program;
    out.toClip = gl_.GetUniformLocation(program, "toClip");
    gl_.UseProgram(program);
    gl_.Uniform1i(gl_.GetUniformLocation(program, "picture"), 0);
    return true;
}

Size GlBackend::outputSize() { return drawableSize_(); }

std::uint32_t GlBackend::pageFor(int paddedWidth, int paddedHeight, PageRect& at) {
    const bool shared = paddedWidth <= pageSide_ && paddedHeight <= pageSide_;
    if (shared)
        for (std::uint32_t i = 0; i < pages_.size(); ++i)
            if (pages_[i].texture && pages_[i].width == pageSide_ && pages_[i].height == pageSide_)
                if (auto place = pages_[i].packer.place(paddedWidth, paddedHeight)) {
                    at = *place;
                    return i;
                }
    // A new page: shared, or exactly the size of the one picture too big for that.
    const int w = shared ? pageSide_ : paddedWidth, h = shared ? pageSide_ : paddedHeight;
    GLint most = 0;
    gl_.GetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    if (w > most || h > most) {
        textureProblem_ = "larger than the graphics card's largest texture, " + std::to_string(most) + " a side";
        return kNoPage;
    }
    for (int stale = 0; stale < 8 && gl_.GetError() != GL_NO_ERROR; ++stale) {}
    Page page{0, w, h, AtlasPacker(w, h), GL_LINEAR, 0};
    gl_.GenTextures(1, &page.texture);
    gl_.BindTexture(GL_TEXTURE_2D, page.texture);
    // No mipmaps and clamped edges: pages of any size, as WebGL 1 allows them.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GLint(pageFormat_.inside), w, h, 0, pageFormat_.given, GL_UNSIGNED_BYTE, nullptr);
    if (const GLenum error = gl_.GetError(); error != GL_NO_ERROR) {
        gl_.DeleteTextures(1, &page.texture);
        textureProblem_ =
            error == GL_OUT_OF_MEMORY ? "the graphics card is out of memory" : "OpenGL error " + std::to_string(error);
        return kNoPage;
    }
    at = *page.packer.place(paddedWidth, paddedHeight);
    for (std::uint32_t i = 0; i < pages_.size(); ++i)
        if (!pages_[i].texture) {
            pages_[i] = std::move(page);
            return i;
        }
    pages_.push_back(std::move(page));
    return std::uint32_t(pages_.size() - 1);
}

void GlBackend::release(const Slot& slot) {
    if (slot.page == kNoPage) return;
    Page& page = pages_[slot.page];
    if (--page.pictures > 0) return;
    gl_.DeleteTextures(1, &page.texture);
    page.texture = 0;
}

std::size_t GlBackend::pageCount() const {
    return std::size_t(std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture != 0; }));
}

GlBackend::Slot GlBackend::place(int width, int height, const std::uint8_t* rgba) {
    Slot slot;
    slot.width = width, slot.height = height;
    if (!ready() || width <= 0 || height <= 0) return slot;
    slot.area = visibleArea(width, height, rgba);
    if (slot.area.empty()) return slot;  // nothing to draw
    PageRect padded;
    slot.page = pageFor(slot.area.width + 2 * kGutter, slot.area.height + 2 * kGutter, padded);
    if (slot.page == kNoPage) {
        textureProblem_ =
            "cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " texture: " + textureProblem_;
        return slot;
    }
    Page& page = pages_[slot.page];
    ++page.pictures;
    slot.rect = {padded.x + kGutter, padded.y + kGutter, slot.area.width, slot.area.height};
    slot.u0 = float(slot.rect.x - slot.area.x) / float(page.width);
    slot.v0 = float(slot.rect.y - slot.area.y) / float(page.height);
    slot.du = float(width) / float(page.width);
    slot.dv = float(height) / float(page.height);
    upload(slot, rgba);
    return slot;
}

std::uint32_t GlBackend::createTexture(int width, int height, const std::uint8_t* rgba) {
    if (!ready()) std::cerr << "cookaboo: cannot make a " << width << "x" << height << " texture: " << problem_ << "\n";
    textureProblem_.clear();
    const Slot slot = place(width, height, rgba);
    if (!textureProblem_.empty()) return 0;
    ++made_;
    pictures_.push_back({slot});
    return std::uint32_t(pictures_.size());
}

void GlBackend::addHalvings(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) {
    if (handle == 0 || handle > pictures_.size() || pictures_[handle - 1].size() != 1) return;
    std::vector<Slot>& levels = pictures_[handle - 1];
    forEachHalving(width, height, rgba, [&](const Image& half) {
        levels.push_back(place(half.width, half.height, half.rgba.data()));
        return true;
    });
}

void GlBackend::destroyTexture(std::uint32_t handle) {
    if (handle == 0 || handle > pictures_.size()) return;
    for (const Slot& slot : pictures_[handle - 1]) release(slot);
    pictures_[handle - 1].clear();
}

void GlBackend::updateTexture(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) {
    if (handle == 0 || handle > pictures_.size() || pictures_[handle - 1].empty()) return;
    std::vector<Slot>& levels = pictures_[handle - 1];
    Slot& slot = levels[0];
    if (slot.width != width || slot.height != height) return;
    // New pixels inside the area kept go where the old ones were; others need a new place.
    const TexelRect area = visibleArea(width, height, rgba);
    const TexelRect& kept = slot.area;
    if (slot.page != kNoPage && area.x >= kept.x && area.y >= kept.y && area.x + area.width <= kept.x + kept.width &&
        area.y + area.height <= kept.y + kept.height)
        upload(slot, rgba);
    else
        release(slot), slot = place(width, height, rgba);
    if (levels.size() > 1) {
        for (std::size_t k = 1; k < levels.size(); ++k) release(levels[k]);
        levels.resize(1);
        addHalvings(handle, width, height, rgba);
    }
}

void GlBackend::upload(const Slot& slot, const std::uint8_t* rgba) {
    // The visible area premultiplied, inside a frame that repeats its edge texels.
    const TexelRect& a = slot.area;
    const int pw = a.width + 2 * kGutter, ph = a.height + 2 * kGutter;
    padded_.resize(std::size_t(pw) * ph * 4);
    for (int y = 0; y < ph; ++y) {
        const int from = a.y + std::clamp(y - kGutter, 0, a.height - 1);
        const std::uint8_t* row = rgba + (std::size_t(from) * slot.width + a.x) * 4;
        std::uint8_t* out = &padded_[std::size_t(y) * pw * 4];
        const int red = pageFormat_.given == kBgra ? 2 : 0;
        for (int x = 0; x < pw; ++x, out += 4) {
            const std::uint8_t* in = row + std::clamp(x - kGutter, 0, a.width - 1) * 4;
            out[red] = premultiplied(in[0], in[3]);
            out[1] = premultiplied(in[1], in[3]);
            out[2 - red] = premultiplied(in[2], in[3]);
            out[3] = in[3];
        }
    }
    gl_.BindTexture(GL_TEXTURE_2D, pages_[slot.page].texture);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, slot.rect.x - kGutter, slot.rect.y - kGutter, pw, ph, pageFormat_.given,
                      GL_UNSIGNED_BYTE, padded_.data());
}

void GlBackend::submit(const DrawList& list) {
    const Size output = outputSize();
    drawCalls_ = 0;
    gl_.Viewport(0, 0, GLsizei(output.width), GLsizei(output.height));
    gl_.ClearColor(0, 0, 0, 1);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    if (!ready() || output.width <= 0 || output.height <= 0) return;
    collectRuns(list);
    if (staged_.empty()) return;

    for (const Program* p : {&plain_, &tinted_}) {
        gl_.UseProgram(p->id);
        gl_.Uniform2f(p->toClip, 2 / output.width, -2 / output.height);
    }
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const std::size_t bytes = staged_.size() * sizeof(Vertex);
    if (bytes > bufferBytes_) bufferBytes_ = std::size_t(double(bytes) * kBufferGrowth);
    // A fresh store each frame: the driver need not wait for the last frame's draws to finish with it.
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(bufferBytes_), nullptr, GL_STREAM_DRAW);
    gl_.BufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), staged_.data());
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (GLuint a : {kPosition, kUv, kColor}) gl_.EnableVertexAttribArray(a);
    gl_.ActiveTexture(GL_TEXTURE0);
    drawRuns();
}

void GlBackend::collectRuns(const DrawList& list) {
    staged_.clear();
    runs_.clear();
    const auto vertices = list.vertices();
    for (const Batch& batch : list.batches()) {
        if (batch.handle == 0 || batch.handle > pictures_.size() || pictures_[batch.handle - 1].empty()) continue;
        const std::vector<Slot>& levels = pictures_[batch.handle - 1];
        for (std::uint32_t q = 0; q + 4 <= batch.vertexCount; q += 4) {
            const Vertex* quad = &vertices[batch.firstVertex + q];
            // A picture drawn much smaller comes from the halving that still has a pixel for every pixel.
            const int level =
                levels.size() == 1 ? 0 : pictureLevelFor(quad, levels[0].width, levels[0].height, int(levels.size()));
            const Slot& slot = levels[std::size_t(level)];
            if (slot.page == kNoPage) continue;
            const TexelRect& a = slot.area;
            // Texture coordinates of a quad that does not show the whole picture stay inside what is kept.
            const float uMin = float(a.x) / float(slot.width), uMax = float(a.x + a.width) / float(slot.width);
            const float vMin = float(a.y) / float(slot.height), vMax = float(a.y + a.height) / float(slot.height);
            const bool sharp = drawnPixelForPixel(quad, slot.width, slot.height), tinted = !plainWhite(quad);
            if (runs_.empty() || runs_.back().page != slot.page || runs_.back().blend != batch.blend ||
                runs_.back().sharp != sharp || runs_.back().tinted != tinted)
                runs_.push_back({slot.page, batch.blend, sharp, tinted, std::uint32_t(staged_.size() / 4), 0});
            ++runs_.back().quads;
            const std::size_t first = staged_.size();
            staged_.resize(first + 4);
            Vertex* out = &staged_[first];
            if (showsWholePicture(quad)) {
                trimQuad(quad, slot.width, slot.height, a, out);
            } else {
                std::copy(quad, quad + 4, out);
                for (int i = 0; i < 4; ++i)
                    out[i].u = std::clamp(out[i].u, uMin, uMax), out[i].v = std::clamp(out[i].v, vMin, vMax);
            }
            for (int i = 0; i < 4; ++i) {
                out[i].u = slot.u0 + out[i].u * slot.du;
                out[i].v = slot.v0 + out[i].v * slot.dv;
            }
        }
    }
}

void GlBackend::drawRuns() {
    constexpr GLsizei kStride = sizeof(Vertex);
    // Attributes point at the vertices from quad `base` on; the static indices reach kQuadsPerDraw quads from there.
    std::uint32_t base = 0;
    bool pointed = false;
    std::uint32_t boundPage = kNoPage;
    int blend = -1, program = -1;
    for (const Run& run : runs_) {
        if (int(run.tinted) != program) {
            gl_.UseProgram(run.tinted ? tinted_.id : plain_.id);
            program = int(run.tinted);
        }
        Page& page = pages_[run.page];
        if (run.page != boundPage) gl_.BindTexture(GL_TEXTURE_2D, page.texture), boundPage = run.page;
        const GLint filter = run.sharp ? GL_NEAREST : GL_LINEAR;
        if (page.filter != filter) {
            gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            page.filter = filter;
        }
        if (int(run.blend) != blend) {
            // Premultiplied: alpha blending, and additive light that leaves the output's alpha alone.
            if (run.blend == BlendMode::Additive)
                gl_.BlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            else
                gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            blend = int(run.blend);
        }
        for (std::uint32_t done = 0; done < run.quads;) {
            const std::uint32_t first = run.firstQuad + done;
            if (!pointed || first < base || first + 1 > base + kQuadsPerDraw) {
                base = first;
                pointed = true;
                const std::size_t at = std::size_t(base) * 4 * sizeof(Vertex);
                gl_.VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride,
                                        reinterpret_cast<const void*>(at + offsetof(Vertex, x)));
                gl_.VertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, kStride,
                                        reinterpret_cast<const void*>(at + offsetof(Vertex, u)));
                gl_.VertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                                        reinterpret_cast<const void*>(at + offsetof(Vertex, color)));
            }
            const std::uint32_t count = std::min({run.quads - done, base + kQuadsPerDraw - first, kQuadsPerCall});
            gl_.DrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_SHORT,
                             reinterpret_cast<const void*>(std::size_t(first - base) * 6 * sizeof(GLushort)));
            ++drawCalls_;
            done += count;
        }
    }
}

bool GlBackend::readPixels(Image& out) {
    if (!ready()) return false;
    const Size size = outputSize();
    out.width = int(size.width);
    out.height = int(size.height);
    out.rgba.resize(std::size_t(out.width) * out.height * 4);
    if (out.rgba.empty()) return false;
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl_.ReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    // GL reads rows from the bottom; images run from the top.
    const std::size_t row = std::size_t(out.width) * 4;
    for (int y = 0; y < out.height / 2; ++y)
        std::swap_ranges(out.rgba.begin() + std::ptrdiff_t(y * row), out.rgba.begin() + std::ptrdiff_t((y + 1) * row),
                         out.rgba.begin() + std::ptrdiff_t((out.height - 1 - y) * row));
    return true;
}

}  // namespace ck::gl
