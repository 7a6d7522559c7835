// The exit door's key slot: frame 1 empty (or, once the key is in, its look "a3"); played from
// "a2" the key goes in: input off and key 2 used up on frame 2, which also records the key as
// in (so a save during the animation keeps it), input on at frame 9, and on frame 10 the
// escape starts unless it has already.
#pragma once

#include "runtime/clip.h"

namespace game4 {

class quor585_378 : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace game4
