// The escape door `drs` of close-up "f32": the game's frame script plays it from frame 2 (the
// opening, input still off from the solved oval puzzle); on its last frame it switches input
// on, runs the game's clean-up, stops the advert timer and, 1000 ms later, sends the game to
// its final page, provided the game still stands on "f32".
#pragma once

#include "runtime/clip.h"

namespace game1 {

class plimgbfm_44 : public rt::Clip {
public:
    void frameScript(int frame) override;

    static constexpr int kLastFrame = 19;
    static constexpr int kFinalDelayMs = 1000;
};

}  // namespace game1
