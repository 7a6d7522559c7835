// A second ad-break animation (122 frames) that loads an interstitial showing itself once loaded; registered for completeness, placed by no frame.
#pragma once

#include "runtime/clip.h"

namespace shell {

class Symbol69copy_5 : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace shell
