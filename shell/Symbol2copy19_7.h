// The ad-break animation ins: 100 frames over the whole app with its input off; a ready interstitial shows at frame 94.
#pragma once

#include "runtime/clip.h"

namespace shell {

class Symbol2copy19_7 : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace shell
