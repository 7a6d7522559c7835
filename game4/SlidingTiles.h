// The sliding-tile puzzle, hotspot mv2 of view main and the door to view f6, a member of the
// swap family. Its close-up content (quor768_68) first shows four symbol slots (tpl::BoardSlot),
// which take symbol icons 3, 1, 4 and 2 (items 29, 22, 30, 28) in that order of the slots:
// with one of them selected, a tap on the content sets it into its own slot. With the fourth
// in, the content shows its board (label "a2"): 20 tiles, slots 5..20 a four-by-four grid and
// slots 1..4 beside its corners, faces 1..8 pictures and 9 the blank (twice). A picture slides
// into a neighbouring blank (first tap, second tap); faces 1, 2, 3 and 4 in slots 1 to 4
// solve it, and after 300 ms the finishing animation leads to the finished look with the
// door `door1` to f6.
#pragma once

#include "runtime/registry.h"
#include "template/families/SlotBoard.h"
#include "template/families/SwapPuzzle.h"

namespace game4 {

class quor555_67 : public tpl::SwapPuzzle, public tpl::SlotBoard {
public:
    explicit quor555_67(std::shared_ptr<const tpl::SwapPuzzleDesc> desc) : SwapPuzzle(std::move(desc)) {}

    // The slot test: the four symbols in shows the board; otherwise the content takes the next.
    void SymboliconFun();
    // Arms the board in its start layout.
    void FunStart() { MoveFun1(); }
    void slotFilled() override { SymboliconFun(); }
    void reread() override;

protected:
    void entered(int frame) override;
};

void registerSlidingTiles(rt::Registry& registry);

}  // namespace game4
