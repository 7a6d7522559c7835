// The dial lock family: a row of dials (`d1`.. or `p1`..) that advance one frame per tap.
// After every tap the answer test runs: every dial on its answer frame and every gate flag
// set solves the lock, which sets its solved flag at once, makes the member's call into the
// game, disarms the dials and, after a short wait bound to the lock, plays its opening.
//
// The member's frames are data: the dial frame (whose script arms the dials), the frame or
// label the opening plays from, the frames on which the game's input goes off and on, and
// the last frame, which stops and arms the rewards and which the solved flag restores. A
// member may hide its dials behind a cover `w1` whose tap leads to the dial frame
// (optionally remembered by a cover flag), may play its opening on its parent clip (a lock
// that is one part of a larger close-up clip), may test its solved flag again on the dial
// frame, may let its dials wrap from their last frame to their first, may keep its dials in
// a part of its own (a close-up's content) and may make a call into the game on every tap.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "template/families/FlagClip.h"

namespace tpl {

struct DialLockDesc {
    FlagClipDesc clip;                // further restores and frame scripts, merged with those below
    std::string dialPrefix = "d";     // dials d1..dN
    std::vector<int> answers;         // answer frame of dial k at index k-1
    std::vector<std::string> gates;   // flags that must all be set (the clue)
    std::string solvedFlag;
    GameAction onSolve;             // e.g. a used clue item leaves the bar
    int delayMs = 200;                // wait between the solving tap and the opening

    // Frames (the family's plain layout: 1 closed, 2 opening with input off, 3 input on,
    // 4 open). `offFrame` or `onFrame` 0: no input switch of that kind.
    int dialFrame = 1;                 // frame whose script arms the dials (1: frame 1's)
    ClipState openFrom = atFrame(2);   // the opening plays from this frame or label
    int offFrame = 2;                  // its script switches the game's input off
    int onFrame = 3;                   // its script switches it on again
    int lastFrame = 4;                 // stops; the rewards are armed; restored by the solved flag
    std::vector<Reward> rewards;       // offered on the last frame

    bool openOnParent = false;     // the opening plays on the lock's parent clip, not on the lock
    bool retestOnDialFrame = false;// the dial frame shows the last frame when the lock is solved
    bool wrap = false;             // a dial on its last frame goes to its frame 1 (else it stays)
    // Frame 1 shows the last frame once the lock is solved. False: frame 1 is the lock's look
    // from outside (a room look), restored by the member's own restores, and only the dial
    // frame shows the last frame (with retestOnDialFrame).
    bool solvedRestoresLast = true;
    // Path from the lock of the clip holding the dials ("" the lock itself; "MClip1" a
    // close-up's content).
    std::string dialHolder;
    // Runs on every tap of a dial, before it turns (a sound).
    GameAction onTurn;
    // The delayed opening plays only while the lock still shows this frame (a close-up left
    // during the wait stays shut; its next showing opens on the solved look); 0: whatever it shows.
    int opensOnlyOn = 0;

    // Cover: when `cover` is set, the script of `coverFrame` arms `w1` instead of the dials;
    // its tap sets `coverFlag` (if any) and shows `dialFrame`, whose script arms the dials.
    // Frames other than 1 arm only while the lock is unsolved.
    bool cover = false;
    std::string coverFlag;
    int coverFrame = 1;
};

// The plain layout with these answers, clue gate, solved flag and rewards.
DialLockDesc standardDialLock(std::vector<int> answers, std::string gate, std::string solvedFlag,
                              std::vector<Reward> rewards);

// The clip table a lock runs on: `clip` with the solved flag's restore of the last frame put
// first and the input switches, stop and rewards of the lock's frames merged in.
std::shared_ptr<const FlagClipDesc> dialLockFrames(const DialLockDesc& lock);

class DialLock : public FlagClip {
public:
    explicit DialLock(std::shared_ptr<const DialLockDesc> desc);

    void DiscountFun();
    void FunCall(rt::Clip& dial);
    void DiscountFunDone();
    void Click_Fun();
    void w1_clk();

    rt::Clip* dial(int k) const;  // 1-based
    int dialCount() const { return static_cast<int>(lock_->answers.size()); }
    const DialLockDesc& lock() const { return *lock_; }
    std::weak_ptr<rt::Clip> Dclip;  // the dial tapped last

protected:
    void unrestored() override;
    void entered(int frame) override;

private:
    std::shared_ptr<const DialLockDesc> lock_;
};

}  // namespace tpl
