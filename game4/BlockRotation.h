// The block-rotation puzzle, hotspot mv28 of view f6: its close-up content (quor823_446) first
// shows four icon slots (tpl::BoardSlot) that take icons 1 to 4 (items 18, 19, 25, 26), each into
// its own slot; with the fourth in, the content shows its board (label "a2"): twelve tiles in
// four rows of three, each showing one of four faces, and six buttons r1..r6, each turning a
// block of two by two tiles a quarter (0.5 s, input off). Every row showing one face, faces 1
// to 4 from the top, solves it; 500 ms later the finishing animation leads to the finished
// look with key 2 (item 27).
#pragma once

#include <vector>

#include "game4/HotspotPuzzle.h"
#include "runtime/registry.h"
#include "template/families/SlotBoard.h"

namespace game4 {

class quor542_444 : public HotspotPuzzle, public tpl::SlotBoard {
public:
    quor542_444();

    // The slot test: the four icons in shows the board; otherwise the content takes the next.
    void IconFun();
    void slotFilled() override { IconFun(); }
    void reread() override;
    // Arms the board in its start layout.
    void fun1();
    // A tap on rotation button k: its block turns a quarter.
    void num_fun(int k) override { fun2(k); }
    void fun2(int k);
    void endFun();
    void checkFun();

    std::vector<int> numArr, crctArr;
    // The turn in progress: the moving tiles, the tiles whose faces they take, the tiles whose
    // places they move to.
    std::vector<int> mArr1, eArr1, tArr1;
    int ended = 0;

protected:
    bool opening() override;
    void rewards() override;
};

void registerBlockRotation(rt::Registry& registry);

}  // namespace game4
