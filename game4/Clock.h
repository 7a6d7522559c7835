// The clock, hotspot mv23 of view f5. Its close-up shows two hands r1 and r2 (twelve frames,
// one an hour) turned on by the buttons c1 and c2, and four step lamps d1..d4. Once the clue
// has been seen (TimeClue), showing the hour hand at 4, 5, 8 and 2 in turn, each time with
// the other hand at 1, lights the lamps one by one and solves the clock: its finished look
// holds the pipe (item 16).
#pragma once

#include "game4/HotspotPuzzle.h"
#include "runtime/registry.h"

namespace game4 {

class quor538_416 : public HotspotPuzzle {
public:
    quor538_416();

    void FunStart();
    void num_fun(int button) override;
    void TimeFunDone();
    void CheckFun();

    bool TimeDone1 = false, TimeDone2 = false, TimeDone3 = false, TimeDone4 = false;
    int Rclip = 0;  // the button tapped last

protected:
    bool opening() override;
    void rewards() override;
};

void registerClock(rt::Registry& registry);

}  // namespace game4
