// The ball-path puzzle, hotspot mv7 of view f1: its close-up content (quor550_252) holds the
// cells, the ball, the two rotors (quor557_269) and the four sensors. Solved, it plays its
// finishing animation to its finished look, which holds the toy (item 24). A close-up opened
// after the solve and before the animation began plays it then.
#pragma once

#include "game4/HotspotPuzzle.h"
#include "runtime/registry.h"

namespace game4 {

class quor481_245 : public HotspotPuzzle {
public:
    quor481_245() : HotspotPuzzle(16) {}

    // After the solve: the finishing animation, once (Move_Done).
    void PuzzOverFun();
    void num_fun(int) override {}
    void reread() override;

protected:
    bool opening() override;
    void rewards() override;
};

void registerBallPath(rt::Registry& registry);

}  // namespace game4
