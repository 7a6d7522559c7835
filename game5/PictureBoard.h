// Game 5's picture board, inside the close-up of the picture board spot (wdrfawg_62): twelve
// slots s1..s12 and two targets. A selected picture piece tapped on the target it belongs to
// is used up and its slot plays its placing; the twelfth piece, whichever it is, sends the
// board into its completion, which stops on the reward frame "a2" with the box to pick up.
// The board's progress is PieceArr (the slots filled, in order) and PieceCount.
#pragma once

#include <string>
#include <vector>

#include "runtime/clip.h"

namespace game5 {

class Symbol57_92 : public rt::Clip {
public:
    void frameScript(int frame) override;
    // A tap on target `mc1` or `mc2`.
    void mc1_fun1() { placeOn(1); }
    void mc2_fun1() { placeOn(2); }

    // The pieces of each target, in the order they are tested: item and board slot.
    struct Piece {
        int item, slot;
    };
    static const std::vector<Piece>& piecesOf(int target);
    static constexpr int kPieces = 12;

private:
    void placeOn(int target);
};

// The slots listed in PieceArr go to their last frame (the piece shown placed).
void showPlacedPieces(rt::Clip& board, const rt::Value& pieceArr);

}  // namespace game5
