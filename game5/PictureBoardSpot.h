// The picture board spot of room main: its room look shows the pieces placed so far (the
// slots listed in PieceArr), or, with all twelve placed, the completed board ("a2"), whose
// box picture goes once the box is taken; its close-up holds the picture board Symbol57_92.
#pragma once

#include "runtime/clip.h"

namespace game5 {

class wdrfawg_62 : public rt::Clip {
public:
    void frameScript(int frame) override;
};

}  // namespace game5
