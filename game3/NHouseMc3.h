// Game 3's document class: the room-game template with game 3's config (Game3Tables), its
// 102 progress flags, the bomb's two dial positions and the game's own operations: the
// cutter of room "f3", the marks on the two holders' bar icons, the net's removal after its
// fourth screw, the door of "f5", the bomb page opened over room "main", and the bar
// removals that game 3's clips call.
#pragma once

#include <string>

#include "game3/Game3Flags.h"
#include "game3/MyVar3.h"
#include "template/document/FlagList.h"
#include "template/room/RoomGame.h"

namespace game3 {

class NHouseMc3 : public tpl::RoomGame {
public:
    NHouseMc3();

    TPL_FLAG_LIST(NHouseMc3, GAME3_PROGRESS_FLAGS)

    double cf = 1, cg = 1;  // frames of the bomb's red and green dials

    tpl::GameGlobals& globals() const override;
    MyVar3& myVar() const;
    // The play-page values, the bomb's dials at frame 1.
    void resetvaribl() override;

    // The cutter `tc` of room "f3": offered (frame 2, a pick-up of item 27), and taken.
    void cutter_fun();
    void tc_fun_2();
    // The marks of the placed papers on the holders' bar icons (md11/cc, md16/ss).
    void StarVis();
    void StarVis1();
    // The net comes away (it plays from its frame 2, whose end shows "f5"), provided close-up
    // "f4" shows it.
    void netAway();
    // The net's step after its fourth screw: 500 ms later the net comes away, while "f4" still
    // shows it.
    void netStepLater();

    // Bar removals called by game 3's clips.
    void puzzle_paper_used_fun() { removeFromBar(4); }
    void all_papers_used_fun() { removeFromBar(11); }
    void rose_paper_used_fun() { removeFromBar(22); }

    static constexpr int kNetStepMs = 500;

protected:
    // A take that replaces the item it came from (the bomb the safeguard, paper 3 the bag, the
    // full round its holder) takes that item off the bar first.
    void takeItem(int item) override;
    void viewExtras(const std::string& label) override;
    void closeupExtras(const std::string& label) override;
    void panelOpening(int page) override;
    void panelClosing(int page) override;

private:
    void marks(int holder, const std::string& marksName, const std::string& flagStem, int count);
};

}  // namespace game3
