// The click-to-reveal family: a cover `w1` that one tap opens for good. Frame 1 restores the
// uncovered look when the cover flag is set, else arms the cover; the tap removes the
// handler, sets the cover flag and goes to frame 2 (a plain member stops there, an animated
// one plays on to its last frame). What the uncovered look offers (a reward to pick up, a
// clue flag set by the last frame, input off and on during an animation) is the member's
// FlagClipDesc.
#pragma once

#include <memory>
#include <string>

#include "template/families/FlagClip.h"

namespace tpl {

struct ClickRevealDesc {
    FlagClipDesc clip;
    std::string cover = "w1";
    std::string coverFlag;  // "" when the opened cover is not remembered
    bool animated = false;  // the tap plays on from frame 2
};

// A member whose uncovered look is frame `last`, restored from the cover flag; `lastScript`
// runs there (stop is added). Animated members switch input off on frame 2 and on at `onAt`.
ClickRevealDesc clickReveal(std::string coverFlag, int last, FrameScript lastScript, bool animated = false,
                            int onAt = 0);

class ClickReveal : public FlagClip {
public:
    explicit ClickReveal(std::shared_ptr<const ClickRevealDesc> desc);

    void Click_Fun();
    void w1_clk();

protected:
    void unrestored() override;

private:
    std::shared_ptr<const ClickRevealDesc> reveal_;
};

}  // namespace tpl
