// The sliding blocks of close-up "f7": nine blocks `m1`..`m9` on a board walled by `box`.
// A pressed block is selected (it glows); holding one of the four arrows `r1`..`r4` moves it
// 2 units a frame until the pointer is released over the puzzle or the block touches another
// block or a wall, where the step is taken back. Contact is the exact shape test between the
// drawn parts (the walls are four bars, so the board's inside is free). With every block on
// an accepted target `s1`..`s9` and the puzzle paper's clue read, the puzzle is solved
// (`puzzle_solved`, the puzzle paper leaves the bar) and opens 200 ms later; the skip button
// solves it at once without the clue. The open puzzle offers the safeguard `pt1`.
#pragma once

#include <memory>

#include "runtime/clip.h"
#include "runtime/registry.h"
#include "runtime/timeline.h"

namespace game3 {

class NHouseMc3;

class Symbol7_370 : public rt::Clip {
public:
    Symbol7_370();
    void frameScript(int frame) override;

    void blocks();                  // arm the nine blocks
    void arr_fun();                 // arm the four arrows
    void downfun(rt::Clip& block);  // a block pressed
    void rotfun(rt::Clip& arrow);   // an arrow pressed
    void moves();                   // one step of the selected block
    void upfun();                   // the pointer released over the puzzle
    void skipBtnFun();              // the skip button tapped

    rt::Clip* block(int k) const;
    rt::Clip* target(int k) const;
    // Every block covers one of its accepted targets.
    bool onTargets() const;
    bool stepping() const;

    std::weak_ptr<rt::Clip> mc;     // the selected block
    std::weak_ptr<rt::Clip> rclip;  // the arrow pressed last
    int cx = 0, cy = 0;             // the block's x and y before the step
    rt::Glow glow;

    static constexpr int kLastFrame = 14, kBlocks = 9, kStep = 2, kSolveDelayMs = 200;
    // The board's drawing: blocks, targets, walls, arrows, the skip button, the open look.
    static rt::Timeline timeline();
    // Registers the puzzle and the classes of its blocks and arrows.
    static void registerClasses(rt::Registry& registry);

private:
    void stopStepping();
    void unhookAll();
    void solved(bool skipped);
    NHouseMc3* game() const;
};

}  // namespace game3
