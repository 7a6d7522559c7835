// The select screen lmc: the five select buttons m1 to m5 (frame 1), and the closing frame shown after the fifth game, which keeps the buttons so the pack can be played again (frame 2).
#pragma once

#include "runtime/clip.h"

namespace shell {

class Symbol6_16 : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace shell
