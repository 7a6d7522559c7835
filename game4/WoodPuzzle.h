// The wood press-order puzzle, hotspot mv30 of view f7: its close-up shows twelve wood pieces
// c1..c12. Pressing pieces 5, 3, 8 and 10 in this order, once the Wood clue has been seen on
// wood 1's panel page (WoodClue), solves it: wood 1 (item 2) leaves the bar, and its finished
// look holds the door `door1` to view f3. Any other four presses leave it waiting until the
// close-up is opened again.
#pragma once

#include <vector>

#include "game4/HotspotPuzzle.h"
#include "runtime/registry.h"

namespace game4 {

class quor547_516 : public HotspotPuzzle {
public:
    quor547_516();

    void num_fun(int piece) override;
    void check_fun();

    double Count = 0;     // presses in this opening
    double CrtCount = 0;  // presses that hit the piece expected at their place
    std::vector<int> arr; // the answer, from entry 1

protected:
    bool opening() override;
    void rewards() override;
};

void registerWoodPuzzle(rt::Registry& registry);

}  // namespace game4
