// Game 4's room props played in their views: the cupboards (opened once and left open, or
// closed again when left full), the doors opened with items that stay a way on, the scanner
// door's two tools in their order, the Soap clue box whose door takes the knife's selection,
// the Color clue cupboard, the boxes of f2 and f3 that take only their tool, the pipe box's
// cups left for a later visit, clue hotspots retired by their puzzles, the button holder.
#include "runtime/button.h"
#include "tests/game4/fixture.h"

namespace game4test {

using Game4Props = Game4Test;

namespace {

// Leaves the view shown for another and comes back (the container built afresh).
void reenter(game4::NHouseMc4& g, const std::string& label) {
    // The detour goes through f1 when the label is main and through main otherwise, so it never
    // lands on the label it must come back to: "f2" gives main, then f2. Both jumps are direct,
    // without an arrow's tap or wait.
    g.gotoAndStop(std::string_view(label == "main" ? "f1" : "main"));
    g.gotoAndStop(std::string_view(label));
}

}  // namespace

// After the view is built again, the cupboard can show a3 only if the view sets it from MyVar4.
// The first return checks the open door with round3 still inside, the second that the taken round3
// stays hidden.
TEST_F(Game4Props, TheMainCupboardOpensOnceAndStaysOpen) {
    run(kToPlayPage + std::string(kNewGame) +
        "expect game/quor465_64 frame 1\n"
        "tap game/quor465_64/open1door\n"
        "expect game/quor465_64 frame 2\n"
        "wait 400\n"
        "expect game/quor465_64 label \"a3\"\n"
        "expect MyVar4.open1 true\n");
    reenter(*game(), "main");
    // Picking up round3 puts item 1 in the bar; the 900 ms pass before the counters and game.array
    // are read.
    run("expect game/quor465_64 label \"a3\"\n"
        "tap game/quor465_64/round3\nwait 900\n"
        "expect MyVar4.round3Num 1\nexpect MyVar4.RoundCount 1\nexpect game.array [1]\n");
    reenter(*game(), "main");
    run("expect game/quor465_64 label \"a3\"\nexpect game/quor465_64/round3 hidden\n");
}

TEST_F(Game4Props, TheClothCupboardLeftFullClosesAgainAndOnceEmptiedStaysShut) {
    // The record starts in f2 with an empty bar. Opening the door without taking cloth1 reaches
    // frame 10, a state the next visit must not keep.
    continueFrom(savedWith(6, {}), "tap game/quor797_301/door1\nwait 400\nexpect game/quor797_301 frame 10\n"
                                   "expect game/quor797_301/cloth1 visible\n");
    // The cloth was left behind, so the cupboard is back on frame 1 and the door has to be tapped
    // again before cloth1 can be taken.
    reenter(*game(), "f2");
    run("expect game/quor797_301 frame 1\n"
        "tap game/quor797_301/door1\nwait 400\n"
        "tap game/quor797_301/cloth1\n"
        "expect game/quor797_301 label \"a4\"\n"
        "wait 900\n"
        "expect game/quor797_301 label \"a5\"\n"
        "expect game.array [15]\nexpect MyVar4.cloth1Num 1\n");
    // This return takes the other branch: with cloth1Num at 1 the cupboard comes back at a5, and
    // door1 is gone instead of being ready to open.
    reenter(*game(), "f2");
    run("expect game/quor797_301 label \"a5\"\nexpect game/quor797_301/door1 absent\n");
}

TEST_F(Game4Props, TheKeyDoorTakesOnlyKeyOneAndStaysAWayOn) {
    // Item 17 is the key and item 7 the book, so the bar goes from [17,7] to [7] when the door
    // accepts the key. The walk to f2, back to f1 and through door1 again shows that a4 outlives a
    // change of view, while mv8 itself no longer acts as a button.
    continueFrom(savedWith(5, {17, 7}), "tap game/mv8\ntap game/md7\nexpect game/md7 frame 1\n");
    // The book's page opened instead of the book being selected; with the key it works.
    run("tap game/panel/btn\ntap game/md17\ntap game/mv8/MClip1\n"
        "expect MyVar4.key1_hitted true\nexpect MyVar4.mv8Done true\n"
        "expect game/mv8 label \"a3\"\nexpect game.array [7]\nexpect MyVar4.downPressed false\n"
        "waitfor game/mv8 label \"a4\" 2000\n" +
        go("mv8/door1", "f2") + go("Left_btn", "f1") +
        "expect game/mv8 label \"a4\"\nexpect game/mv8.buttonMode false\n" + go("mv8/door1", "f2"));
}

TEST_F(Game4Props, TheScannerDoorTakesTheMachineAndThenTheFingerprint) {
    // Item 4 is the machine and item 11 the fingerprint. The wrong order must cost nothing, so the
    // bar still reads [4,11]; the right order takes it to [11] and then to []. Closing and
    // reopening the close-up between the two tools checks that the machine stays in place at a3
    // while the door is only half done.
    continueFrom(savedWith(6, {4, 11}), "tap game/mv10\n"
                                        // The fingerprint before the machine does nothing.
                                        "tap game/md11\ntap game/mv10/MClip1\n"
                                        "expect MyVar4.fingerprint1_hitted false\nexpect game.array [4,11]\n"
                                        "tap game/md4\ntap game/mv10/MClip1\n"
                                        "expect MyVar4.machine1_hitted true\nexpect game.array [11]\n"
                                        "wait 400\nexpect game/mv10/MClip1/machine1 label \"a3\"\n"
                                        "expect game/mv10 frame 2\n"
                                        "tap game/mv10/MClip1/Down_btn\ntap game/mv10\n"
                                        "expect game/mv10/MClip1/machine1 label \"a3\"\n"
                                        "tap game/md11\ntap game/mv10/MClip1\n"
                                        "expect MyVar4.fingerprint1_hitted true\nexpect MyVar4.mv10Done true\n"
                                        "expect game.array []\n"
                                        "waitfor game/mv10 label \"a4\" 2000\n" +
                                        go("mv10/door1", "f4"));
}

TEST_F(Game4Props, TheSoapClueBoxsDoorTakesTheSelectionSoTheKnifeNeedsASecondTap) {
    // Two taps on md20 are needed because opening open4door clears the selection: md20 falls back
    // to frame 1 with the knife unused. knife2_hitted and knife_2_hitted are separate flags: the
    // first is true once the knife has cut, the second is checked when item 20 is back in the bar
    // after closing. The bar goes [20], [], [20].
    continueFrom(savedWith(8, {20}), "tap game/mv18\ntap game/md20\n"
                                     "tap game/mv18/MClip1/box1/open4door\n"
                                     "expect MyVar4.open4 true\nexpect game/md20 frame 1\nexpect MyVar4.knife2_hitted false\n"
                                     "expect game/mv18/MClip1/box1 label \"a2\"\n"
                                     "tap game/md20\ntap game/mv18/MClip1/box1\n"
                                     "expect MyVar4.knife2_hitted true\nexpect game.array []\n"
                                     "waitfor game/mv18/MClip1/box1 label \"a4\" 2000\nexpect MyVar4.SoapClue true\n"
                                     // Closing the close-up gives the knife back after this first use.
                                     "tap game/mv18/MClip1/Down_btn\nwait 900\nexpect game.array [20]\n"
                                     "expect MyVar4.knife_2_hitted true\n"
                                     "tap game/mv18\nexpect game/mv18/MClip1/box1 label \"a4\"\n");
}

TEST_F(Game4Props, TheColorClueCupboardOpensByItsDoorAndStaysOpen) {
    // The bar is empty, so no tool is involved. open3door is a child of mv19 and not of the
    // close-up MClip1, so its hiding is checked apart from the a2 label, both at once and after
    // the close-up is reopened.
    continueFrom(savedWith(8, {}), "tap game/mv19\nexpect game/mv19/MClip1 frame 1\n"
                                   "tap game/mv19/open3door\n"
                                   "expect MyVar4.open3 true\nexpect MyVar4.ColorClue true\n"
                                   "expect game/mv19/MClip1 label \"a2\"\nexpect game/mv19/open3door hidden\n"
                                   "tap game/mv19/MClip1/Down_btn\ntap game/mv19\n"
                                   "expect game/mv19/MClip1 label \"a2\"\nexpect game/mv19/open3door hidden\n");
}

TEST_F(Game4Props, TheBoxesOfTheShelvesAndTheCornerTakeOnlyTheirTools) {
    // Each box is tried with the other's tool first, which must leave both the flag and the bar
    // alone. Item 3 opens the f2 box, leaving [15]; the machine found inside is item 4 and goes in
    // front, giving [4,15].
    continueFrom(savedWith(6, {3, 15}), "tap game/md15\ntap game/Clip3/box1\n"
                                        "expect MyVar4.laserpen_hitted false\nexpect game.array [3,15]\n"
                                        "tap game/md3\ntap game/Clip3/box1\n"
                                        "expect MyVar4.laserpen_hitted true\nexpect game.array [15]\n"
                                        "waitfor game/Clip3/box1 label \"a3\" 3000\n"
                                        "tap game/Clip3/box1/machine1\nwait 900\nexpect game.array [4,15]\n");
    // The open state and the emptied state are restored separately: the box must be at a3 and
    // machine1 must not be offered a second time.
    reenter(*game(), "f2");
    run("expect game/Clip3/box1 label \"a3\"\nexpect game/Clip3/box1/machine1 hidden\n");
    // The bar is carried into f3, so item 4 from the first box serves as the wrong tool here, and
    // using the cloth, item 15, leaves [4].
    game()->gotoAndStop(std::string_view("f3"));
    run("tap game/md4\ntap game/quor804_350/box1\nexpect MyVar4.cloth1_hitted false\n"
        "tap game/md15\ntap game/quor804_350/box1\nexpect MyVar4.cloth1_hitted true\nexpect game.array [4]\n"
        "waitfor game/quor804_350/box1 label \"a3\" 2000\nexpect MyVar4.TimeClue true\n");
    reenter(*game(), "f3");
    run("expect game/quor804_350/box1 label \"a3\"\n");
}

TEST_F(Game4Props, ThePipeBoxsCupsWaitForALaterVisit) {
    // Item 16 opens the box, and its cups can be taken once mv20 reaches a4. One cup is taken and
    // one left, so that the next visit has both cases to restore.
    continueFrom(savedWith(8, {16}), "tap game/mv20\ntap game/md16\ntap game/mv20/MClip1\n"
                                     "expect MyVar4.pipe1_hitted true\nexpect MyVar4.mv20Done true\n"
                                     "waitfor game/mv20 label \"a4\" 3000\n"
                                     "tap game/mv20/goldencup5\nwait 900\n"
                                     "expect MyVar4.GoldencupCount 1\nexpect game.array [12]\n");
    // Each cup needs its own remembered state: cup 5 stays hidden, cup 6 can still be taken, and
    // the count goes on from 1 to 2 instead of starting again.
    reenter(*game(), "f4");
    run("expect game/mv20 label \"a4\"\nexpect game/mv20/goldencup5 hidden\nexpect game/mv20/goldencup6 visible\n"
        "tap game/mv20/goldencup6\nwait 900\nexpect MyVar4.GoldencupCount 2\n");
}

TEST_F(Game4Props, ClueHotspotsRetiredByTheirPuzzlesOpenNoMore) {
    const std::pair<int, const char*> clues[] = {{5, "ColorFlowerClue"}, {6, "AppleClue"},     {11, "StarClue"},
                                                 {15, "SymbolClue"},      {16, "DirectionClue"}, {17, "BoardClue"},
                                                 {33, "FlowerClue"}};
    // Each pair adds two true values, such as mv5Done and ColorFlowerClue, so the seven pairs give
    // fourteen entries and a single saved game covers them all.
    rt::Record more;
    for (const auto& [n, clue] : clues) {
        more.emplace_back("mv" + std::to_string(n) + "Done", true);
        more.emplace_back(clue, true);
    }
    continueFrom(savedWith(4, {}, more));
    for (const auto& [n, clue] : clues) {
        SCOPED_TRACE(clue);
        // The hotspots lie in different views, so the view is looked up by hotspot number. The
        // result is dereferenced unchecked: a number added to the list must belong to a view.
        game()->gotoAndStop(game4::viewOfHotspot(n)->frame);
        // The clip is fetched after the jump, on each pass, because it belongs to the view just
        // shown. A null ends the whole test before h is used.
        rt::Clip* h = game()->hotspotClip(n);
        ASSERT_NE(h, nullptr);
        // buttonMode covers how the hotspot presents itself; the tap that follows checks that it
        // does not open either, since it has to stay on frame 1.
        EXPECT_FALSE(h->buttonMode);
        run("tap game/mv" + std::to_string(n) + "\nexpect game/mv" + std::to_string(n) + " frame 1\n");
        EXPECT_TRUE(game()->flag(clue));
    }
}

TEST_F(Game4Props, TheButtonHoldersButtonIsOutOfTabFocusAndDoesNothing) {
    run(kToPlayPage + std::string(kNewGame));
    rt::Clip* aa = at("quor425_92/aa");
    ASSERT_NE(aa, nullptr);
    EXPECT_FALSE(aa->tabEnabled);
    // Both events are checked because a handler on either one would make the button react to a
    // tap.
    EXPECT_FALSE(aa->hasListeners(rt::Event::Click) || aa->hasListeners(rt::Event::Press));
    run("tap game/quor425_92/aa\nexpect game label \"main\"\nexpect MyVar4.downPressed false\n");
}

}  // namespace game4test
