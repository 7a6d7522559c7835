// An input-blocking animation: still on frame 1, where neither it nor its children take input,
// so taps pass to what lies below. Played from frame 2 it would switch the game's input off
// there and on again at frame 21, stopping at 22; nothing in the game plays it.
#pragma once

#include "runtime/clip.h"

namespace game5 {

class darf_182 : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace game5
