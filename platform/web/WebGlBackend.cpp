// WebGL 1 drawing: one vertex upload a frame, then one indexed draw for each run
// of a batch's quads drawn from one level of its picture. 16-bit indices cover 16384
// quads, so a longer run (a big particle stream) is drawn in pieces of that size;
// blending matches the SDL backend's modes.
#include "platform/web/WebGlBackend.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/DrawList.hpp"
#include "engine/PictureLevels.hpp"

namespace ck::web {

namespace {

// The most quads one draw can index with 16-bit indices (four vertices each).
constexpr std::uint32_t kQuadsPerDraw = 65536 / 4;

// Positions arrive in output pixels (origin top left); the shader maps them to clip space.
constexpr const char* kVertexShader = R"(
attribute vec2 pos;
attribute vec2 uv;
attribute vec4 color;
uniform vec2 outputSize;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  vUv = uv;
  vColor = color;
  gl_Position = vec4(pos.x / outputSize.x * 2.0 - 1.0, 1.0 - pos.y / outputSize.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 vUv;
varying vec4 vColor;
void main() { gl_FragColor = texture2D(picture, vUv) * vColor; }
)";

GLuint compileShader(GLenum kind, const char* source, std::string& problem) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    problem = std::string("shader does not compile: ") + log;
    glDeleteShader(shader);
    return 0;
}

// The two triangles of every quad (0 1 3, 1 2 3), as the draw list lays them out.
std::vector<GLushort> quadIndexPattern() {
    std::vector<GLushort> indices;
    indices.reserve(kQuadsPerDraw * 6);
    for (std::uint32_t q = 0; q < kQuadsPerDraw; ++q)
        for (std::uint32_t i : {0u, 1u, 3u, 1u, 2u, 3u}) indices.push_back(GLushort(q * 4 + i));
    return indices;
}

}  // namespace

WebGlBackend::WebGlBackend(std::string canvasSelector) : canvas_(std::move(canvasSelector)) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.majorVersion = 1;
    context_ = emscripten_webgl_create_context(canvas_.c_str(), &attributes);
    if (context_ <= 0) {
        problem_ = "this browser cannot draw with WebGL";
        context_ = 0;
        return;
    }
    setUp();
}

bool WebGlBackend::restore() {
    if (!context_) return false;
    // The old names died with the context: nothing to delete.
    textures_.clear();
    program_ = vertexBuffer_ = indexBuffer_ = 0;
    return setUp();
}

bool WebGlBackend::setUp() {
    emscripten_webgl_make_context_current(context_);
    if (!compileProgram()) return false;

    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    const std::vector<GLushort> indices = quadIndexPattern();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    return true;
}

WebGlBackend::~WebGlBackend() {
    if (!context_) return;
    emscripten_webgl_make_context_current(context_);
    for (Levels& t : textures_) glDeleteTextures(GLsizei(t.level.size()), t.level.data());
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    if (program_) glDeleteProgram(program_);
    emscripten_webgl_destroy_context(context_);
}

bool WebGlBackend::compileProgram() {
    GLuint vs = compileShader(GL_VERTEX_SHADER, kVertexShader, problem_);
    GLuint fs = vs ? compileShader(GL_FRAGMENT_SHADER, kFragmentShader, problem_) : 0;
    if (!vs || !fs) return false;
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        problem_ = "shader program does not link";
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    posAttrib_ = glGetAttribLocation(program_, "pos");
    uvAttrib_ = glGetAttribLocation(program_, "uv");
    colorAttrib_ = glGetAttribLocation(program_, "color");
    outputUniform_ = glGetUniformLocation(program_, "outputSize");
    samplerUniform_ = glGetUniformLocation(program_, "picture");
    return true;
}

Size WebGlBackend::outputSize() {
    int w = 0, h = 0;
    if (emscripten_get_canvas_element_size(canvas_.c_str(), &w, &h) != EMSCRIPTEN_RESULT_SUCCESS) return {};
    return {float(w), float(h)};
}

namespace {
GLuint makeTexture(int width, int height, const std::uint8_t* rgba) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Pictures of any size: no mipmaps and clamped edges, as WebGL 1 asks for them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return t;
}

// The picture's halvings, as our own mipmaps, after the picture itself.
void makeHalvings(std::vector<GLuint>& level, int width, int height, const std::uint8_t* rgba) {
    forEachHalving(width, height, rgba, [&](const Image& half) {
        level.push_back(makeTexture(half.width, half.height, half.rgba.data()));
        return true;
    });
}
}  // namespace

std::uint32_t WebGlBackend::createTexture(int width, int height, const std::uint8_t* rgba) {
    textures_.push_back({{makeTexture(width, height, rgba)}, width, height});
    return std::uint32_t(textures_.size());
}

void WebGlBackend::addHalvings(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) {
    if (handle == 0 || handle > textures_.size() || textures_[handle - 1].level.size() != 1) return;
    makeHalvings(textures_[handle - 1].level, width, height, rgba);
}

void WebGlBackend::destroyTexture(std::uint32_t handle) {
    if (handle == 0 || handle > textures_.size()) return;
    std::vector<GLuint>& level = textures_[handle - 1].level;
    glDeleteTextures(GLsizei(level.size()), level.data());
    level.clear();
}

void WebGlBackend::updateTexture(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) {
    if (handle == 0 || handle > textures_.size() || textures_[handle - 1].level.empty()) return;
    std::vector<GLuint>& level = textures_[handle - 1].level;
    glBindTexture(GL_TEXTURE_2D, level[0]);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (level.size() == 1) return;
    glDeleteTextures(GLsizei(level.size() - 1), level.data() + 1);
    level.resize(1);
    makeHalvings(level, width, height, rgba);
}

void WebGlBackend::submit(const DrawList& list) {
    if (!ready()) return;
    const Size output = outputSize();
    glViewport(0, 0, GLsizei(output.width), GLsizei(output.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const auto vertices = list.vertices();
    if (vertices.empty()) return;

    glUseProgram(program_);
    glUniform2f(outputUniform_, output.width, output.height);
    glUniform1i(samplerUniform_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(GLuint(posAttrib_));
    glEnableVertexAttribArray(GLuint(uvAttrib_));
    glEnableVertexAttribArray(GLuint(colorAttrib_));
    for (const Batch& batch : list.batches()) drawBatch(batch, vertices);
}

void WebGlBackend::drawBatch(const Batch& batch, std::span<const Vertex> vertices) {
    if (batch.handle == 0 || batch.handle > textures_.size() || batch.vertexCount == 0) return;
    const Levels& picture = textures_[batch.handle - 1];
    const int levels = int(picture.level.size());
    if (levels == 0) return;
    // SDL's two modes: alpha blending, and additive light that leaves the output's alpha alone.
    if (batch.blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    forEachLevelRun(vertices.data(), batch.firstVertex, batch.vertexCount, picture.width, picture.height, levels,
                    [&](int level, std::uint32_t start, std::uint32_t count) {
                        glBindTexture(GL_TEXTURE_2D, picture.level[level]);
                        drawQuads(start, count / 4);
                    });
}

void WebGlBackend::drawQuads(std::size_t firstVertex, std::uint32_t quads) {
    constexpr GLsizei kStride = sizeof(Vertex);
    for (std::uint32_t done = 0; done < quads; done += kQuadsPerDraw) {
        const std::uint32_t count = std::min(kQuadsPerDraw, quads - done);
        const std::size_t first = (firstVertex + std::size_t(done) * 4) * sizeof(Vertex);
        glVertexAttribPointer(GLuint(posAttrib_), 2, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(first + offsetof(Vertex, x)));
        glVertexAttribPointer(GLuint(uvAttrib_), 2, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(first + offsetof(Vertex, u)));
        glVertexAttribPointer(GLuint(colorAttrib_), 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                              reinterpret_cast<const void*>(first + offsetof(Vertex, color)));
        glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

bool WebGlBackend::readPixels(Image& out) {
    if (!ready()) return false;
    const Size size = outputSize();
    out.width = int(size.width);
    out.height = int(size.height);
    out.rgba.resize(std::size_t(out.width) * out.height * 4);
    if (out.rgba.empty()) return false;
    glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    // GL reads rows from the bottom; images run from the top.
    const std::size_t row = std::size_t(out.width) * 4;
    for (int y = 0; y < out.height / 2; ++y)
        std::swap_ranges(out.rgba.begin() + std::ptrdiff_t(y * row), out.rgba.begin() + std::ptrdiff_t((y + 1) * row),
                         out.rgba.begin() + std::ptrdiff_t((out.height - 1 - y) * row));
    return true;
}

}  // namespace ck::web
