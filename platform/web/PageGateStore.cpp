// The record goes to window.localStorage; every refusal of the browser's is caught
// here, so storage that is off or full never stops the game.
#include "platform/web/PageGateStore.hpp"

#include <emscripten/emscripten.h>

#include <cstdlib>

// The entry as a string the caller frees, or null.
EM_JS(char*, jsReadGateRecord, (const char* key), {
    try {
        var kept = window.localStorage.getItem(UTF8ToString(key));
        if (kept == null) return 0;
        var size = lengthBytesUTF8(kept) + 1;
        var out = _malloc(size);
        stringToUTF8(kept, out, size);
        return out;
    } catch (e) {
        return 0;
    }
});
EM_JS(void, jsWriteGateRecord, (const char* key, const char* record), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(record));
    } catch (e) {}
});

namespace ck::web {

std::string PageGateStore::read() {
    char* kept = jsReadGateRecord(kGateStorageKey);
    if (!kept) return {};
    std::string text(kept);
    std::free(kept);
    return text;
}

void PageGateStore::write(const std::string& record) { jsWriteGateRecord(kGateStorageKey, record.c_str()); }

}  // namespace ck::web
