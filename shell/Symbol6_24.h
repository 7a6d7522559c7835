// The loading holder red2: idle (1), a resting progress bar (2), creation of the chosen game (3, where it stays while the game runs), the loading animation (4).
#pragma once

#include "runtime/clip.h"

namespace shell {

class Symbol6_24 : public rt::Clip {
public:
    static constexpr int kIdle = 1, kResting = 2, kCreating = 3, kLoading = 4;
    void frameScript(int frame) override;
};

}  // namespace shell
