// The WebGL context and the shared GL backend on it: the GL functions are the
// browser's own, called straight, not looked up. When a lost context (the phone's
// GPU reset, the tab put away) comes back, the host asks for the program, buffers
// and pages to be made anew, and the pictures are uploaded again.
#include "platform/web/WebGlBackend.hpp"

#include <GLES2/gl2.h>

namespace ck::web {

namespace {

gl::GlApi webGl() {
    gl::GlApi api;
#define CK_GL_DIRECT(name) api.name = &::gl##name;
    CK_GL_FUNCTIONS(CK_GL_DIRECT)
#undef CK_GL_DIRECT
    return api;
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
    emscripten_webgl_make_context_current(context_);
    gl_ = std::make_unique<gl::GlBackend>(webGl(), [this] { return outputSize(); });
}

bool WebGlBackend::restore() {
    if (!context_) return false;
    emscripten_webgl_make_context_current(context_);
    return ready();
}

WebGlBackend::~WebGlBackend() {
    if (!context_) return;
    emscripten_webgl_make_context_current(context_);
    gl_.reset();
    emscripten_webgl_destroy_context(context_);
}

Size WebGlBackend::outputSize() {
    int w = 0, h = 0;
    if (emscripten_get_canvas_element_size(canvas_.c_str(), &w, &h) != EMSCRIPTEN_RESULT_SUCCESS) return {};
    return {float(w), float(h)};
}

std::uint32_t WebGlBackend::createTexture(int width, int height, const std::uint8_t* rgba) {
    return gl_ ? gl_->createTexture(width, height, rgba) : 1;
}

std::string WebGlBackend::textureProblem() const { return gl_ ? gl_->textureProblem() : ""; }

void WebGlBackend::addHalvings(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) {
    if (gl_) gl_->addHalvings(handle, width, height, rgba);
}

void WebGlBackend::destroyTexture(std::uint32_t handle) {
    if (gl_) gl_->destroyTexture(handle);
}

void WebGlBackend::updateTexture(std::uint32_t handle, int width, int height, const std::uint8_t* rgba) {
    if (gl_) gl_->updateTexture(handle, width, height, rgba);
}

void WebGlBackend::dropTextures() {
    if (gl_) gl_->dropTextures();
}

void WebGlBackend::submit(const DrawList& list) {
    if (gl_) gl_->submit(list);
}

bool WebGlBackend::readPixels(Image& out) { return gl_ && gl_->readPixels(out); }

}  // namespace ck::web
