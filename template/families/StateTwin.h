// The state twin family: an input-free copy, in a room view, of a close-up's clip. Frame 1
// restores the most advanced state from the game's flags; the landing frame's script hides
// rewards already taken (the others stay visible without a handler), and may set a clue flag
// again, switch input on or set children's frames. A twin is never played, so the mirrored
// animation's other frames never run. All of it is the member's FlagClipDesc; a twin that
// offers its rewards is built as live.
#pragma once

#include <memory>

#include "template/families/FlagClip.h"

namespace tpl {

class StateTwin : public FlagClip {
public:
    explicit StateTwin(std::shared_ptr<const FlagClipDesc> desc, bool offersRewards = false);
};

}  // namespace tpl
