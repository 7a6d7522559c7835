// Game 5's document class: the select-then-tap base with game 5's settings (Game5Tables) and
// its globals MyVar5. It runs the four room views (their arrows by the arrow table, the back
// button, the first view of a run), the take of an item with its flight into the bar, the
// counters of the icon and the gold coin with their short flight for a further piece, the
// removal of an item that a panel page turns into another, the spot lists' trims by solved puzzles, and
// guards continue on the final page. Clips of the game reach it as the shell's currentSWF
// (NHouseMc5::of) and call its operations by name.
#pragma once

#include <string>

#include "game5/MyVar5.h"
#include "template/select/SelectGame.h"

namespace game5 {

class RoomController;

class NHouseMc5 : public tpl::SelectGame {
public:
    NHouseMc5();

    tpl::GameGlobals& globals() const override;
    MyVar5& myVar() const;
    static NHouseMc5* of(const rt::Clip& clip);
    static NHouseMc5* of(tpl::FamilyHost& host);

    // ------------------------------------------------------------ navigation
    // The back button: f3 -> f2 -> f1 -> main; nothing while a close-up is open.
    void on_nextbg();

    // ------------------------------------------------------------ host contract
    // Continue reads and goes nowhere on the final page (a record saved during the escape
    // has already ended the run inside the game's own continue).
    void loadFun() override;
    void GoFun() override;

    // ------------------------------------------------------------ bar and items
    // Takes item n: its icon first in the bar, the held list stored at once, and the proxy's
    // flight from the finger, with input off until the bar is laid out again.
    void subtakeInv(int item) override;
    void zoomfun1();
    void funloop1();
    // Lays the held icons out on their slot marks, sliding each into place; input comes on
    // as each slide ends.
    void layOutSliding();
    // Item n leaves the bar without a selection (a panel page turned it into another item).
    void PanelSpliceFun(int item);
    // The counters of the icon (7) and of the gold coin (9): shown on the icon, and the icon
    // off the bar when none is left.
    void ItextFun() { counterText(kIconItem); }
    void GtextFun() { counterText(kGoldItem); }
    // The short flight of a further icon or gold coin; the bar does not change.
    void tweenFun1() { pieceFlight(kIconItem); }
    void GtweenFun1() { pieceFlight(kGoldItem); }
    void showCount(int item) override { counterText(item); }
    void onePieceMore(int item) override { pieceFlight(item); }
    // A page clip closes the item panel after its last pick-up.
    void closePanelAfterTake();

    // ------------------------------------------------------------ spot lists
    void MarrSpliceFun1(int spot) { myVar().removeSpot(1, spot); }
    void MarrSpliceFun2(int spot) { myVar().removeSpot(2, spot); }
    void MarrSpliceFun3(int spot) { myVar().removeSpot(3, spot); }
    void MarrSpliceFun4(int spot) { myVar().removeSpot(4, spot); }
    // The room controller of the view shown, or null.
    RoomController* controller() const;
    // A spot clip of the room shown handed out its last reward: the spot leaves its list and
    // its close-up closes at once.
    void finishSpot(int spot);

    static constexpr int kIconItem = 7, kGoldItem = 9;

protected:
    void enterView(const tpl::FrameRow& row) override;
    void firstViewExtras() override;
    // View f3 shows the clue of dial lock 5: marked again after the shell's second read of a
    // record on continue, which may predate it.
    void firstViewCatchUps() override;
    void iconPressed(int item) override;

private:
    void counterText(int item);
    void pieceFlight(int item);
    rt::Clip* proxy() const { return child("called"); }
};

}  // namespace game5
