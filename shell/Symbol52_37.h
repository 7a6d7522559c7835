// The home confirmation HomeMc: yes (hmeyes_Btn) leaves the game, no (hmeno_Btn) goes back to it.
#pragma once

#include "runtime/clip.h"

namespace shell {

class Symbol52_37 : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace shell
