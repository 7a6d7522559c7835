// Game 4's exit door (the lock frame drag, key 2 in the slot, the escape to the final page),
// the clock and the colour board, with their edge cases: hands of twelve hours
// that come round, a key that counts as in once it has left the bar, a record saved during
// the escape that ends on the final page.
#include "tests/game4/fixture.h"

namespace game4test {

using Game4Puzzles = Game4Test;

namespace {

std::string taps(const std::string& path, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "tap " + path + "\n";
    return s;
}

// The lock frame of the door's close-up spans x 297..387, y 142..362 on the stage.
const std::string kLock = "game/mv22/MClip1/lockFrame";
const char* kOpenTheLock =
    "press-at 342 160\n"
    "move-to 342 220\n"
    "move-to 342 260\n"
    "release-at 342 260\n";

}  // namespace

TEST_F(Game4Puzzles, TheLockFrameStepsWithThePointerAndSpringsBackOnRelease) {
    continueFrom(savedWith(8, {27}),
                 "tap game/mv22\n"
        "expect game/mv22/MClip1 label \"a1\"\n"
        "expect " + kLock + ".buttonMode true\n"
        // The key slot takes nothing while the lock is shut.
        "tap game/md27\n"
        "tap game/mv22/MClip1/box1\n"
        "expect game/mv22/MClip1/box1 frame 1\n"
        "press-at 342 160\n"
        "move-to 342 200\n"
        "expect " + kLock + " frame 5\n"
        // Up (and level) steps it back, one frame a move.
        "move-to 342 198\n"
        "expect " + kLock + " frame 1\n"
        "move-to 342 210\n"
        "expect " + kLock + " frame 5\n"
        "move-to 360 210\n"
        "expect " + kLock + " frame 1\n"
        "release-at 360 210\n"
        "expect " + kLock + " label \"a1\"\n"
        "expect " + kLock + " frame 1\n"
        "expect MyVar4.lockFrameDone false\n"
        "expect game/mv22/MClip1.Played false\n");
    EXPECT_TRUE(noOverlaps("f4, exit door locked"));
    run(std::string(kOpenTheLock) +
        "expect MyVar4.lockFrameDone true\n"
        "expect game/mv22/MClip1 label \"a2\"\n"
        "expect game/mv22/MClip1/box1.buttonMode true\n"
        // Closed and opened again: the lock stays open and the slot armed.
        "tap game/mv22/MClip1/Down_btn\n"
        "tap game/mv22\n"
        "expect game/mv22/MClip1 label \"a2\"\n"
        "expect game/mv22/MClip1/box1.buttonMode true\n"
        // Without the key selected the slot does nothing.
        "tap game/mv22/MClip1/box1\n"
        "expect game/mv22/MClip1/box1 frame 1\n");
    EXPECT_TRUE(noOverlaps("f4, exit door open"));
}

TEST_F(Game4Puzzles, KeyTwoInTheSlotStartsTheEscapeToTheFinalPage) {
    continueFrom(savedWith(8, {27, 9}, {{"lockFrameDone", true}, {"score", 700}}),
                 "tap game/mv22\n"
        "tap game/md27\n"
        "tap game/mv22/MClip1/box1\n"
        "expect game/mv22/MClip1/box1 label \"a2\"\n"
        // The key leaves the bar as it goes in, and counts as in at once.
        "expect game.array [9]\n"
        "expect MyVar4.key2_hitted true\n"
        "expect MyVar4.key_2_hitted false\n");
    EXPECT_FALSE(game()->mouseChildren);
    run("waitfor game/mv22 label \"a3\" 2000\n"
        "expect MyVar4.key_2_hitted true\n"
        "expect MyVar4.mv22Done true\n"
        "expect MyVar4.downPressed false\n"
        "expect MyVar4.TopCount 0\n"
        "expect game.gameStatus true\n"
        "expect game/Left_btn hidden\n"
        "expect game/Right_btn hidden\n");
    EXPECT_FALSE(game()->mouseChildren);
    const int scoreAtEscape = game()->score;
    run("waitfor game label \"finalpages\" 10000\n");
    EXPECT_GT(std::stoi(dynamic_cast<rt::TextField*>(game()->child("total_txt"))->text), scoreAtEscape);
    EXPECT_TRUE(game()->mouseChildren);
    run("expect game.score 0\n"
        "expect game.gametimeStart false\n"
        "expect store tollimer empty\n"
        "expect MyVar4.key2_hitted false\n"
        "expect MyVar4.lastFrame 0\n"
        "expect sound bgSound stopped\n"
        "tap game/again_btn\n"
        "expect game label \"playpage\"\n"
        "expect game/play_btn visible\n"
        "expect game/loadbtn frame 2\n");
}

TEST_F(Game4Puzzles, AKeyThatLeftTheBarBeforeASaveIsInAfterContinue) {
    continueFrom(savedWith(8, {27}, {{"lockFrameDone", true}}), "tap game/mv22\ntap game/md27\ntap game/mv22/MClip1/box1\nframes 2\n");
    // Saved during the key's animation (the shell saves on a key press on ARM devices).
    game()->saveFun();
    run("expect store tollimer array []\n"
        "expect store tollimer key2_hitted true\n"
        "expect store tollimer TopCount 22\n");
    TearDown();
    SetUp();
    continueFrom({{"clueArr", rt::List{rt::Value("")}}, {"lastFrame", 8}, {"array", rt::List{}}, {"lockFrameDone", true},
                    {"key2_hitted", true}, {"TopCount", 22}, {"downPressed", true}},
        "expect MyVar4.key_2_hitted true\n"
        "expect game/mv22 label \"a3\"\n"
        "waitfor game label \"finalpages\" 10000\n");
}

TEST_F(Game4Puzzles, ARecordSavedDuringTheEscapeEndsOnTheFinalPage) {
    continueFrom(savedWith(8, {}, {{"lockFrameDone", true}, {"key2_hitted", true}, {"key_2_hitted", true}, {"mv22Done", true},
                                     {"gameStatus", true}, {"score", 420}}),
        "expect game label \"f4\"\n"
        "expect game/mv22 label \"a4\"\n"
        "wait 100\n"
        "expect game label \"finalpages\"\n"
        "expect game/total_txt text \"420\"\n");
}

TEST_F(Game4Puzzles, TheClocksFourStepsWithHandsComingRound) {
    saved(savedWith(9, {}, {{"TimeClue", true}}));
    const std::string c1 = "game/mv23/MClip1/c1", c2 = "game/mv23/MClip1/c2";
    run(std::string(kToPlayPage) + kContinue + "tap game/mv23\n" + taps(c1, 3) +
        "expect game/mv23/MClip1/r1 frame 4\n"
        "expect game/mv23/MClip1/d1 frame 2\n"
        "expect game/mv23.TimeDone1 true\n"
        // The other hand off its first hour: no step can be met.
        + taps(c2, 1) + taps(c1, 1) +
        "expect game/mv23/MClip1/d2 frame 1\n"
        // Round the twelve hours back to the first: the tap that brings it there makes the
        // position, which meets the next step.
        + taps(c2, 10) + "expect game/mv23/MClip1/r2 frame 12\nexpect game/mv23/MClip1/d2 frame 1\n" + taps(c2, 1) +
        "expect game/mv23/MClip1/r2 frame 1\n"
        "expect game/mv23/MClip1/r1 frame 5\n"
        "expect game/mv23/MClip1/d2 frame 2\n" +
        taps(c1, 3) + "expect game/mv23/MClip1/d3 frame 2\n" + taps(c1, 6) +
        "expect game/mv23/MClip1/r1 frame 2\n"
        "expect game/mv23/MClip1/d4 frame 2\n"
        "expect MyVar4.TimeDone true\n"
        "expect game/mv23/MClip1/c1.buttonMode false\n");
    EXPECT_FALSE(game()->mouseChildren);
    run("wait 300\n"
        "expect game/mv23 label \"a3\"\n"
        "expect MyVar4.downPressed false\n"
        "expect game/Left_btn visible\n"
        "waitfor game/mv23 label \"a4\" 2000\n");
    EXPECT_TRUE(game()->mouseChildren);
    EXPECT_TRUE(noOverlaps("f5, the clock solved"));
    run("tap game/mv23/pipe1\n"
        "expect MyVar4.pipe1Num 1\n"
        "expect MyVar4.mv23Done true\n"
        "wait 800\n"
        "expect game.array [16]\n" +
        go("Left_btn", "f6") + go("Right_btn", "f5") +
        "expect game/mv23 label \"a4\"\n"
        "expect game/mv23/pipe1 hidden\n"
        "expect game/mv23.buttonMode false\n");
}

TEST_F(Game4Puzzles, TheClockWithoutItsClueLightsNothing) {
    continueFrom(savedWith(9, {}), "tap game/mv23\n" + taps("game/mv23/MClip1/c1", 3) +
        "expect game/mv23/MClip1/r1 frame 4\n"
        "expect game/mv23/MClip1/d1 frame 1\n"
        "expect game/mv23.TimeDone1 false\n");
    EXPECT_TRUE(noOverlaps("f5, the clock"));
}

TEST_F(Game4Puzzles, TheColourBoardPaintsInTurnAndSolvesOnceItsClueIsSeen) {
    saved(savedWith(10, {}));
    const std::string d = "game/mv26/MClip1/d";
    // Without the clue the right row solves nothing; the seventh tap paints the first cell again.
    run(std::string(kToPlayPage) + kContinue + "tap game/mv26\n" + taps(d + "1", 1) + taps(d + "3", 2) + taps(d + "2", 3) +
        "expect game/mv26/MClip1/c3 frame 3\n"
        "expect game/mv26/MClip1/c6 frame 2\n"
        "expect game/mv26.Count 0\n"
        "expect game/mv26.CrtCount 0\n"
        "expect MyVar4.BoardDone false\n" +
        taps(d + "3", 1) + "expect game/mv26/MClip1/c1 frame 3\n");
    EXPECT_TRUE(game()->child("Clip7")->child("mv26")->child("MClip1")->child("c1")->glow.has_value());
    run("wait 200\n");
    EXPECT_FALSE(game()->child("Clip7")->child("mv26")->child("MClip1")->child("c1")->glow.has_value());
    EXPECT_TRUE(noOverlaps("f6, the colour board"));
    TearDown();
    SetUp();
    continueFrom(savedWith(10, {}, {{"BoardClue", true}}), "tap game/mv26\n" + taps(d + "1", 1) + taps(d + "3", 2) + taps(d + "2", 3) +
        "expect MyVar4.BoardDone true\n"
        "expect MyVar4.mv17Done true\n"
        "wait 300\n"
        "waitfor game/mv26 label \"a4\" 2000\n"
        "tap game/mv26/icon1\n"
        "wait 800\n"
        "expect MyVar4.mv26Done false\n"
        "tap game/mv26/icon2\n"
        "wait 800\n"
        "expect MyVar4.mv26Done true\n"
        "expect game.array [19,18]\n");
}

}  // namespace game4test
