/*
 * Turns a tap with a selected piece into stored progress and a placing animation. placeOn writes
 * PieceArr and PieceCount, and frame 1 reads them back, so a board opened again shows what was
 * placed before. With all pieces placed, frame 1 jumps straight to the reward and arms no targets.
 */
#include "game5/PictureBoard.h"

#include "game5/Game5Tables.h"
#include "game5/NHouseMc5.h"
#include "runtime/button.h"

namespace game5 {

// Each item and each slot from 1 to 12 appears once across both lists, so a piece fits one target
// only: item 13 fills slot 3 through target 1 and does nothing on target 2.
const std::vector<Symbol57_92::Piece>& Symbol57_92::piecesOf(int target) {
    static const std::vector<Piece> one = {{11, 1}, {13, 3}, {15, 5}, {18, 8}, {19, 9}, {29, 12}};
    static const std::vector<Piece> two = {{12, 2}, {14, 4}, {16, 6}, {17, 7}, {20, 10}, {28, 11}};
    return target == 1 ? one : two;
}

// The jump to the last frame passes over a slot's placing frames, so their scripts do not run
// again.
void showPlacedPieces(rt::Clip& board, const rt::Value& pieceArr) {
    for (int slot : MyVar5::spotsOf(pieceArr))
        if (rt::Clip* s = board.child("s" + std::to_string(slot))) s->gotoAndStop(s->totalFrames());
}

void Symbol57_92::frameScript(int frame) {
    NHouseMc5* g = NHouseMc5::of(*this);
    switch (frame) {
        case 1: {
            stop();
            if (!g) return;
            if (g->myVar().PieceCount >= kPieces) {
                gotoAndStop(std::string_view("a2"));
                return;
            }
            showPlacedPieces(*this, g->myVar().PieceArr);
            rt::armButton(child("mc1"), rt::Event::Click, "mc1_fun1", [this](const rt::PointerEvent&) { mc1_fun1(); },
                          {false, this});
            rt::armButton(child("mc2"), rt::Event::Click, "mc2_fun1", [this](const rt::PointerEvent&) { mc2_fun1(); },
                          {false, this});
            break;
        }
        case 2:
            // The completion: input off, and on from frame 3.
            if (g) g->DisabledFunc();
            play();
            break;
        case 10:
            if (g) g->EnabledFunc();
            break;
        case 11:
            stop();
            if (g)
                g->armPickup(child("pt1"), "box_taken", kBox, [](NHouseMc5& n) { n.finishSpot(5); });
            break;
        default:
            break;
    }
}

void Symbol57_92::placeOn(int target) {
    NHouseMc5* g = NHouseMc5::of(*this);
    if (!g) return;
    for (const Piece& p : piecesOf(target)) {
        if (!g->isSelected(p.item)) continue;
        MyVar5& mv = g->myVar();
        rt::List placed = mv.PieceArr.asList();
        placed.emplace_back(p.slot);
        // The list is copied, extended and stored back whole; "", 3 becomes "", 3, 5 after item
        // 15.
        mv.PieceArr = rt::Value(std::move(placed));
        ++mv.PieceCount;
        if (rt::Clip* i = g->icon(p.item)) i->gotoAndStop(1);
        g->coomonremo();
        // The count was raised before the slot starts to play, so with eleven pieces down a test
        // made during the twelfth placing already sees 12.
        if (rt::Clip* s = child("s" + std::to_string(p.slot))) s->gotoAndPlay(2);
        return;
    }
}

}  // namespace game5
