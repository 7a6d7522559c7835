// The button holder placed in view main: its plain button `aa` has no handler (a tap on it
// does nothing); its first frame takes the button out of keyboard tab focus.
#pragma once

#include "runtime/clip.h"

namespace game4 {

class quor425_92 : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace game4
