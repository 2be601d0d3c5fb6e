// Touch ids for the browser's fingers: the lowest free id from 1, kept until the finger lifts.
#include "platform/web/TouchIds.hpp"

#include <algorithm>

namespace ck::web {

int TouchIds::find(long finger) const {
    for (const Finger& f : fingers_)
        if (f.finger == finger) return f.id;
    return -1;
}

int TouchIds::begin(long finger) {
    if (int id = find(finger); id >= 0) return id;
    int id = kMouseTouch + 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back({finger, id});
    return id;
}

int TouchIds::end(long finger) {
    const int id = find(finger);
    std::erase_if(fingers_, [finger](const Finger& f) { return f.finger == finger; });
    return id;
}

}  // namespace ck::web
