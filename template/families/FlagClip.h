// The base of the family clips: a clip whose frames are driven by a FlagClipDesc. Frame 1
// stops and restores the most advanced state from the game's progress (a jump runs the
// landing frame's script); when no restore applies it runs frame 1's own script and lets the
// member arm what the closed state offers (`unrestored`). Every other scripted frame runs its
// table entry and then the member's `entered`.
//
// Progress, input locks and pick-ups go through the game's FamilyHost (FamilyHost::of), so a
// member serves games whose flags live on the document and games whose flags live in their
// globals class alike; a clip shown without a game draws its frames and does nothing else.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "template/families/FamilyData.h"

namespace tpl {

class FlagClip : public rt::Clip {
public:
    // `live` clips arm their rewards as pick-ups; others (state twins) only show or hide them.
    FlagClip(std::shared_ptr<const FlagClipDesc> desc, bool live);

    void frameScript(int frame) override;

    FamilyHost* host() const;
    bool flagOn(const std::string& name) const;
    void setGameFlag(const std::string& name) const;
    bool allOn(const std::vector<std::string>& flags) const;
    bool anyOn(const std::vector<std::string>& flags) const;
    void lockInput() const;
    void unlockInput() const;
    // Runs a member's call into the game (nothing without a game).
    void callGame(const GameAction& action) const;

    // Goes to a frame or label and stops (false when it does not exist).
    bool show(const ClipState& s) { return showState(*this, s); }
    bool playFrom(const ClipState& s) { return playState(*this, s); }

    const FlagClipDesc& desc() const { return *desc_; }
    bool live() const { return live_; }

protected:
    // Frame 1 found no restore to apply: arm the closed state (dials, cover, tiles...).
    virtual void unrestored() {}
    // After the table script of `frame` (not frame 1).
    virtual void entered(int frame) { (void)frame; }

    // Runs the script; false when one of its jumps took the clip to another frame (whose own
    // script then ran), so nothing more of this frame is done.
    bool runScript(const FrameScript& s);
    void applyRules(const std::vector<ChildRule>& rules);
    void showReward(const Reward& r);

private:
    void enterFirstFrame();
    void showStateCaption();
    std::shared_ptr<const FlagClipDesc> desc_;
    bool live_;
};

}  // namespace tpl
