// A tile of a swap puzzle (m1, m2, ...): its face is its current frame. It carries its own
// number, its home position and the face it showed when the current swap began; the puzzle
// sets them.
#pragma once

#include "runtime/clip.h"

namespace tpl {

class SwapTile : public rt::Clip {
public:
    SwapTile();
    int num = 0;
    double dx = 0, dy = 0;
    int fm = 0;
};

}  // namespace tpl
