// A small select-then-tap game on the select base (SelectGame), the way games whose items are
// selected in the bar and tapped onto targets, and whose close-ups open in place, build on it.
//
// Frames: play page, instructions, room views "main" and "f1", final page. The bar pages
// sideways: three pages of 321 (`mov_up1` forward, `mov_dwn` back on its press, two seconds a
// slide), five slots a page; a press deselects first. Items: 1 key, 2 note (viewable: panel
// page 2), 3 coins (counted, counter coinCount, text txt/stext, each coin also raises
// coinsTaken), 4 cup, 5 stone, 6 brush, 7 map (viewable: page 3).
//
// "main" holds the pick-ups pk1 (key, key1Num), pk2 (note, noteNum), pk3a and pk3b (coins,
// coin1Num, coin2Num), pk4 (cup, cupNum), pk5 (stone, stoneNum), pk6 (brush, brushNum), pk7 (map, mapNum), and
// the container Clip1 with three hotspots opened in place: mv1 a plain close-up (its content
// MClip1 holds a Down_btn), mv2 a stage clip (its close-up's MClip1 takes the key: keyUsed,
// then it plays its finishing animation "a3", input off, ending the close-up, to its finished
// look "a4"), mv3 a close-up that lands on its finished look at once while shelfDone is set.
// "f1" holds stage targets: `cupTarget` takes the cup (used up at the tap: cupUsed), `jar`
// takes two coins one at a time (jar1, jar2), `box` opens by a tap (boxOpen, deselecting
// first) and then takes the stone (boxDone), and `door` takes the brush and then the key in
// turn on one armed area (doorBrush, doorKey).
#pragma once

#include "runtime/registry.h"
#include "template/document/GameGlobals.h"
#include "template/select/SelectGame.h"

namespace tpltest {

class SelGlobals : public tpl::GameGlobals {
public:
    SelGlobals();
    void reset_fun() override;
    int TopCount = 0, cframe = 1, coinCount = 0, coinsTaken = 0;
    bool downPressed = false, keyUsed = false, shelfDone = false, cupUsed = false, jar1 = false, jar2 = false,
         boxOpen = false, boxDone = false, doorBrush = false, doorKey = false;
    int key1Num = 0, noteNum = 0, coin1Num = 0, coin2Num = 0, cupNum = 0, stoneNum = 0, brushNum = 0, mapNum = 0;
};

class TestSelect : public tpl::SelectGame {
public:
    TestSelect();
    tpl::GameGlobals& globals() const override;
    SelGlobals& vars() const;
    void subtakeInv(int item) override;
    void Down_btnFun();
    int takes = 0;  // subtakeInv calls that took an item

protected:
    void enterView(const tpl::FrameRow& row) override;
    void arrowPress(const std::string& arrow) override;
    void arrowsChanged() override;

private:
    void armHotspots();
};

// The test select game's tables, as registerSelectTestClasses registers it.
const tpl::SelectConfig& testSelectConfig();
void registerSelectTestClasses(rt::Registry& registry);

}  // namespace tpltest
