// Game 5's document class in the app: the play page, new game, the four room views and their
// arrows, the first view of a run, the room controllers' spot lists and close-ups, the exit
// button, continue through both handlers (offered only for a record that passes its checks),
// and the final page.
#include "tests/game5/fixture.h"

namespace game5test {

using Game5Flow = Game5Test;

// The views sit on frames 4 to 7, which is what lastFrame follows: 4 in main, 5 in f1, 7 in f3.
// The clue flag is still false in main and must be true once f3 shows.
TEST_F(Game5Flow, NewGameWalksTheFourRoomsWithTheirArrows) {
    // With an empty store the continue button is inert.
    run(kToPlayPage + "expect game/play_btn visible\nexpect game/loadbtn frame 2\ntap game/loadbtn\n" +
        "expect game label \"playpage\"\n" + kNewGame + "expect game.once true\nexpect game.timeCnt 480\n" +
        "expect sound gameSound playing\n"
        "expect game/tmt/timer_txt text \"0:0\"\n"
        "expect MyVar5.lastFrame 4\n"
        "expect game/Right_btn visible\n"
        "expect game/next_bg hidden\n"
        "expect game/Left_btn hidden\n"
        "expect game/Up_btn hidden\n"
        "expect MyVar5.butClue_saw false\n" +
        right("f1") + "expect game/next_bg visible\nexpect MyVar5.lastFrame 5\n" + right("f2") + right("f3") +
        "expect game/Right_btn hidden\n"
        "expect MyVar5.butClue_saw true\n"
        "expect MyVar5.lastFrame 7\n" +
        back("f2") + back("f1") + back("main") + "expect game/next_bg hidden\nexpect sound gameSound playing\n");
    // The script's "playing" does not tell one channel from two. Counting them after the walk back
    // to main shows that entering a room again does not stack a second loop.
    EXPECT_EQ(playingChannels("gameSound"), 1);
}

TEST_F(Game5Flow, AMoveWaitsWithInputOffAndTheArrowMovesOncePerTap) {
    // The script stops 50 ms after the tap, inside the 200 ms wait of a move, so the label is
    // still main.
    run(kToPlayPage + kNewGame +
        "tap game/Right_btn\n"
        "expect game label \"main\"\n"
        "wait 50\n");
    EXPECT_FALSE(game()->mouseChildren);
    // A tap during the wait reaches nothing.
    run("tap-at 985 290\n"
        "wait 200\n"
        "expect game label \"f1\"\n");
    EXPECT_TRUE(game()->mouseChildren);
    // Had the tap made during the wait been kept, a second move would have reached f2 by now,
    // since 400 ms is longer than a move's wait.
    run("wait 400\nexpect game label \"f1\"\n");
}

TEST_F(Game5Flow, ANewGameArmsEverySpotOfItsRoomAndAClickOnASecondSpotWhileOneIsOpenDoesNothing) {
    run(kToPlayPage + kNewGame);
    // The number of hotspots in each room, in the order of `rooms`. The loop also asks for the one
    // after the last to be absent: d8 in main, d4 in f3.
    const int spots[] = {7, 7, 6, 3};
    const char* rooms[] = {"main", "f1", "f2", "f3"};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(rooms[r]);
        if (r > 0) run(right(rooms[r]));
        std::string check;
        for (int k = 1; k <= spots[r]; ++k)
            check += "expect game/dor/d" + std::to_string(k) + ".buttonMode true\nexpect game/dor/d" + std::to_string(k) +
                     " frame 1\n";
        check += "expect game/dor/d" + std::to_string(spots[r] + 1) + " absent\n";
        run(check);
    }
    // HitClip and TopCount change with the click itself, while m1 is still on frame 1 and opens
    // only after main's wait. A spot therefore counts as open before its close-up shows.
    run(back("f2") + back("f1") + back("main") +
        "tap game/dor/d1\n"
        "expect MyVar5.HitClip true\n"
        "expect MyVar5.TopCount 1\n"
        "expect game/dor/m1 frame 1\n"
        "wait 230\n"
        "expect game/dor/m1 frame 2\n"
        "expect game/dor.mclip \"m1\"\n"
        "expect game/dor.dclip \"d1\"\n"
        "expect game/Right_btn hidden\n"
        "expect game/Symbol40_40/Down_btn visible\n");
    // The open close-up has to be the last child of `dor`, above its siblings.
    EXPECT_EQ(game()->child("Symbol40_40")->child("dor")->childIndex(game()->path("dor/m1")),
              game()->child("Symbol40_40")->child("dor")->numChildren() - 1);
    // The other hotspots lie under the close-up; called straight, the click is ignored.
    auto* c = game()->controller();
    ASSERT_NE(c, nullptr);
    c->m_fun1(*c->hotspot(3));
    // 300 ms is longer than main's wait for opening, so a click wrongly accepted would have shown
    // m3 by now.
    run("wait 300\n"
        "expect MyVar5.TopCount 1\n"
        "expect game/dor/m3 frame 1\n" +
        close("Symbol40_40") +
        "expect game/dor/m1 frame 1\n"
        "expect game/dor/m1.ind 0\n"
        "expect game/Right_btn visible\n"
        "expect game/next_bg hidden\n"
        "expect game/Symbol40_40/Down_btn hidden\n");
    // Opening moved m1 to the end of the child list. Closing must bring it back to index 0, the
    // number its `ind` shows.
    EXPECT_EQ(c->childIndex(c->spotClip(1)), 0);
}

TEST_F(Game5Flow, TheBackButtonIgnoresTapsWhileACloseUpIsOpenAndF3KeepsItsRightArrowHidden) {
    run(kToPlayPage + kNewGame + right("f1") + right("f2") + right("f3") + open(1, 50) +
        "expect game/next_bg hidden\n");
    // The button is hidden now, so the handler is called directly to show that it refuses by
    // itself and does not rely on being out of reach.
    game()->on_nextbg();
    run("wait 300\nexpect game label \"f3\"\n" + close("Symbol141_257", 50) +
        "expect game/next_bg visible\n"
        "expect game/Right_btn hidden\n");
}

TEST_F(Game5Flow, TheExitButtonSavesOnlyAfterTheFirstViewAndContinueComesBackToTheOpenCloseUp) {
    run(kToPlayPage + "tap game/play_btn\nexpect game label \"instrcutionpage\"\n");
    // On the instructions page no room has been seen yet, so leaving goes back to the play page
    // and must write nothing.
    game()->nExitFun();
    run("expect game label \"playpage\"\n"
        "expect store brisquel empty\n"
        "expect game/play_btn visible\n"
        "tap game/play_btn\n"
        "tap game/next_btns\n" +
        take("Symbol151_147/pt1") + right("f1") + open(2, 50) +
        "tap game/dor/m2/d1\n"
        "tap game/dm\n"
        "expect game label \"playpage\"\n"
        "expect store brisquel TopCount 2\n"
        "expect store brisquel HitClip true\n"
        "expect store brisquel lastFrame 5\n"
        "expect game/play_btn hidden\n"
        "expect game/loadbtn frame 1\n"
        // The loop plays on until the next first view, which starts it again once.
        "expect sound gameSound playing\n" +
        kContinue +
        "expect game label \"f1\"\n"
        "expect game/dor/m2 frame 2\n"
        "expect game/dor/m2/d1 frame 1\n"
        "expect MyVar5.HitClip true\n"
        "expect game/Right_btn hidden\n"
        "expect game/next_bg hidden\n"
        "expect game/Symbol141_257/Down_btn visible\n"
        "expect game.array [1]\n");
    // The loop was still playing when the run was left, so continuing has to replace it and not
    // add a second one.
    EXPECT_EQ(playingChannels("gameSound"), 1);
    // A close-up reopened from the record must block the back button just as one opened by a tap
    // does. Closing it then frees the way to main.
    game()->on_nextbg();
    run("wait 300\nexpect game label \"f1\"\n" + close("Symbol141_257", 50) + back("main"));
}

TEST_F(Game5Flow, ContinueIntoF3MarksItsClueAndTheFinalPageEmptiesTheStoreAndTheGlobals) {
    writeStore(recordAt(7, {{"array", rt::Value(rt::List{21})}, {"soap_taken", true}, {"score", 350}}));
    // Continue lands in f3 without the walk through f2, and the clue flag, which the record does
    // not hold, must still be set on arrival.
    run(kToPlayPage +
        "expect game/play_btn hidden\n"
        "expect game/loadbtn frame 1\n" + kContinue +
        "expect game label \"f3\"\n"
        "expect MyVar5.butClue_saw true\n"
        "expect game.score 350\n"
        "expect game/Symbol158_470/pt1 hidden\n"
        "expect game/Symbol156_468/pt1 visible\n");
    // The jump skips the play, so what follows is the work of the page itself. The total has to be
    // filled in before the score is cleared: the text reads 350 while the score is already 0.
    game()->gotoAndStop("finalpages");
    run("expect game/total_txt text \"350\"\n"
        "expect game.score 0\n"
        "expect store brisquel empty\n"
        "expect MyVar5.soap_taken false\n"
        "expect MyVar5.butClue_saw false\n"
        "expect MyVar5.lastFrame 0\n"
        "tap game/again_btn\n"
        "expect game label \"playpage\"\n"
        "expect game/play_btn visible\n"
        "expect game/loadbtn frame 2\n");
}

}  // namespace game5test

namespace game5test {

// The next button of each game's final page loads the game after it, wherever both are built,
// and the fifth game's leads to the select screen's closing frame (win.script plays that one
// from a won run).
TEST_F(Game5Flow, TheNextButtonsChainTheBuiltGamesToGameFive) {
    start();
    run("waitfor shell frame 2 30000\ntap shell/play_btn\ntap shell/next_btns\nwaitfor shell label \"main\" 5000\n");
    const auto& registry = app_->registry();
    int chained = 0;
    for (int n = 1; n <= 4; ++n) {
        const std::string from = "NHouseMc" + std::to_string(n), to = "NHouseMc" + std::to_string(n + 1);
        if (!registry.has(from) || !registry.has(to)) continue;
        SCOPED_TRACE(from);
        run("tap shell/lmc/m" + std::to_string(n) + "\nwaitfor game label \"playpage\" 30000\nwait 200\n");
        // Going through the base clip lets the same step serve each game, whatever its document
        // class.
        dynamic_cast<rt::Clip*>(app_->player().anchor("game"))->gotoAndStop("finalpages");
        // Leaving by the home button and its confirmation brings the shell back to no loaded game,
        // so the next pass can tap its own entry on the select screen.
        run("tap game/nxtset\nwaitfor game label \"playpage\" 30000\nwait 200\nexpect shell.currentSWF " + to + "\n"
            "tap game/hm_btn\ntap hmeyes_Btn\nwait 100\nexpect shell.currentSWF \"null\"\n");
        ++chained;
    }
    // With no neighbouring pair registered nothing was tested, which is reported as a skip and not
    // as a pass.
    if (!chained) GTEST_SKIP() << "no game before game 5 is built";
}

}  // namespace game5test

namespace game5test {

// The record of store "brisquel": the clue list, the common header, lastFrame again and the
// 88 globals: 116 writes of 114 keys (arr and lastFrame are each written twice).
TEST_F(Game5Flow, TheRecordWritesTheClueListTheHeaderLastFrameAgainAndTheGlobals) {
    run(kToPlayPage + kNewGame + "tap game/dm\nexpect game label \"playpage\"\n");
    const auto& keys = game()->record().keys();
    // The first 28 writes, 0 to 27, are the clue list and the header up to the second lastFrame;
    // the 88 globals fill 28 to 115, which makes 116. This is an ASSERT because the indexes below
    // would otherwise run past the end.
    ASSERT_EQ(keys.size(), 116u);
    // The picks include the edges of the blocks, 27 and 28, and the last write, so a key added or
    // dropped before them shows as a shift.
    const std::pair<std::size_t, const char*> at[] = {{0, "clueArr"}, {1, "lastFrame"}, {26, "array"},
                                                      {27, "lastFrame"}, {28, "TopCount"}, {32, "MArr3"},
                                                      {41, "PieceArr"}, {115, "MathClue_saw"}};
    for (const auto& [index, key] : at) EXPECT_EQ(keys[index].key, key) << "write " << index;
    EXPECT_EQ(game5::MyVar5::savedNames().size(), 88u);
    // The store keeps one entry for each key, so the two repeated writes bring 116 down to 114.
    EXPECT_EQ(store().keys().size(), 114u);
    run("expect store brisquel clueArr [\"\"]\n"
        "expect store brisquel MArr1 [\"\",1,2,3,4,5,6,7]\n"
        "expect store brisquel PieceArr [\"\"]\n"
        "expect store brisquel timeCnt 480\n"
        "expect store brisquel min \"0\"\n");
}

// Continue offers only a record that passes its checks.
TEST_F(Game5Flow, ARecordThatCannotBeTrustedOffersANewGameOnly) {
    struct Bad {
        const char* what;
        const char* key;
        rt::Value value;
    };
    // Each row spoils a single key, often just past its limit: item 30 where 29 is the last, slot
    // 13 where 12 is. In {1, 4} for f3 the 1 is valid, so the 4 alone must cause the refusal.
    const Bad bad[] = {
        {"lastFrame on the instructions page", "lastFrame", 3},
        {"lastFrame on the blank frame", "lastFrame", 8},
        {"lastFrame on the final page", "lastFrame", 9},
        {"lastFrame as text", "lastFrame", "5"},
        {"an item number past 29", "array", ints({30})},
        {"item 0", "array", ints({0})},
        {"a spot main does not have", "MArr1", spots({8})},
        {"a spot f3 does not have", "MArr4", spots({1, 4})},
        {"a spot list without its placeholder", "MArr2", ints({1, 2, 3})},
        {"a spot that is text", "MArr3", rt::Value(rt::List{rt::Value(""), rt::Value("x")})},
        {"an open spot past 7", "TopCount", 8},
        {"an open spot below 0", "TopCount", -1},
        {"a picture slot past 12", "PieceArr", spots({3, 13})},
        {"a counter as text", "IconCount", "two"},
        {"a flag as a number", "open1", 1},
        {"a clue list of numbers", "clueArr", ints({3})},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        // `run` starts the app only when there is none, and the store file is read at start-up.
        // The fixture is therefore taken down and set up by hand for each case, or later records
        // would not be read.
        TearDown();
        SetUp();
        // The base record stands in f1 and holds item 1, for which `recordAt` adds the taken flag,
        // so the spoilt key is the reason for the refusal.
        rt::Record r = recordAt(5, {{"array", ints({1})}});
        bool replaced = false;
        // A key the base already has, such as lastFrame or array, is overwritten in place, as
        // appending it would leave two values under one name. Others, such as TopCount, are
        // appended below.
        for (auto& kv : r)
            if (kv.first == b.key) kv.second = b.value, replaced = true;
        if (!replaced) r.emplace_back(b.key, b.value);
        writeStore(r);
        // A refused record must leave the play page as an empty store does, with continue inert,
        // and the trace line shows that the record was read and turned down.
        run(kToPlayPage +
            "expect game/play_btn visible\n"
            "expect game/loadbtn frame 2\n"
            "expect trace \"saved record ignored\"\n"
            "tap game/loadbtn\n"
            "expect game label \"playpage\"\n");
    }
}

}  // namespace game5test
