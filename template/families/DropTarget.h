// The drop target family: a close-up clip that takes no input of its own and that the game's
// drop handler tests (its frame or label, or that of a child serving as the drop zone), flags
// and plays when the right item is dropped on it. Frame 1 restores the state reached by the
// drops made so far; the frames of its animations switch input off and on, set the clue
// flags that locks need and arm the rewards it then offers. Passive targets, the tap-free
// props that step on with each drop (a scale, a bell holder) and boxes that open on a drop
// are all members, described by their FlagClipDesc.
#pragma once

#include <memory>

#include "template/families/FlagClip.h"

namespace tpl {

class DropTarget : public FlagClip {
public:
    explicit DropTarget(std::shared_ptr<const FlagClipDesc> desc);
};

}  // namespace tpl
