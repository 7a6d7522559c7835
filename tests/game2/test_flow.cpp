// Game 2's document class in the app: the launch from the select screen and from game 1's
// next button, the locked doors and the arrows they open, the hotspots and their retirement,
// the 200 ms moves, the clue close-ups, the save record and the final page.
#include "game2/Game2Tables.h"
#include "tests/game2/fixture.h"

namespace game2test {

using Game2Flow = Game2Test;

// The first run() starts the app, since none exists yet. One script then covers both ways in: game
// 2 straight from the select screen, left again through the home button, and game 1 played up to
// "main".
TEST_F(Game2Flow, SelectButtonLaunchesGame2AndGame1sNextButtonLeadsToIt) {
    run(std::string(kToSelect) + kLaunch +
        "expect game.total 26\n"
        "expect game/play_btn visible\n"
        "expect game/loadbtn frame 2\n"
        "tap game/hm_btn\n"
        "tap shell/HomeMc/hmeyes_Btn\n"
        "wait 200\n"
        "tap shell/lmc/m1\n"
        "waitfor game label \"playpage\" 30000\n"
        "wait 200\n"
        "tap game/play_btn\n"
        "tap game/next_btns\n"
        "expect game label \"main\"\n");
    // The anchor holds game 1 at this point, so game() would cast it to NHouseMc2 and give null;
    // the jump goes through the anchor itself.
    app_->player().anchor("game")->gotoAndStop("finalpages");
    run("expect MyVar.ntmc 1\n"
        "tap game/nxtset\n"
        "waitfor game label \"playpage\" 30000\n"
        "expect MyVar.ntmc 2\n"
        "expect game.total 26\n");
    // The cast inside game() succeeds only if the anchor now holds an NHouseMc2, which a label or
    // a total alone would not prove.
    ASSERT_NE(game(), nullptr);
}

TEST_F(Game2Flow, DoorsOpenTheWayRoomByRoom) {
    newGame();
    // Door 1 shut: "main" shows no arrow; only its hotspots and pick-ups lead on.
    run("expect game/Right_btn hidden\nexpect game/Left_btn hidden\nexpect game/Up_btn hidden\n"
        "expect game/Down_btn hidden\nexpect game/m3.buttonMode true\n" +
        go("m3") + at("f6") +
        "expect game/Up_btn hidden\nexpect game/Down_btn visible\n" + go("Down_btn") + at("main"));
    // The flag is set directly, with no key dropped on the door, so a view has to be entered
    // afterwards before its arrows are checked.
    game()->key_hitted1 = true;
    // Door 1 open: "main" shows Right, m3 is retired, and "f6" offers both Up and Down.
    game()->gotoAndStop("f6");
    // The tap on m3 that stays on "main" shows the hotspot is dead as well as unmarked. The last
    // move leaves the game on "f1" for the next step.
    run("expect game/drs1 frame 24\nexpect game/Up_btn visible\nexpect game/Down_btn visible\n" + go("Down_btn") +
        at("main") + "expect game/Right_btn visible\nexpect game/m3.buttonMode false\n"
        "expect game/tytru_49 frame 32\n" + go("m3") + at("main") + go("Right_btn") + at("f1") +
        // "f1": Left always, Right only once door 2 is open.
        "expect game/Left_btn visible\nexpect game/Right_btn hidden\n" + go("Left_btn") + at("main") +
        go("Right_btn"));
    // Set while standing on "f1", whose arrows were laid out with door 2 shut; going Left and
    // Right again enters the view anew with the flag on.
    game()->key_hitted2 = true;
    run(go("Left_btn") + go("Right_btn") + at("f1") + "expect game/Right_btn visible\nexpect game/drs2 frame 25\n" +
        go("Right_btn") + at("f2") + "expect game/Left_btn visible\nexpect game/Right_btn hidden\n" + go("Left_btn") +
        at("f1"));
}

TEST_F(Game2Flow, DownArrowOfEveryCloseUpLeadsToItsRoom) {
    standOn("f1", {}, {"key_hitted1", "key_hitted2"});
    // Each row pairs a close-up with the room its Down arrow must reach. Close-ups are entered by
    // label, so no row depends on the hotspots or on the row before it.
    const std::vector<std::pair<std::string, std::string>> rooms = {
        {"f3", "main"}, {"f6", "main"}, {"f8", "main"}, {"f22", "main"}, {"f7", "f1"}, {"f17", "f1"},
        {"f26", "f1"},  {"f28", "f1"},  {"f18", "f2"},  {"f25", "f2"},   {"f29", "f2"}};
    for (const auto& [closeUp, room] : rooms) {
        SCOPED_TRACE(closeUp);
        game()->gotoAndStop(closeUp);
        run("expect game/Down_btn visible\nexpect game/Left_btn hidden\nexpect game/Right_btn hidden\n" +
            go("Down_btn") + at(room));
    }
}

TEST_F(Game2Flow, MovesWait200msWithInputLockedAndHotspotsTakeOneTap) {
    newGame();
    // 100 ms is half of the 200 ms wait, so the tap has been taken but the view must not have
    // changed yet.
    run("tap game/m5\n"
        "wait 100\n"
        "expect game label \"main\"\n");
    EXPECT_FALSE(game()->mouseChildren);
    // A second tap during the wait reaches nothing.
    run("tap game/m6\n"
        "wait 110\n"
        "expect game label \"f3\"\n");
    EXPECT_TRUE(game()->mouseChildren);
    // Another 300 ms outlasts a full move: had the tap on m6 been queued instead of dropped, the
    // label would have changed by now.
    run("wait 300\n"
        "expect game label \"f3\"\n");
}

TEST_F(Game2Flow, HotspotsRetireOnTheirFlagsAndTheExitDoorNever) {
    standOn("f1", {}, {"key_hitted1", "key_hitted2", "ball_taken1", "ball_taken2"});
    // m16 stays armed until all three balls of the sack are taken, knife used or not.
    game()->knife_hitted1 = true;
    // Leaving "f1" and coming back enters the view again, so the hotspot is judged against the
    // flags as they now stand.
    run(go("Left_btn") + go("Right_btn") + "expect game/m16.buttonMode true\n");
    game()->ball_taken3 = true;
    run(go("Left_btn") + go("Right_btn") + "expect game/m16.buttonMode false\n" + go("m16") + at("f1") +
        go("Right_btn") +
        // The exit door's hotspot: opened and left any number of times.
        go("m23") + at("f29") + go("Down_btn") + go("m23") + at("f29") + go("Down_btn") +
        "expect game/m23.buttonMode true\n");
}

TEST_F(Game2Flow, ClueCloseUpsSetTheirFlagOnEveryEntry) {
    standOn("f1", {}, {"key_hitted1", "key_hitted2"});
    const std::vector<std::pair<std::string, std::string>> clues = {{"f7", "clock_angle_seen"},
                                                                    {"f10", "calender_seen"},
                                                                    {"f12", "num_74695_seen"},
                                                                    {"f15", "chair_clue_seen"},
                                                                    {"f23", "clock_num_seen"}};
    for (const auto& [closeUp, flag] : clues) {
        SCOPED_TRACE(closeUp);
        // Checked before each jump, so a flag set by an earlier close-up in the list would show up
        // here.
        EXPECT_FALSE(game()->flag(flag));
        game()->gotoAndStop(closeUp);
        // No wait comes between the jump and this check: the flag must be set during the entry
        // itself.
        EXPECT_TRUE(game()->flag(flag));
    }
}

TEST_F(Game2Flow, RecordHoldsTheHeaderTheFlagsAndTheCountersInOrder) {
    newGame();
    // Time has to pass for the score to rise above zero; a score of 0 could not tell a restored
    // run from a fresh one.
    run("wait 2000\n");
    game()->key_hitted1 = true;
    game()->battery_taken1 = true;
    game()->knife_taken = true;
    game()->IconCount1 = 1;
    // The order matters: after the continue, item 7 stands first at y 23.375 and item 6 one place
    // on at 110.125, 86.75 further.
    game()->array = {7, 6};
    game()->saveFun();
    // The common header first (arr written twice, stored once), then game 2's own keys.
    std::vector<std::string> header;
    // Only a key equal to the one just before it is skipped, which is enough because the two
    // writes of arr are adjacent.
    for (const auto& k : tpl::SaveRecord::header(game2::config()))
        if (header.empty() || header.back() != k.key) header.push_back(k.key);
    ASSERT_EQ(header.size(), 25u);
    EXPECT_EQ(header.front(), "lastFrame");
    EXPECT_EQ(header.back(), "array");
    auto keys = store().keys();
    // 25 header keys, 87 flags at indexes 25 to 111 and 5 counters make 117. The assertion stops
    // the test on any other size, because the iterator ranges below reach past fixed offsets.
    ASSERT_EQ(keys.size(), 117u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 25), header);
    EXPECT_EQ(keys[25], "shoe_taken");
    EXPECT_EQ(keys[38], "key_hitted1");
    EXPECT_EQ(keys[60], "any_paperpiece_hit");
    EXPECT_EQ(keys[111], "key_hitted4");
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 112, keys.end()),
              (std::vector<std::string>{"IconCount", "IconCount1", "IconCount2", "IconCount3", "IconCount4"}));
    EXPECT_FALSE(store().get("total"));
    // Unlike "total", which has no key at all, gid is stored, with a null value.
    EXPECT_TRUE(store().get("gid")->isNull());
    EXPECT_EQ(game()->record().keys().size(), 118u);  // arr is written twice
    // Read before going home, since that drops this game object and game() afterwards returns a
    // new one.
    const int score = game()->score;
    ASSERT_GT(score, 0);
    homeAndBack();
    run("expect store quennard lastFrame 4\n"
        "expect store quennard key_hitted1 true\n"
        "expect store quennard IconCount1 1\n"
        "expect store quennard array [7,6]\n"
        "expect game/play_btn hidden\n"
        "expect game/loadbtn frame 1\n"
        "tap game/loadbtn\n" + at("main") +
        "expect game.score " + std::to_string(score) + "\n"
        "expect game.total 26\n"
        "expect game.key_hitted1 true\n"
        "expect game/Right_btn visible\n"
        "expect game/md7/gtxt text \"1\"\n"
        "expect game/md7.y 23.375\n"
        "expect game/md6.y 110.125\n");
}

TEST_F(Game2Flow, ContinueOntoACloseUpShowsItsArrowsAndKeepsTheScore) {
    // The run is saved in a close-up, not a room; with door 1 open, both Up and Down must come
    // back on continue.
    standOn("f6", {}, {"key_hitted1"});
    run("wait 3000\n");
    const int score = game()->score;
    homeAndBack();
    run("tap game/loadbtn\n" + at("f6") +
        "expect game.once true\n"
        "expect game.score " + std::to_string(score) + "\n"
        "expect game/Up_btn visible\n"
        "expect game/Down_btn visible\n"
        "expect game/Right_btn hidden\n"
        "expect sound gameSound playing\n" +
        go("Up_btn") + at("f1"));
    // Exactly one channel: continuing and then moving on must not start the music a second time
    // over itself.
    EXPECT_EQ(playingChannels("gameSound"), 1);
}

TEST_F(Game2Flow, FinalPageShowsTheScoreClearsTheRecordAndAgainOffersANewGame) {
    newGame();
    // Puts a record in the store first, so that finding it empty on the final page proves it was
    // cleared.
    game()->saveFun();
    run("expect store quennard lastFrame 4\n");
    // A value set by hand, so the text on the final page can only match if it is taken from the
    // score.
    game()->score = 4321;
    game()->gotoAndStop("finalpages");
    run("expect game/total_txt text \"4321\"\n"
        "expect game.gameStatus true\n"
        "expect game/again_btn.tabEnabled false\n"
        "expect store quennard empty\n"
        "expect sound gameSound stopped\n"
        "expect MyVar2.lastFrame 0\n"
        "tap game/again_btn\n" + at("playpage") +
        "expect game/play_btn visible\n"
        "expect game/loadbtn frame 2\n");
}

TEST_F(Game2Flow, HomeFromTheInstructionsPageLeavesNoRecord) {
    // Stops after play_btn without tapping next_btns, so the run has not reached "main" when home
    // is confirmed.
    run(std::string(kToSelect) + kLaunch + "tap game/play_btn\n");
    homeAndBack();
    run("expect game/play_btn visible\nexpect game/loadbtn frame 2\n");
    // Looks at the store itself, as the buttons only show how the play page reads it.
    EXPECT_TRUE(store().empty());
}

}  // namespace game2test
