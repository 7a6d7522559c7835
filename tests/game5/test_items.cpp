// Game 5's items: the take and its flight, select-then-tap with a selection that stays, the
// counted icon and coin, the kite and box pages of the item panel, the bar's five pages, and
// the pick-ups, covers, targets and clue views of the rooms; a take never adds an item
// already held.
#include "game5/RevealClue.h"
#include "tests/game5/fixture.h"

namespace game5test {

using Game5Items = Game5Test;

// A take writes the list, the store and its flag on the tap itself; only the flight to the bar
// takes time. The checks before the first wait therefore hold at once, and the 300 ms wait then
// stops inside the flight.
TEST_F(Game5Items, ATakeFliesIntoTheBarWithInputOffAndASelectionStaysThroughMovesAndCloseUps) {
    run(kToPlayPage + kNewGame +
        "tap game/Symbol151_147/pt1\n"
        "expect game.array [1]\n"
        "expect store brisquel array [1]\n"
        "expect sound obj played\n"
        "expect MyVar5.kite1_taken true\n"
        "expect game/Symbol151_147/pt1 hidden\n"
        "wait 300\n");
    // Read straight from the game while the item is still flying: no tap reaches the room or the
    // bar until it lands.
    EXPECT_FALSE(game()->mouseChildren);
    // By 1200 ms the flight is over and the flying clip is parked at x -500. A new item goes to
    // the front of the list, so item 17 takes the first place and item 1 moves down one place of
    // 44: y 48 becomes 92. The target in f1's spot 6 takes item 26, so item 17 must neither act
    // there nor lose its selection.
    run("wait 900\n"
        "expect game/called.x -500\n"
        "expect game/md1.x 42\n"
        "expect game/md1.y 48\n" +
        take("Symbol149_143/pt1") + "expect game.array [17,1]\nexpect game/md1.y 92\n"
        // A press selects; a second press keeps it selected.
        "tap game/md17\nexpect game/md17 frame 2\ntap game/md17\nexpect game/md17 frame 2\nexpect game.ans 17\n" +
        right("f1") + open(1, 50) + close("Symbol141_257", 50) + "expect game/md17 frame 2\n" +
        // The selected piece on a target that takes another item does nothing.
        open(6, 50) + "tap game/dor/m6/mc1\nexpect MyVar5.knife_hitted false\nexpect game/md17 frame 2\n" +
        close("Symbol141_257", 50));
    // The input turned off by the flights has to be back on once the last close-up is shut.
    EXPECT_TRUE(game()->mouseChildren);
}

TEST_F(Game5Items, AFurtherIconOnlyRaisesTheCounterAndTheLastOnePlacedLeavesTheBar) {
    // One icon is already held and counted, so the next one is a further icon. With puzzlesolved8
    // set, spot 6 opens on its reward frame 13 and the swap puzzle need not be played.
    writeStore(recordAt(6, {{"array", ints({7, 1})}, {"IconCount", 1}, {"icon1_taken", true}, {"puzzlesolved8", true}}));
    // At 400 ms the flying clip shows frame 7, the icon; the count is checked at 1000 ms. The list
    // must stay [7,1], with neither a second 7 nor a new order, and the close-up shuts after the
    // take.
    run(kToPlayPage + kContinue + "expect game/md7/gtxt text \"1\"\nexpect game/md7/gtxt visible\n" +
        open(6, 50) + "expect game/dor/m6 frame 13\n"
        "tap game/dor/m6/pt1\n"
        "wait 400\n"
        "expect game/called frame 7\n"
        "wait 600\n"
        "expect MyVar5.IconCount 2\n"
        "expect game/md7/gtxt text \"2\"\n"
        "expect game.array [7,1]\n"
        "expect MyVar5.HitClip false\n");
    EXPECT_TRUE(game()->mouseChildren);
}

TEST_F(Game5Items, TheKitePageTakesTheChocolateOnlyAndTheKiteOverTheBoxPageOnlySelects) {
    writeStore(recordAt(5, {{"array", ints({23, 10, 1})}, {"choco_taken", true}, {"box_taken", true}, {"kite1_taken", true}}));
    // The same tap on the kite has two results: with the box page open it only selects, with no
    // page open it brings up frame 2. The chocolate then leaves the list, giving [10,1], and
    // taking item 6 removes the kite as well, giving [6,10]. The close button leaves the panel at
    // y 230, while the kite's removal leaves it at y 0.
    run(kToPlayPage + kContinue +
        "tap game/md10\n"
        "expect game/panel frame 3\n"
        "expect game/md10 frame 2\n"
        "tap game/md1\n"
        "expect game/panel frame 3\n"
        "expect game/md1 frame 2\n"
        "tap game/panel/btn\n"
        "expect game/panel frame 1\n"
        "expect game/panel.x 1500\n"
        "expect game/panel.y 230\n"
        // The selection survives the panel closing.
        "expect game/md1 frame 2\n"
        "tap game/md1\n"
        "expect game/panel frame 2\n"
        "expect game/panel.x 0\n"
        "tap game/Symbol117_162/mc1\n"
        "expect MyVar5.choco_hitted false\n"
        "tap game/md23\n"
        "tap game/Symbol117_162/mc1\n"
        "expect MyVar5.choco_hitted true\n"
        "expect game.array [10,1]\n"
        "waitfor game/Symbol117_162 frame 16 2000\n" +
        take("Symbol117_162/pt1") +
        "expect MyVar5.kite2_taken true\n"
        "expect game.array [6,10]\n"
        "expect game/md1.x -1500\n"
        "expect game/panel frame 1\n"
        "expect game/panel.y 0\n");
}

TEST_F(Game5Items, TheBoxPageKeepsItsLastCoinAfterClosingAndItsThirdCoinTakesTheBoxAway) {
    writeStore(recordAt(4, {{"array", ints({10})}, {"box_taken", true}}));
    // The coins share one entry, item 9, and are told apart by GoldCount, so two takes give
    // [9,10]. Reopened, the page stands on frame 36 at once, without playing its opening again,
    // and offers just the coin not yet taken.
    run(kToPlayPage + kContinue +
        "tap game/md10\n"
        "tap game/Symbol88_166/mc\n"
        "expect MyVar5.open5 true\n"
        "waitfor game/Symbol88_166 frame 36 3000\n" +
        take("Symbol88_166/pt1") + take("Symbol88_166/pt2") +
        "expect MyVar5.GoldCount 2\n"
        "expect game.array [9,10]\n"
        "tap game/panel/btn\n"
        "expect game/panel frame 1\n"
        "tap game/md10\n"
        "expect game/Symbol88_166 frame 36\n"
        "expect game/Symbol88_166/pt1 hidden\n"
        "expect game/Symbol88_166/pt3 visible\n" +
        take("Symbol88_166/pt3") + "expect MyVar5.GoldCount 3\nexpect game.array [9]\nexpect game/panel frame 1\n");
}

TEST_F(Game5Items, TheBarPagesFiveItemsAtATimeAndATakeBringsItBackToItsFirstPage) {
    rt::List held;
    // Eleven items fill two pages and one place of the third. Item 12 is the sixth, so it comes
    // into reach on the second page. Item 1 is left out so that the take at the end adds a new
    // entry.
    for (int n : {2, 3, 4, 5, 11, 12, 13, 14, 15, 16, 18}) held.emplace_back(n);
    writeStore(recordAt(4, {{"array", rt::Value(held)}}));
    // Each page is a step of -270, and the bar goes through all five pages even when the later
    // ones are empty: four steps reach -1080. The 1100 ms waits let each slide end before the next
    // tap.
    run(kToPlayPage + kContinue +
        // The back arrow on the first page does nothing.
        "tap game/pannals/mov_dwn\nwait 1100\nexpect game/pannals/content.y 0\n"
        "tap game/pannals/mov_up1\nwait 1100\nexpect game/pannals/content.y -270\n"
        "tap game/md12\nexpect game/md12 frame 2\n"
        "tap game/pannals/mov_up1\nwait 1100\ntap game/pannals/mov_up1\nwait 1100\ntap game/pannals/mov_up1\nwait 1100\n"
        "expect game/pannals/content.y -1080\n"
        // The forward arrow on the last page does nothing.
        "tap game/pannals/mov_up1\nwait 1100\nexpect game/pannals/content.y -1080\n"
        "expect game/md12 frame 2\n" +
        take("Symbol151_147/pt1") + "expect game/pannals/content.y 0\nexpect game/md1.y 48\nexpect game/md12 frame 2\n");
}

TEST_F(Game5Items, SpotPickUpsFinishTheirSpotWithTheLastAndTheRoomLookHidesWhatWasTaken) {
    // The spot stays open until its fourth pick-up. The list is newest first, so [15,11,29,18]
    // reads backwards as the order of the takes: pt2, pt4, pt1, pt3. Going to f3 and back shows
    // that the finished spot does not depend on the room staying on screen.
    run(kToPlayPage + kNewGame + right("f1") + right("f2") + open(4, 50) + take("dor/m4/pt2") +
        take("dor/m4/pt4") +
        "expect MyVar5.HitClip true\n"
        "expect game/dor/m4/pt2 hidden\n" +
        close("Symbol141_257", 50) +
        "expect game/dor/m4/g1/c2 hidden\n"
        "expect game/dor/m4/g1/c1 visible\n" +
        open(4, 50) + "expect game/dor/m4/pt4 hidden\n" + take("dor/m4/pt1") + take("dor/m4/pt3") +
        "expect MyVar5.HitClip false\n"
        "expect game/dor/m4 frame 3\n"
        "expect game/dor/d4.buttonMode false\n"
        "expect game.array [15,11,29,18]\n" +
        right("f3") + back("f2") + "expect game/dor/m4 frame 3\nexpect game/dor/d4.buttonMode false\n");
}

TEST_F(Game5Items, TargetsTakeTheirItemsInTheirOrderAndReopenOnTheStageReached) {
    // All five items are held from the start, so a refused tap can only come from the order of the
    // steps, not from an item that is lacking.
    writeStore(recordAt(4, {{"array", ints({24, 25, 22, 21, 26})}}));
    // The path dor/m6 means a different spot in each room: paste and brush belong to the first
    // room's, the knife to f1's. A refused item stays selected, as item 22 does on frame 2. Each
    // reopening must land on the stage reached, frame 20 or 21, and not on the start.
    run(kToPlayPage + kContinue + open(6) +
        // The brush before the paste does nothing.
        "tap game/md24\ntap game/dor/m6/mc1\nexpect MyVar5.paste_hitted false\n"
        "tap game/md25\ntap game/dor/m6/mc1\nexpect MyVar5.paste_hitted true\nexpect game/dor/m6 frame 3\n"
        "tap game/dor/m6/mc\nexpect MyVar5.open4 true\nwaitfor game/dor/m6 frame 20 2000\n" +
        close("Symbol40_40") + open(6) + "expect game/dor/m6 frame 20\nexpect game/dor/m6/mc2 visible\n" +
        close("Symbol40_40") + right("f1") + open(3, 50) +
        // The clean cloth before the soap does nothing.
        "tap game/md22\ntap game/dor/m3/mc1\nexpect MyVar5.soap_hitted false\nexpect game/md22 frame 2\n" +
        close("Symbol141_257", 50) + open(6, 50) +
        "tap game/md26\ntap game/dor/m6/mc1\nexpect MyVar5.knife_hitted true\nwaitfor game/dor/m6 frame 21 2000\nwait 50\n" +
        close("Symbol141_257", 50) + "expect game/dor/m6/g1 frame 2\n" + open(6, 50) +
        "expect game/dor/m6 frame 21\nexpect game/dor/m6/pt1 visible\n" + close("Symbol141_257", 50));
}

TEST_F(Game5Items, TheClothTargetTakesInputDuringItsAnimationAndReopensOnTheClothToTake) {
    writeStore(recordAt(7, {{"array", ints({27})}, {"cloth1_taken", true}}));
    // Frame 5 shows the animation still running when the close-up is shut. Closing resets the spot
    // to frame 1 but keeps cloth1_hitted, so reopening skips to frame 21, where the cloth can be
    // taken. Without that skip, a player who closed early could not get item 22.
    run(kToPlayPage + kContinue + open(3, 50) +
        "tap game/md27\ntap game/dor/m3/mc1\nexpect MyVar5.cloth1_hitted true\nwait 100\n"
        "expect game/dor/m3 frame 5\n" +
        close("Symbol141_257", 50) + "expect game/dor/m3 frame 1\nexpect game/dor/m3/g1 frame 2\n" + open(3, 50) +
        "expect game/dor/m3 frame 21\n" + take("dor/m3/pt1") +
        "expect game.array [22]\nexpect game/dor/m3 frame 22\nexpect game/dor/d3.buttonMode false\n");
}

TEST_F(Game5Items, ClueViewsAndTheRevealClue) {
    run(kToPlayPage + kNewGame + open(7) + "expect MyVar5.MathClue_saw true\n" +
        // The reveal clue lies under the open close-up.
        "expect game/darf_154 frame 1\n");
    // The handler is called directly, past the close-up that covers the clue, to show that it also
    // refuses by itself while a close-up is open.
    dynamic_cast<game5::darf_154*>(game()->child("darf_154"))->on_clues();
    // Once the close-up is shut the same clue opens on a tap. Its frame belongs to the visit and
    // is back at 1 after leaving the room, while MathClue_saw is kept.
    run("expect game/darf_154 frame 1\n" + close("Symbol40_40") + "tap game/darf_154/cc\nexpect game/darf_154 frame 2\n" +
        right("f1") + back("main") + "expect game/darf_154 frame 1\nexpect MyVar5.MathClue_saw true\n"
        // The still animation of f1 lets taps through to nothing and takes none itself.
        + right("f1") + "expect game/darf_182.mouseEnabled false\nexpect game/darf_182 frame 1\n");
}

TEST_F(Game5Items, TheExitDoorTakesTheScrewOnlyAndTheRunIsFinishedFromTheScrewOn) {
    // With gameStatus already true, the countdown must stand still before the screw is even used.
    writeStore(recordAt(6, {{"array", ints({8, 21})}, {"screw_taken", true}, {"gameStatus", true}, {"score", 90}}));
    // Item 21 is tried first and must leave the door as it was. The 2000 ms wait would lower
    // timeCnt if the clock still ran; it stays at 480 up to the final page, where the store is
    // emptied.
    run(kToPlayPage + kContinue +
        "tap game/md21\ntap game/Symbol2copy2_428/mc1\nexpect MyVar5.screw_hitted false\n"
        "expect game.timeCnt 480\nwait 2000\nexpect game.timeCnt 480\n"
        "tap game/md8\ntap game/Symbol2copy2_428/mc1\n"
        "expect MyVar5.screw_hitted true\n"
        "expect game.array [21]\n"
        "expect game/Right_btn hidden\n"
        "waitfor game label \"finalpages\" 4000\n"
        "expect game.gametimeStart false\n"
        "expect game.timeCnt 480\n"
        "expect store brisquel empty\n");
}

}  // namespace game5test
