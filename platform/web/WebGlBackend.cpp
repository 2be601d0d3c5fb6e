// The WebGL context and the shared GL backend on it: the GL functions are the
// browser's own, called straight, not looked up. A lost context (the phone's
// GPU reset, the tab put away) draws nothing until the browser gives it back;
// then the program, buffers and pages are made anew and the pictures uploaded again.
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
    // Handled (default prevented), so the browser restores the context when it can.
    emscripten_set_webglcontextlost_callback(canvas_.c_str(), this, EM_TRUE, &WebGlBackend::contextLost);
    emscripten_set_webglcontextrestored_callback(canvas_.c_str(), this, EM_TRUE, &WebGlBackend::contextRestored);
}

EM_BOOL WebGlBackend::contextLost(int, const void*, void* backend) {
    static_cast<WebGlBackend*>(backend)->lost_ = true;
    return EM_TRUE;
}

EM_BOOL WebGlBackend::contextRestored(int, const void*, void* backend) {
    auto* self = static_cast<WebGlBackend*>(backend);
    self->lost_ = false;
    self->restored_ = true;
    return EM_TRUE;
}

bool WebGlBackend::takeRestored() {
    const bool restored = restored_;
    restored_ = false;
    return restored;
}

WebGlBackend::~WebGlBackend() {
    if (!context_) return;
    emscripten_set_webglcontextlost_callback(canvas_.c_str(), nullptr, EM_TRUE, nullptr);
    emscripten_set_webglcontextrestored_callback(canvas_.c_str(), nullptr, EM_TRUE, nullptr);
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
    if (gl_ && !lost_) gl_->submit(list);
}

bool WebGlBackend::readPixels(Image& out) { return gl_ && gl_->readPixels(out); }

}  // namespace ck::web
