// The dial lock family: a row of dials (`d1`.. or `p1`..) that advance one frame per tap and
// never wrap. After every tap the answer test runs: every dial on its answer frame and every
// gate flag set solves the lock, which sets its solved flag at once, makes the member's call
// into the game, disarms the dials and, after a short wait bound to the lock, plays its
// opening; the opening's frames (input off and on, the last frame with the rewards) are the
// member's FlagClipSpec. A member may hide its dials behind a cover `w1` whose tap leads to
// the dial frame (optionally remembered by a cover flag).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "template/families/FlagClip.h"

namespace tpl {

struct DialLockSpec {
    FlagClipSpec clip;                // restores (solved: last frame) and frame scripts
    std::string dialPrefix = "d";     // dials d1..dN
    std::vector<int> answers;         // answer frame of dial k at index k-1
    std::vector<std::string> gates;   // flags that must all be set (the clue)
    std::string solvedFlag;
    GameAction onSolve;               // e.g. a used clue item leaves the bar
    int openFrom = 2;                 // the opening plays from this frame
    int delayMs = 200;                // wait between the solving tap and the opening
    // Cover: when `cover` is set, the script of `coverFrame` arms `w1` instead of the dials;
    // its tap sets `coverFlag` (if any) and shows `dialFrame`, whose script arms the dials.
    // Frames other than 1 arm only while the lock is unsolved.
    bool cover = false;
    std::string coverFlag;
    int coverFrame = 1;
    int dialFrame = 1;
};

// Game 1's shape of a lock: frame 1 closed, 2 input off, 3 input on, 4 the open lock whose
// rewards are armed; the solved flag restores frame 4.
DialLockSpec standardDialLock(std::vector<int> answers, std::string gate, std::string solvedFlag,
                              std::vector<Reward> rewards);

class DialLock : public FlagClip {
public:
    explicit DialLock(std::shared_ptr<const DialLockSpec> desc);

    void DiscountFun();
    void FunCall(rt::Clip& dial);
    void DiscountFunDone();
    void Click_Fun();
    void w1_clk();

    rt::Clip* dial(int k) const;  // 1-based
    int dialCount() const { return static_cast<int>(lock_->answers.size()); }
    std::weak_ptr<rt::Clip> Dclip;  // the dial tapped last

protected:
    void unrestored() override;
    void entered(int frame) override;

private:
    std::shared_ptr<const DialLockSpec> lock_;
};

}  // namespace tpl
