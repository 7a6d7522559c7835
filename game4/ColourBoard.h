// The colour board, hotspot mv26 of view f6. Its close-up shows six cells c1..c6 and three
// colour buttons d1..d3: each tap paints the next cell in turn (after the sixth, the first
// again) in the button's colour; the marker nx under the cells shows which is next. Once the clue has been seen (BoardClue), the row 1 3 3 2 2 2
// solves the board (and retires the clue hotspot mv17): its finished look holds icons 1 and 2
// (items 18 and 19).
#pragma once

#include <vector>

#include "game4/HotspotPuzzle.h"
#include "runtime/look.h"
#include "runtime/registry.h"

namespace game4 {

class quor540_427 : public HotspotPuzzle {
public:
    quor540_427();

    void FunStart();
    void num_fun(int button) override;
    void ColorCountFun();
    void BoardFunDone();
    void showNextCell();

    int Count = 0;     // the cell the next tap paints, minus one
    int CrtCount = 0;  // cells showing their goal colour
    std::vector<int> Arr2;  // goal colour of cell k at k (entry 0 unused)
    rt::Glow glow;
    int Clip = 0;      // the button tapped last

protected:
    bool opening() override;
    void rewards() override;
};

void registerColourBoard(rt::Registry& registry);

}  // namespace game4
