// The game's touch ids for the browser's pointers: the mouse is touch 0 while a
// button is held, and each finger gets the lowest free id from 1 on, as on the desktop.
#pragma once

#include <vector>

namespace ck::web {

constexpr int kMouseTouch = 0;

class TouchIds {
public:
    // The id of the finger the browser calls `finger`, given a new one if it has none yet.
    int begin(long finger);
    // The id of a finger already down, or -1.
    int find(long finger) const;
    // Forgets a finger that was lifted; returns its id, or -1.
    int end(long finger);

private:
    struct Finger {
        long finger;
        int id;
    };
    std::vector<Finger> fingers_;
};

}  // namespace ck::web
