// A pass-through marker: its first frame switches input off for it and all it holds, so the
// pointer reaches what lies beneath (the exit door's lock frame).
#pragma once

#include "runtime/clip.h"

namespace game4 {

class quor440_376 : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace game4
