// The stage family: a clip that goes through stages, each waiting on a frame or label for a
// tap on its tap area (a child, or the clip itself), optionally with an item selected in the
// bar of a select-then-tap game (or a piece of a counted item), with further flags required.
// A use sets the stage's flag (and others), may deselect the bar first, may use up the
// selected item at once, and sends the clip (or one of its children) on to its next frame or
// label, stopping there or playing on. Entering a stage's frame with its flag already set
// passes it: the clip goes straight to where the stage's use led.
//
// One tap is taken by one stage at most: of the stages of the tapped area, the first whose
// state the clip shows and whose flag is clear, and whose conditions hold. Used areas are
// unhooked unless the stage keeps them armed (a target that takes two tools in turn, or one
// hit after another). A tap without the right item selected does nothing and leaves the
// selection as it is.
//
// The frames around the stages (input off and on during an animation, an item used up on its
// first frame, a clue flag set on its last, rewards) are the member's FlagClipDesc.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "template/families/FlagClip.h"

namespace tpl {

struct Stage {
    ClipState at;                        // the frame or label where the stage waits
    std::string area;                    // path of the tap area from the clip ("" the clip itself)
    rt::Event event = rt::Event::Click;  // what the area answers (a tap, or a press)
    int item = 0;                        // the item that must be selected (0: none needed)
    bool piece = false;                  // a counted item: one piece is used (one less in hand)
    bool consumes = false;               // the selected item is used up at the tap
    std::vector<std::string> needs;      // flags that must all be set too
    std::string flag;                    // set by the use; a stage whose flag is set is passed
    std::vector<std::string> alsoSets;   // further flags set by the use
    bool deselects = false;              // the tap deselects every bar icon first
    ClipState next;                      // where the use sends the clip
    bool plays = false;                  // plays on from there (else stops there)
    std::string moves;                   // path of the clip that goes there ("" this clip)
    std::optional<ClipState> passed;     // entering `at` with the flag set goes here; none: `next` shown
    bool keepsArmed = false;             // the area stays hooked after a use
    GameAction onUse;                  // after the flags, before the move
};

// A stage waiting on `at` for a tap on `area`, with `item` selected (0: none), that sets
// `flag` and shows `next` (plays from it when `plays`); the other settings keep their defaults.
Stage stageAt(ClipState at, std::string area, int item, std::string flag, ClipState next, bool plays = false);

struct StageClipDesc {
    FlagClipDesc clip;
    std::vector<Stage> stages;
};

class StageClip : public FlagClip {
public:
    explicit StageClip(std::shared_ptr<const StageClipDesc> desc);

    // Arms the areas of the stages waiting on `frame`, or passes a stage already done.
    void armStages(int frame);
    // A tap on `area`: the first stage of it that can take the tap takes it.
    void areaTapped(const std::string& area, rt::Event event);
    // Tries one stage: its conditions, then the use. False when a condition fails.
    bool use(const Stage& stage);

    const StageClipDesc& stages() const { return *stages_; }

protected:
    void unrestored() override { armStages(1); }
    void entered(int frame) override { armStages(frame); }

private:
    int frameOfState(const ClipState& s) const;
    std::shared_ptr<const StageClipDesc> stages_;
};

}  // namespace tpl
