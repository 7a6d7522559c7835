// The bomb page: page 15 of game 3's item panel (instance `bomb`), the bomb shown large.
// Behind its cover `w1` lie four colour buttons `d1`..`d4` that count their presses; while
// the colour code is unsolved the red dial `rr` steps every 1.2 s, once it is solved the
// green dial `gg` steps instead (the indicator `ss` lit), both until frame 55. Their
// positions are the game's `cf` and `cg`, so they resume where they stood. The dials are the
// page's own intervals: only closing the page stops them, and they go with the page.
// Dropping the cutter on the solved page (label "ff") plays the cut from "bb"; its last
// frame ends the game, whose final page follows one second later.
#pragma once

#include <memory>
#include <string>

#include "runtime/clip.h"
#include "runtime/registry.h"
#include "runtime/timeline.h"
#include "template/document/SaveRecord.h"

namespace game3 {

class NHouseMc3;

class Symbol59_164 : public rt::Clip {
public:
    Symbol59_164();
    void frameScript(int frame) override;

    void Click_Fun();   // arm the cover
    void w1_clk();      // the cover tapped
    void bomb_time();   // the red dial starts
    void red_fun();     // one red step
    void bomb_time1();  // the green dial starts
    void green_fun();   // one green step
    void DiscountFun();               // arm the colour buttons, counts at 0
    void FunCall(rt::Clip& button);   // a colour button pressed
    void DiscountFunDone();           // the code check
    void clears();       // stop the red dial
    void clear_green();  // stop the green dial

    rt::TimerId setInt = 0, setInt1 = 0;
    std::weak_ptr<rt::Clip> Dclip;  // the button pressed last

    static constexpr int kFrames = 38, kDialFrames = 55, kStepMs = 1200, kOpenDelayMs = 200, kFinalDelayMs = 1000;
    // Presses the code needs on d1..d4.
    static constexpr int kPresses[4] = {4, 5, 2, 3};
    // The save key of a dial position (`cf`, `cg`): a whole number, a frame of the dial.
    static tpl::SaveKey dialKey(const std::string& name);
    static rt::Timeline timeline();
    // Registers the page, its colour buttons and its dials.
    static void registerClasses(rt::Registry& registry);

private:
    NHouseMc3* game() const;
    void startDial(const char* dial, double& position, rt::TimerId& id, void (Symbol59_164::*step)());
    void stepDial(const char* dial, double& position, rt::TimerId& id);
};

}  // namespace game3
