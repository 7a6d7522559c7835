// A rotor of the ball-path puzzle (r1 the centre rotor, r2 the outer one): four resting
// positions "a1" (frame 1), "a2" (10), "a3" (20) and "a4" (30), and four quarter turns from
// "b1" (2), "b2" (11), "b3" (21) and "b4" (31), each with input off from its first frame and
// on again at its end; the last turn comes back to frame 1. At each rest it tells its
// content (quor550_252, MoveFunDone).
#pragma once

#include "runtime/clip.h"

namespace game4 {

class quor557_269 : public rt::Clip {
public:
    quor557_269();
    void frameScript(int frame) override;

    int num = 0;    // 1 the centre rotor, 2 the outer one
    int Count = 0;  // quarter turns played since the rotor was armed (1 to 4)

    static constexpr int kFrames = 40;
};

}  // namespace game4
