// The splash on the shell's start-up frame: 375 frames, then the title screen.
#pragma once

#include "runtime/clip.h"

namespace shell {

class Symbol1copy173_1 : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace shell
