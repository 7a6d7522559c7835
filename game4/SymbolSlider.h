// The symbol slide's piece (dd, inside the slide r1): frame 1 at rest; a push plays it from
// frame 2 to frame 11 ("a3"), where it stops and, while the puzzle is unsolved, has the
// puzzle (quor514_304) test the symbol the slide shows.
#pragma once

#include "runtime/clip.h"

namespace game4 {

class quor832_331 : public rt::Clip {
public:
    void frameScript(int frame) override;
    static constexpr int kFrames = 11;
};

}  // namespace game4
