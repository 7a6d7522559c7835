// The frames every puzzle hotspot of game 4 shares: frame 1 the closed look; frame 2 ("a2")
// the close-up, where the puzzle starts a new attempt or, once solved, shows its finished
// look at once; from "a3" (frame 3) the finishing animation, which ends the close-up (input
// off, the arrows back); input on again on `inputOnFrame`; the finished look "a4" (the last
// frame) with the rewards still there. A member answers `opening` (new attempt; false when
// solved) and `rewards` (arm or hide what the finished look holds).
#pragma once

#include <string>

#include "runtime/clip.h"
#include "template/document/FamilyHost.h"

namespace game4 {

class NHouseMc4;

class HotspotPuzzle : public rt::Clip {
public:
    explicit HotspotPuzzle(int inputOnFrame);
    void frameScript(int frame) override;

    NHouseMc4* game() const;
    // The close-up's content (MClip1), and a child of it by name.
    rt::Clip* content() const { return child("MClip1"); }
    rt::Clip* part(const std::string& name) const;
    // Solved: input off, and after `ms` the finishing animation.
    void solved(int ms);
    // The content's buttons <prefix>1..<prefix>n numbered (`num`), their taps to num_fun; and
    // unhooked again.
    void armButtons(const std::string& prefix, int n);
    void disarmButtons(const std::string& prefix, int n);
    // Offers the finished look's reward `instance` (hidden once `marker` is set).
    void offer(const std::string& instance, const std::string& marker, int item, tpl::GameAction taken);
    // A tap on button k of the close-up.
    virtual void num_fun(int k) = 0;
    // The close-up has been shown and the game is done setting it up (see
    // NHouseMc4::closeUpShown).
    virtual void shown() {}
    // The record was read again over the close-up shown (the second read of a continue).
    virtual void reread() {}

    // Playing its finishing animation, before the frame that switches input on again.
    bool ending() const { return currentFrame() >= 3 && currentFrame() < inputOnFrame_; }

protected:
    // The close-up opens: a new attempt. Return false when the puzzle is solved already.
    virtual bool opening() = 0;
    virtual void rewards() = 0;

private:
    int inputOnFrame_;
};

}  // namespace game4
