// The roman button board of close-up "f8" (instance `rmb`): six buttons `m1`..`m6` tapped in
// the order of the five papers, two taps a paper, with five lamps `s1`..`s5` that light one
// per correct pair. It works once all five papers lie on the five-papers holder
// (`all_papers_hitted`); the tenth correct tap solves it (`roman_paper_solved`, the gate of
// the balls lock), takes the holder off the bar and, 200 ms later, shows the solved look. A
// wrong tap leaves the board unsolvable until the close-up is entered again.
#pragma once

#include <string>

#include "runtime/clip.h"
#include "runtime/registry.h"
#include "runtime/timeline.h"

namespace game3 {

class NHouseMc3;

class Symbol19_404 : public rt::Clip {
public:
    Symbol19_404();
    void frameScript(int frame) override;

    // Arms the six buttons (called by the board's frame 1 and by the five-papers holder when
    // it completes with the board on screen).
    void fun1();
    // A button tapped.
    void fun2(rt::Clip& button);

    std::string str;   // the buttons tapped since the close-up was entered
    std::string str1;  // the target text

    static constexpr const char* kTarget = "m1m6m4m5m2m3m6m3m1m4";
    static constexpr int kButtons = 6, kLamps = 5, kSolveDelayMs = 200;
    // The board's drawing: buttons, lamps, the solved look.
    static rt::Timeline timeline();
    // Registers the board and its lamps.
    static void registerClasses(rt::Registry& registry);

private:
    NHouseMc3* game() const;
};

}  // namespace game3
