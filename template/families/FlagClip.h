// The base of the family clips: a clip whose frames are driven by a FlagClipSpec. Frame 1
// stops and restores the most advanced state from the game's progress flags (a jump runs the
// landing frame's script); when no restore applies it runs frame 1's own script and lets the
// member arm what the closed state offers (`unrestored`). Every other scripted frame runs its
// table entry and then the member's `entered`.
//
// Input locks, flags and pick-ups go through the room game that the clip belongs to
// (RoomGame::of); a clip shown without a game draws its frames and does nothing else.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "template/families/FamilyData.h"

namespace tpl {

class RoomGame;

class FlagClip : public rt::Clip {
public:
    // `live` clips arm their rewards as pick-ups; others (state twins) only show or hide them.
    FlagClip(std::shared_ptr<const FlagClipSpec> desc, bool live);

    void frameScript(int frame) override;

    RoomGame* game() const;
    bool flagOn(const std::string& name) const;
    void setGameFlag(const std::string& name) const;
    bool allOn(const std::vector<std::string>& flags) const;
    bool anyOn(const std::vector<std::string>& flags) const;
    void lockInput() const;
    void unlockInput() const;

    // Goes to a frame or label and stops (false when it does not exist).
    bool show(const ClipState& s);
    bool playFrom(const ClipState& s);

    const FlagClipSpec& desc() const { return *spec_; }
    bool live() const { return live_; }

protected:
    // Frame 1 found no restore to apply: arm the closed state (dials, cover, tiles...).
    virtual void unrestored() {}
    // After the table script of `frame` (not frame 1).
    virtual void entered(int frame) { (void)frame; }

    void runScript(const FrameScript& s);
    void applyRules(const std::vector<ChildRule>& rules);
    void showReward(const Reward& r);

private:
    void enterFirstFrame();
    std::shared_ptr<const FlagClipSpec> spec_;
    bool live_;
};

}  // namespace tpl
