// Game 4's globals: the store "tollimer" (`so`), `lastFrame`, and the progress of a run: the
// open close-up, the hotspots' done flags, a 0/1 pick-up marker per item piece, the counters
// of the counted items, the clue and done flags of the puzzles, opened lids and panel locks,
// and the use flags of the items. They live as long as the app (kept by the player) and are
// published to the runner as "MyVar4".
//
// GAME4_GLOBALS lists the 176 saved globals in record order, each with its kind: B a Boolean
// (false), M a pick-up marker (integer 0 or 1, 0), I an integer with its default, N a number
// with its default. Members, field table, reset and save keys all come from this one list.
#pragma once

#include "template/document/FlagList.h"
#include "template/document/GameGlobals.h"

#define GAME4_HOTSPOT_DONE(B)                                                                              \
    B(mv1Done) B(mv2Done) B(mv3Done) B(mv4Done) B(mv5Done) B(mv6Done) B(mv7Done) B(mv8Done) B(mv9Done)       \
    B(mv10Done) B(mv11Done) B(mv12Done) B(mv13Done) B(mv14Done) B(mv15Done) B(mv16Done) B(mv17Done)          \
    B(mv18Done) B(mv19Done) B(mv20Done) B(mv21Done) B(mv22Done) B(mv23Done) B(mv24Done) B(mv25Done)          \
    B(mv26Done) B(mv27Done) B(mv28Done) B(mv29Done) B(mv30Done) B(mv31Done) B(mv32Done) B(mv33Done) B(mv34Done)

#define GAME4_GLOBALS(B, M, I, N)                                                                          \
    I(TopCount, 0) B(HitClip) B(menu_clicked) I(cframe, 1) I(bgf, 1) B(DragClip) N(panelFrame, 1)            \
    B(downPressed)                                                                                         \
    GAME4_HOTSPOT_DONE(B)                                                                                  \
    M(wood1Num) M(wood2Num) M(laserpenNum) M(machine1Num) M(ball1Num) M(paper1Num) M(paper2Num)             \
    M(paper3Num) M(book1Num) M(cellotapeNum) M(cellotapepieceNum) M(fingerprint1Num) M(cloth1Num)          \
    M(pipe1Num) M(key1Num) M(key2Num) M(icon1Num) M(icon2Num) M(icon3Num) M(icon4Num) M(knifeNum)           \
    M(symbolicon1Num) M(symbolicon2Num) M(symbolicon3Num) M(symbolicon4Num) M(toykeyNum) M(toy1Num)        \
    I(RoundCount, 0) M(round1Num) M(round2Num) M(round3Num) M(round4Num) M(round5Num)                      \
    I(GoldencupCount, 0) M(goldencup1Num) M(goldencup2Num) M(goldencup3Num) M(goldencup4Num)                \
    M(goldencup5Num) M(goldencup6Num)                                                                      \
    I(ArrowCount, 0) M(arrow1Num) M(arrow2Num) M(arrow3Num) M(arrow4Num) I(ArrowhitCount, 0)                \
    B(FlowerClue) B(FlowerDone) B(WoodClue) B(WoodDone) B(StarClue) B(StarDone) B(DirectionClue)            \
    B(DirectionDone) B(PaperClue) B(PaperDone) B(BookClue) B(BookDone) B(ColorClue) B(ColorDone)            \
    B(DotClue) B(DotDone) B(TimeClue) B(TimeDone) B(ArrowClue) B(ArrowDone) B(SymbolClue) B(SymbolDone)     \
    B(AppleClue) B(AppleDone) B(BoardClue) B(BoardDone) B(ColorFlowerClue) B(ColorFlowerDone)               \
    B(LineClue) B(LineDone) B(SoapClue) B(SoapDone)                                                        \
    B(RotateDone) B(MoveDone) B(Move_Done) B(SwapDone) B(lockFrameDone)                                    \
    B(open1) B(open2) B(open3) B(open4) B(lock1open) B(lock2open) B(lock3open) B(lock4open)                 \
    B(round1_hitted) B(round2_hitted) B(round3_hitted) B(round4_hitted) B(round5_hitted) B(Rounds_hitted)   \
    B(laserpen_hitted) B(cellotapepiece_hitted) B(cloth1_hitted)                                           \
    B(arrow1_hitted) B(arrow2_hitted) B(arrow3_hitted) B(arrow4_hitted) B(pipe1_hitted) B(key1_hitted)      \
    B(key2_hitted) B(key_2_hitted) B(machine1_hitted) B(fingerprint1_hitted)                               \
    B(knife1_hitted) B(knife_1_hitted) B(knife2_hitted) B(knife_2_hitted)                                  \
    B(goldencup1_hitted) B(goldencup2_hitted) B(goldencup3_hitted) B(goldencup4_hitted)                    \
    B(goldencup5_hitted) B(goldencup6_hitted) B(Goldencups_hitted)                                         \
    B(icon1_hitted) B(icon2_hitted) B(icon3_hitted) B(icon4_hitted) B(Icons_hitted)                        \
    B(toykey_hitted) B(symbolicon1_hitted) B(symbolicon2_hitted) B(symbolicon3_hitted)                     \
    B(symbolicon4_hitted) B(Symbolicons_hitted)                                                            \
    N(ArrowCountnew, 0) I(ArrowTakeCount, 0)

namespace game4 {

class MyVar4 : public tpl::GameGlobals {
public:
    MyVar4();
    static MyVar4& of(rt::Player& player) { return GameGlobals::of<MyVar4>(player, "MyVar4"); }

    // Every global of the list back to its default (new game, final page); `so` stays open.
    void reset_fun() override;

    TPL_GLOBAL_LIST(MyVar4, GAME4_GLOBALS)
};

}  // namespace game4
