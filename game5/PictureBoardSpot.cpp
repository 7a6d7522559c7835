/*
 * Redraws the spot from the globals: the placed slots on frame 1, the box on "a2".
 */
#include "game5/PictureBoardSpot.h"

#include "game5/NHouseMc5.h"
#include "game5/PictureBoard.h"

namespace game5 {

void wdrfawg_62::frameScript(int frame) {
    stop();
    NHouseMc5* g = NHouseMc5::of(*this);
    if (!g) return;
    if (frame == 1) {
        // With twelve pieces the slots are not redrawn, as the completed picture replaces them.
        if (g->myVar().PieceCount >= Symbol57_92::kPieces) {
            gotoAndStop(std::string_view("a2"));
            return;
        }
        showPlacedPieces(*this, g->myVar().PieceArr);
    } else if (frame == frameOf("a2")) {
        if (rt::Clip* box = child("pt1")) box->visible = !g->myVar().box_taken;
    }
}

}  // namespace game5
