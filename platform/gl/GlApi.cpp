// Filling the function table through a context's own lookup.
#include "platform/gl/GlApi.hpp"

namespace ck::gl {

// On failure the table stays partly filled: entries listed before the missing one are set, and
// `problem` is written only then.
bool loadGlApi(GlApi& api, ProcLookup lookup, std::string& problem) {
// Adjacent literals join, so Clear is looked up as "glClear"; the return inside leaves loadGlApi
// itself at the first null.
#define CK_GL_LOAD(name)                                                 \
    api.name = reinterpret_cast<decltype(api.name)>(lookup("gl" #name)); \
    if (!api.name) {                                                     \
        problem = "the graphics driver has no gl" #name;                 \
        return false;                                                    \
    }
    CK_GL_FUNCTIONS(CK_GL_LOAD)
#undef CK_GL_LOAD
    return true;
}

}  // namespace ck::gl
