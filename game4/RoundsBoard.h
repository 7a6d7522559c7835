// The rounds board, hotspot mv9 of view f1: its close-up content holds five slots
// round1..round5 (tpl::BoardSlot) that take the rounds (item 1, counted): with the rounds
// selected, each tap on the content puts one round into the lowest empty slot. The fifth
// starts the finishing animation at once; the finished look holds wood 1 (item 2).
#pragma once

#include "game4/HotspotPuzzle.h"
#include "runtime/registry.h"
#include "template/families/SlotBoard.h"

namespace game4 {

class quor490_271 : public HotspotPuzzle, public tpl::SlotBoard {
public:
    quor490_271() : HotspotPuzzle(14) {}

    // The slot test: five rounds in finishes the board; otherwise the content takes the next.
    void RoundFun();
    void slotFilled() override { RoundFun(); }
    void reread() override;
    void num_fun(int) override {}

protected:
    bool opening() override;
    void rewards() override;
};

void registerRoundsBoard(rt::Registry& registry);

}  // namespace game4
