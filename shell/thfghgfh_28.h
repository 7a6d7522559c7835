// The loading animation: a 1000 ms wait, then frames 2 to 220; it halts at 201 while the app is in the background and shows a ready interstitial at 204 unless the network is lost or the app is in the background; at its end the holder creates the game.
#pragma once

#include "runtime/clip.h"

namespace shell {

class thfghgfh_28 : public rt::Clip {
public:
    static constexpr int kWaitMs = 1000;
    static constexpr int kHoldFrame = 201, kAdvertFrame = 204, kLastFrame = 220;
    // From here on the animation may stand held (at kHoldFrame): a resume plays it on.
    static constexpr int kResumeFrom = 200;
    void frameScript(int frame) override;
};

}  // namespace shell
