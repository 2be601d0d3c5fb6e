// The OpenGL ES 2 functions the GL backend draws with, as one table: filled by
// a loader on the desktop (an ES 2 context, or desktop GL 2.1, which has them
// all) and straight from the browser's WebGL 1 on the page.
#pragma once

#include <GLES2/gl2.h>

#include <string>

// Every function the backend calls, without its "gl" prefix (laid out by hand).
// clang-format off
#define CK_GL_FUNCTIONS(X)                                                                                        \
    X(ActiveTexture) X(AttachShader) X(BindAttribLocation) X(BindBuffer) X(BindTexture) X(BlendFunc)               \
    X(BlendFuncSeparate) X(BufferData) X(BufferSubData) X(Clear) X(ClearColor) X(CompileShader) X(CreateProgram)   \
    X(CreateShader) X(DeleteBuffers) X(DeleteProgram) X(DeleteShader) X(DeleteTextures) X(Disable)                 \
    X(DrawElements) X(Enable) X(EnableVertexAttribArray) X(GenBuffers) X(GenTextures) X(GetError) X(GetIntegerv)   \
    X(GetProgramInfoLog) X(GetProgramiv) X(GetShaderInfoLog) X(GetShaderiv) X(GetString) X(GetUniformLocation)    \
    X(LinkProgram) X(PixelStorei) X(ReadPixels) X(ShaderSource) X(TexImage2D) X(TexParameteri) X(TexSubImage2D)   \
    X(Uniform1i) X(Uniform2f) X(UseProgram) X(VertexAttribPointer) X(Viewport)
// clang-format on

namespace ck::gl {

struct GlApi {
#define CK_GL_MEMBER(name) decltype(&::gl##name) name = nullptr;
    CK_GL_FUNCTIONS(CK_GL_MEMBER)
#undef CK_GL_MEMBER
};

// Looks every function up by its full name ("glDrawElements"); false, naming the first
// one missing in `problem`, when the context lacks one.
using ProcLookup = void* (*)(const char* name);
bool loadGlApi(GlApi& api, ProcLookup lookup, std::string& problem);

}  // namespace ck::gl
