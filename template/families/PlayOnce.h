// A child animation that plays once: it holds on frame 1 and, once played, stops on its last
// frame instead of starting over (a tap's knob, a handle turning off).
#pragma once

#include "runtime/clip.h"

namespace tpl {

class PlayOnce : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace tpl
