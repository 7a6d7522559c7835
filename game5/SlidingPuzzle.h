// Game 5's sliding puzzle: ten tiles in two rows of five, one of them blank; a tap on a tile
// next to the blank slides it there (the two glide past each other and exchange faces). It
// is the swap puzzle family with the tap taken over: the tapped tile is chosen first and the
// blank beside it second, so the family's glide, exchange and goal test do the rest.
#pragma once

#include <memory>

#include "template/families/SwapPuzzle.h"

namespace game5 {

class Symbol115_309 : public tpl::SwapPuzzle {
public:
    explicit Symbol115_309(std::shared_ptr<const tpl::SwapPuzzleDesc> desc) : SwapPuzzle(std::move(desc)) {}
    static constexpr int kBlank = 6;

    // A tap on tile `k`: it slides into the blank when the blank lies beside it.
    void slide(tpl::SwapTile& tile);

protected:
    void entered(int frame) override;
};

}  // namespace game5
