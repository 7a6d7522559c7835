// The sound panel mute_bg: music and effects switches, a rate button and a close button; it slides in over the game from above the screen.
#pragma once

#include "runtime/clip.h"

namespace shell {

class Symbol199copy3_29 : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace shell
