// How the game's process asks for memory: pictures are decoded into buffers of
// megabytes that live for one scene, so each comes straight from the system and
// goes back to it when freed, instead of staying resident in the heap.
#pragma once

#include <malloc.h>

namespace ck {

// Buffers from this size on are mapped on their own (glibc would otherwise raise the bound as big buffers are freed).
constexpr int kOwnMappingBytes = 256 * 1024;

inline void returnLargeBuffersWhenFreed() { mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes); }

}  // namespace ck
