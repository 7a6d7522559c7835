// Game 5's globals: the store "brisquel" (`so`), `lastFrame`, the open close-up, the four
// spot lists, the counters and every progress flag of a run. They live as long as the app, so
// a game instance dropped by home leaves them as they were until continue reads the record or
// a new game resets them. Published to the runner as "MyVar5".
#pragma once

#include <string>
#include <vector>

#include "runtime/value.h"
#include "template/document/FlagList.h"
#include "template/document/GameGlobals.h"

// Game 5's Boolean progress globals in record order, after the counters and PieceArr.
#define GAME5_FLAGS(X)                                                                                  \
    X(piece1_taken) X(piece2_taken) X(piece3_taken) X(piece4_taken) X(piece5_taken) X(piece6_taken)     \
    X(piece7_taken) X(piece8_taken) X(piece9_taken) X(piece10_taken) X(piece11_taken) X(piece12_taken)  \
    X(piece13_taken) X(kite1_taken) X(kite2_taken) X(doll1_taken) X(doll2_taken) X(doll3_taken)         \
    X(soap_taken) X(knife_taken) X(choco_taken) X(cloth1_taken) X(cloth2_taken) X(icon1_taken)          \
    X(icon2_taken) X(icon3_taken) X(icon4_taken) X(icon5_taken) X(gold1_taken) X(gold2_taken)           \
    X(gold3_taken) X(gold4_taken) X(paste_taken) X(brush_taken) X(screw_taken) X(box_taken)             \
    X(puzzlesolved1) X(puzzlesolved2) X(puzzlesolved3) X(puzzlesolved4) X(puzzlesolved5)                \
    X(puzzlesolved6) X(puzzlesolved7) X(puzzlesolved8) X(open1) X(open2) X(open3) X(open4) X(open5)     \
    X(knife_hitted) X(soap_hitted) X(cloth1_hitted) X(cloth2_hitted) X(paste_hitted) X(brush_hitted)    \
    X(doll1_hitted) X(doll2_hitted) X(doll3_hitted) X(doll4_hitted) X(doll5_hitted) X(icon1_hitted)     \
    X(icon2_hitted) X(icon3_hitted) X(icon4_hitted) X(icon5_hitted) X(gold1_hitted) X(gold2_hitted)     \
    X(gold3_hitted) X(gold4_hitted) X(choco_hitted) X(screw_hitted) X(SwapClue_saw) X(butClue_saw)      \
    X(MathClue_saw)

namespace game5 {

class MyVar5 : public tpl::GameGlobals {
public:
    MyVar5();
    static MyVar5& of(rt::Player& player) { return GameGlobals::of<MyVar5>(player, "MyVar5"); }

    // Every global back to its default: the spot lists to their start, PieceArr to its
    // placeholder alone, counters 0, flags false.
    void reset_fun() override;

    // Position and the open close-up.
    int TopCount = 0;      // number of the spot whose close-up is open in the room shown; 0 none
    bool HitClip = false;  // a close-up is open or opening

    // Spot lists of the four rooms: "" at index 0, then the spots still open.
    rt::Value MArr1, MArr2, MArr3, MArr4;

    // Counters; NCount, cnt, ClueCount and menu_clicked are only saved, read and reset.
    int NCount = 0, cnt = 0, ClueCount = 0;
    bool menu_clicked = false;
    int IconCount = 0, GoldCount = 0, PieceCount = 0;
    rt::Value PieceArr;  // "" then the picture-board slots filled, in the order filled

    TPL_FLAG_LIST(MyVar5, GAME5_FLAGS)

    // The spot list of room 1..4 (MArr1..MArr4), null for another number.
    rt::Value* spotList(int room);
    // Removes every entry equal to `spot` from room `room`'s list; the others keep their order.
    void removeSpot(int room, int spot);
    // The spot numbers a list holds (its entries after the placeholder).
    static std::vector<int> spotsOf(const rt::Value& list);
    // A list's start: "" then 1..count.
    static rt::Value startList(int count);

    // The 88 saved names in record order.
    static const std::vector<std::string>& savedNames();
};

}  // namespace game5
