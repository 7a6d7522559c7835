// The ball-path puzzle's close-up content: nine cells b1..b9 (frame 1 the ball lies there,
// frame 2 empty), a centre cell 1 and four arms A (cells 2, 3), B (4, 5), C (6, 7) and D
// (8, 9), each ending in an end cell with a sensor lamp s1..s4; the centre rotor r1 joins the
// centre to one arm at a time, the outer rotor r2 opens the outer step of one arm at a time.
// The player drags the ball from cell to cell: a press on a cell puts the drag marker `ball`
// there, and each pointer move that brings the marker over a cell that an open step leads to
// moves the ball there (one step a move). Each end cell lights its sensor the first time the
// ball reaches it; all four lit solve the puzzle, and 500 ms later the hotspot plays on.
//
// The drag's pointer handlers on the stage are bound to this content: a close-up closed (or
// a game left) during a drag leaves none behind.
#pragma once

#include <vector>

#include "runtime/clip.h"

namespace game4 {

class quor557_269;

class quor550_252 : public rt::Clip {
public:
    quor550_252();
    void frameScript(int frame) override;

    void RotFun();
    void MoveFun(quor557_269& rotor);
    void MoveFunDone(quor557_269& rotor);
    void MoveFun1();
    void fun1(rt::Clip& cell);
    void ms_mov();
    void ms_up();
    void hitFun1();
    void HitFun();
    void CheckFun();

    std::vector<int> frmArr;
    bool hit1Done = false, hit2Done = false, hit3Done = false, hit4Done = false;
    std::weak_ptr<rt::Clip> temp, secondclip, clip, Rclip;

private:
    rt::Clip* cell(int k) const;
    int cellNumber(const rt::Clip& c) const;
    void showRotors();
    void unhookDrag();
};

}  // namespace game4
