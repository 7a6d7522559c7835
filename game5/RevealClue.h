// The reveal clue of room main, lying on the room picture outside the room controller: a
// cover `cc` that a click lifts to show the clue picture (frame 2), unless a close-up is open
// or opening. No flag remembers it: the clip is created anew, covered, each time the view
// is shown.
#pragma once

#include "runtime/clip.h"

namespace game5 {

class darf_154 : public rt::Clip {
public:
    void frameScript(int frame) override;
    void on_clues();
};

}  // namespace game5
