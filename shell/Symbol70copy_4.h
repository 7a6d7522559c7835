// The ad-break holder nMc: idle (1, it never takes a tap), the break "adv" (3, holding the animation ins) and "ends" (5).
#pragma once

#include "runtime/clip.h"

namespace shell {

class Symbol70copy_4 : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace shell
