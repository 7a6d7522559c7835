// Game 1's document class in the app: the play page, new game, the rooms and close-ups,
// the first view of a run, exit and continue through both handlers, the final page.
#include "tests/game1/fixture.h"

namespace game1test {

using Game1Flow = Game1Test;

// Walks the three rooms in a row, main, f1, f2: the room at either end hides the arrow that would
// lead past it. Before that, the load button is tapped while on frame 2, its look when there is
// nothing to continue, and the label must stay "playpage".
TEST_F(Game1Flow, NewGameRoomsAndCloseUps) {
    run(std::string(kToPlayPage) +
        "expect game/play_btn visible\n"
        "expect game/loadbtn frame 2\n"
        "tap game/loadbtn\n"
        "expect game label \"playpage\"\n" + kNewGame +
        "expect game.once true\n"
        "expect game.gametimeStart true\n"
        "expect game.timeCnt 480\n"
        "expect sound bgSound playing\n"
        "expect MyVar1.lastFrame 4\n"
        "expect game/Right_btn visible\n"
        "expect game/Left_btn hidden\n"
        "expect game/Up_btn hidden\n"
        "expect game/Down_btn hidden\n"
        "expect game/m1.buttonMode true\n"
        "expect game/m5.buttonMode false\n"
        "expect game/pannals/content/md17 exists\n"
        "expect game/pannals/content/nn7 exists\n" +
        go("Right_btn") + "expect game label \"f1\"\n"
        "expect game/Left_btn visible\n"
        "expect game/Right_btn visible\n" +
        go("Right_btn") + "expect game label \"f2\"\n"
        "expect game/Right_btn hidden\n" +
        go("Left_btn") + go("m17") + "expect game label \"f3\"\n"
        "expect game/Down_btn visible\n"
        "expect game/Left_btn hidden\n"
        "expect MyVar1.lastFrame 7\n" +
        go("Down_btn") + "expect game label \"f1\"\n" + go("Left_btn") +
        // The plant: the first tap only moves it, the second opens f31.
        go("m6") + "expect game label \"main\"\n"
        "expect game.plant_click true\n" +
        go("m6") + "expect game label \"f31\"\n" + go("Down_btn") + "expect game label \"main\"\n"
        "expect sound bgSound playing\n");
    // The script's "playing" check would also hold with the music started twice over itself.
    // Counting the channels after all these room changes shows that none of them added a second
    // one.
    EXPECT_EQ(playingChannels("bgSound"), 1);
}

TEST_F(Game1Flow, DownArrowOfEveryCloseUpLeadsToItsRoom) {
    run(std::string(kToPlayPage) + kNewGame);
    // Frame numbers run four ahead of the f labels, so 7 is f3 and 17 is f13. Frame 23 is f19
    // itself: its empty room marks the one case where the arrow is visible but a tap leaves the
    // game on the same frame.
    const std::vector<std::pair<int, std::string>> rooms = {{7, "f1"}, {9, "main"}, {17, "f2"}, {23, ""}, {35, "main"}};
    for (const auto& [frame, room] : rooms) {
        SCOPED_TRACE(frame);
        // Jumps straight to the close-up, whichever room the previous row ended in, so all rows
        // share one run and their order doesn't matter.
        game()->gotoAndStop(frame);
        run("expect game/Down_btn visible\n" + go("Down_btn") +
            (room.empty() ? "expect game label \"f19\"\n" : "expect game label \"" + room + "\"\n"));
    }
}

TEST_F(Game1Flow, InertHotspotDoesNothing) {
    run(std::string(kToPlayPage) + kNewGame + go("Right_btn"));
    // Set while already standing on f1, so the script then goes out to main and back. The hotspot
    // is checked only after the room has been entered anew with the flag on.
    game()->towel_taken = true;
    run(go("Left_btn") + go("Right_btn") + "expect game/m17.buttonMode false\n" + go("m17") +
        "expect game label \"f1\"\n");
}

TEST_F(Game1Flow, ExitSavesAndContinueBringsBackTheSavedScore) {
    run(std::string(kToPlayPage) + kNewGame + go("Right_btn") + "wait 3000\n");
    // Read from the live game before the exit tap, then compared with both the saved and the
    // continued score. The exact match also requires that no further points are counted between
    // this read and the save.
    const int score = game()->score;
    // A score of 0 would let the later comparisons pass even if continuing had reset it, so the
    // test stops here unless points were really earned.
    ASSERT_GT(score, 0);  // the shell counts 7 a second during timed play
    // The exit button (its click runs the game's nExitFun).
    run("tap game/dm\n"
        "expect game label \"playpage\"\n"
        "expect game/play_btn hidden\n"
        "expect game/loadbtn frame 1\n"
        "expect store varnholt lastFrame 5\n"
        "expect store varnholt score " + std::to_string(score) + "\n"
        "expect store varnholt total 17\n"
        "expect sound bgSound playing\n"
        "tap game/loadbtn\n"
        "expect game label \"f1\"\n"
        "expect game.score " + std::to_string(score) + "\n"
        "expect game.gametimeStart true\n"
        "expect game.once true\n");
    // The music already plays on the play page after the exit, so continuing must not start
    // another channel on top of it.
    EXPECT_EQ(playingChannels("bgSound"), 1);
}

TEST_F(Game1Flow, RecordHoldsTheHeaderTotalFlagsAndCounters) {
    run(std::string(kToPlayPage) + kNewGame);
    // The flag, the count and the bar are set to agree with each other: one bell taken, one
    // counted, item 9 held. A record whose held items lack their taken flags is refused, and the
    // continue below would then not work.
    game()->bell_taken2 = true;
    game()->IconCount1 = 1;
    game()->array = {9};
    game()->nExitFun();
    const std::vector<std::string> header = {"lastFrame", "timeCnt", "gameStatus", "bgSndObj", "gid", "cleartimer",
                                             "backArray", "sizingMc", "dummymovieclip", "min", "sec", "ksk",
                                             "objectTaken", "timerunss", "subSoundObj", "score", "anothermov", "ans",
                                             "pFrame", "gesec", "puzzlearry", "arr", "sub", "mm", "array"};
    auto keys = store().keys();
    // The total is made of 25 header keys, "total", 70 flags at indexes 26 to 95 and 5 counters:
    // 25 + 1 + 70 + 5 = 101. Adding or removing a saved field shifts these indexes too.
    ASSERT_EQ(keys.size(), 101u);
    // Compares by position, so the order of the keys is checked as well as their presence.
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 25), header);
    EXPECT_EQ(keys[25], "total");
    EXPECT_EQ(keys[26], "towel_taken");
    EXPECT_EQ(keys[95], "all_shapes_hit");
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 96, keys.end()),
              (std::vector<std::string>{"IconCount", "IconCount1", "IconCount2", "IconCount3", "IconCount4"}));
    // A field without a value is still written, as null. Its key has to be in the record, which is
    // why the lookup is dereferenced directly.
    EXPECT_TRUE(store().get("gid")->isNull());
    EXPECT_TRUE(store().get("bgSndObj")->isNull());
    // After the store is checked, continuing must rebuild the bar from it: the bell icon shows the
    // saved count and stands at y 23.375, the first place on the bar.
    run("expect store varnholt bell_taken2 true\n"
        "expect store varnholt IconCount1 1\n"
        "expect store varnholt array [9]\n"
        "tap game/loadbtn\n"
        "expect game/pannals/content/md9/gtxt text \"1\"\n"
        "expect game/pannals/content/md9.y 23.375\n");
}

// A record is saved first and seen in the store, so that finding the store empty later proves that
// reaching the final page cleared it.
TEST_F(Game1Flow, FinalPageShowsTheScoreAndAgainOffersNewGameOnly) {
    run(std::string(kToPlayPage) + kNewGame);
    game()->nExitFun();
    run("expect store varnholt lastFrame 4\n");
    // Set before the jump because the page's text is expected to show the score as it stands on
    // entry.
    game()->score = 1234;
    game()->gotoAndStop("finalpages");
    run("expect game/total_txt text \"1234\"\n"
        "expect game.gameStatus true\n"
        "expect store varnholt empty\n"
        "expect sound bgSound stopped\n"
        "tap game/again_btn\n"
        "expect game label \"playpage\"\n"
        "expect game/play_btn visible\n"
        "expect game/loadbtn frame 2\n");
}

// The label f32 is frame 36, the last one the game saves as lastFrame.
TEST_F(Game1Flow, EscapeFrameHidesTheArrows) {
    run(std::string(kToPlayPage) + kNewGame);
    game()->gotoAndStop("f32");
    run("expect game/Right_btn hidden\n"
        "expect game/Down_btn hidden\n"
        "expect MyVar1.lastFrame 36\n");
}

// Leaves from a close-up through the home button and its confirmation, not the exit button. The
// store is checked while still in the shell, before the game is opened again, so the record must
// have been written on the way out. Frame 13 is f9, where the continued run has to resume.
TEST_F(Game1Flow, HomeSavesTheRunAndTheNextLaunchOffersContinue) {
    run(std::string(kToPlayPage) + kNewGame + go("Right_btn") + go("m11") +
        "expect game label \"f9\"\n"
        "tap game/hm_btn\n"
        "tap shell/HomeMc/hmeyes_Btn\n"
        "expect store varnholt lastFrame 13\n"
        "expect sound bgSound stopped\n"
        "tap shell/lmc/m1\n"
        "waitfor game label \"playpage\" 30000\n"
        "wait 200\n"
        "expect game/loadbtn frame 1\n"
        "tap game/loadbtn\n"
        "expect game label \"f9\"\n"
        "expect sound bgSound playing\n");
}

// The play button has been tapped but the run has not begun, so going home must save nothing and
// the next launch must offer the new game only.
TEST_F(Game1Flow, HomeFromTheInstructionsPageLeavesNoRecord) {
    run(std::string(kToPlayPage) +
        "tap game/play_btn\n"
        "tap game/hm_btn\n"
        "tap shell/HomeMc/hmeyes_Btn\n"
        "tap shell/lmc/m1\n"
        "waitfor game label \"playpage\" 30000\n"
        "wait 200\n"
        "expect game/play_btn visible\n"
        "expect game/loadbtn frame 2\n");
    EXPECT_TRUE(store().empty());
}

}  // namespace game1test

namespace game1test {

// The game's pages are opaque: the select screen beneath takes no tap and shows through nowhere.
TEST_F(Game1Flow, GameCoversTheHostScreenOnEveryPage) {
    run(kToPlayPage);
    rt::Player& p = app_->player();
    rt::Clip* select = p.root()->find("m3");
    ASSERT_NE(select, nullptr);
    // Taken once and reused after the new game starts, so the same screen point is tested on the
    // play page and in the first room.
    rt::Point c = select->bounds().centre();
    // True when the topmost clip at the point is the game or something inside it. A point with no
    // clip at all counts as uncovered.
    auto coveredByGame = [&](rt::Point at) {
        rt::Clip* top = p.topmostAt(at.x, at.y);
        return top && (top == game() || game()->isAncestorOf(top));
    };
    EXPECT_TRUE(coveredByGame(c));
    EXPECT_TRUE(coveredByGame({600, 590}));
    run(kNewGame);
    EXPECT_TRUE(coveredByGame(c));
    EXPECT_TRUE(coveredByGame({600, 590}));
}

}  // namespace game1test
