// The privacy button: a clip that is its own button; a press opens the privacy page.
#pragma once

#include "runtime/clip.h"

namespace shell {

class Symbol51_12 : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace shell
