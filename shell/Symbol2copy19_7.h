// The ad-break animation ins: 100 frames over the whole app with its input off; a ready interstitial shows at frame 94.
#pragma once

#include "runtime/clip.h"

namespace shell {

class Symbol2copy19_7 : public rt::Clip {
public:
    static constexpr int kAdvertFrame = 94, kLastFrame = 100;
    // The break can be frozen while it plays between these frames (not on the frame that
    // starts it, nor in its closing frames).
    static constexpr int kFreezableFrom = 2, kFreezableTo = 88;
    void frameScript(int frame) override;
};

}  // namespace shell
