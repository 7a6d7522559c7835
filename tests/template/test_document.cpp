// The document class and its timeline: play page, new game, moves, hotspots, first view,
// escape, final page, exit and continue.
#include "tests/template/fixture.h"

namespace tpltest {

using DocumentFlow = RoomTest;

// With no record, loadbtn stands on frame 2 and a tap on it must change neither the page nor the
// button.
TEST_F(DocumentFlow, EmptyStoreOffersNewGameOnlyAndInertContinue) {
    run("expect game label \"playpage\"\n"
        "expect game/play_btn visible\n"
        "expect game/loadbtn frame 2\n"
        "tap game/loadbtn\n"
        "wait 50\n"
        "expect game label \"playpage\"\n"
        "expect game/loadbtn frame 2\n"
        "expect host.listenerCalls 1\n");
}

TEST_F(DocumentFlow, NewGameGoAndFirstViewSetUp) {
    run(std::string(kToMain) +
        "expect game.once true\n"
        "expect game.score 0\n"
        "expect game.gametimeStart true\n"
        "expect sound Button played\n"
        "expect sound bgSound playing\n"
        "expect game/Right_btn visible\n"
        "expect game/Left_btn hidden\n"
        "expect game/Up_btn hidden\n"
        "expect game/Down_btn hidden\n"
        "expect TestGlobals.lastFrame 4\n"
        "expect host.listenerCalls 3\n");
    // The view entry wrote lastFrame to the store in memory only.
    EXPECT_EQ(store().get("lastFrame").value_or(rt::Value()), rt::Value(4));
    // The file may be absent or hold at most 2 bytes. The existence test comes first because
    // file_size throws for a path that does not exist.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "testroom.store") &&
                 std::filesystem::file_size(dir_ / "testroom.store") > 2);
}

TEST_F(DocumentFlow, ArrowMovesLockInputForTheirWait) {
    run(std::string(kToMain) + "press game/Right_btn\n");
    // Checked between press and release: the lock starts with the press, while the label changes
    // only after the 10 ms wait.
    EXPECT_FALSE(game().mouseChildren);
    run("release game/Right_btn\n"
        "expect game label \"main\"\n"
        "wait 10\n"
        "expect game label \"f1\"\n");
    EXPECT_TRUE(game().mouseChildren);
    run("expect game/Left_btn visible\n"
        "expect game/Right_btn hidden\n"
        "tap game/Left_btn\n"
        "wait 10\n"
        "expect game label \"main\"\n");
}

// h1 leads to f2 and Right_btn to f1. The label is still f2 after another 50 ms, so the second tap
// was dropped and not queued for later.
TEST_F(DocumentFlow, TapDuringMoveWaitDoesNothing) {
    run(std::string(kToMain) + "tap game/h1\n"
        // Input is locked for the 10 ms wait: a second tap reaches nothing.
        "tap game/Right_btn\n"
        "wait 20\n"
        "expect game label \"f2\"\n"
        "wait 50\n"
        "expect game label \"f2\"\n");
}

TEST_F(DocumentFlow, HotspotsArmUnlessDoneAndCloseUpsLeaveByDown) {
    run(std::string(kToMain) +
        "expect game/h1.buttonMode true\n"
        "expect game/h1.tabEnabled false\n"
        "expect game/h3.buttonMode false\n"
        "tap game/h3\n"
        "wait 20\n"
        "expect game label \"main\"\n" + kToF2 +
        "expect game/Down_btn visible\n"
        "expect game/Right_btn hidden\n"
        "expect TestGlobals.lastFrame 6\n"
        "tap game/Down_btn\n"
        "wait 20\n"
        "expect game label \"main\"\n");
    // The flag is set while main is already showing, so the script goes to f1 and back to enter
    // the view again before it expects h1 to be unarmed. From then on, a tap on h1 leads nowhere,
    // as with h3 above.
    game().setFlag("t_used", true);
    run("tap game/Right_btn\nwait 20\ntap game/Left_btn\nwait 20\n"
        "expect game label \"main\"\n"
        "expect game/h1.buttonMode false\n"
        "tap game/h1\n"
        "wait 20\n"
        "expect game label \"main\"\n");
}

TEST_F(DocumentFlow, EscapeFrameHidesArrowsAndPlaysTheDoor) {
    run(kToMain);
    // Jumps straight to the escape frame; its label f4 is the frame number 8 minus 4.
    game().gotoAndStop(8);
    run("expect game label \"f4\"\n"
        "expect game/Right_btn hidden\n"
        "expect game/Down_btn hidden\n"
        "expect game/drs frame 2\n"
        "expect game/drs.playing true\n"
        "expect TestGlobals.lastFrame 8\n");
}

TEST_F(DocumentFlow, FinalPageShowsScoreClearsRecordAndAgainOffersNewGame) {
    run(kToMain);
    // Gives the final page something to show and to reset. The text must read 357 although score
    // is back at 0 afterwards, so the page has to fill the text before it clears the score.
    game().score = 357;
    game().once = true;
    game().saveFun();
    // Without a record here, the later check that the store is empty would pass even if the final
    // page cleared nothing.
    ASSERT_FALSE(store().empty());
    game().gotoAndStop("finalpages");
    run("expect game/total_txt text \"357\"\n"
        "expect game.gameStatus true\n"
        "expect game.gametimeStart false\n"
        "expect game.score 0\n"
        "expect game.once false\n"
        "expect store testroom empty\n"
        "expect sound bgSound stopped\n"
        "tap game/again_btn\n"
        "expect game label \"playpage\"\n"
        "expect game/play_btn visible\n"
        "expect game/loadbtn frame 2\n");
}

TEST_F(DocumentFlow, PlayPageTurnsSoundsOnAndMutedMusicStartsNoLoop) {
    run("expect game label \"playpage\"\n");
    game().bg_mut = true;
    game().ef_mut = true;
    // The game already stands on the play page, so it steps to frame 3 and back to 2 to enter the
    // page again; that entry clears both mute flags.
    game().gotoAndStop(3);
    game().gotoAndStop(2);
    EXPECT_FALSE(game().bg_mut);
    EXPECT_FALSE(game().ef_mut);
    run("tap game/play_btn\n");
    // Music muted (through the sound panel) before the first view: no loop at all.
    game().bg_mut = true;
    // The mute is set after the play page has been left, since entering that page would switch the
    // music on again. The first view then leaves bgSndObj empty.
    run("tap game/next_btns\n"
        "expect game label \"main\"\n"
        "expect sound bgSound stopped\n"
        "expect game.bgSndObj \"\"\n");
    game().BgonFun();  // nothing to restart
    // With no loop ever started, BgonFun must not start one by itself.
    EXPECT_EQ(playingChannels("bgSound"), 0);
}

TEST_F(DocumentFlow, ExitSavesAndContinueReturnsWithScoreAndOneLoop) {
    // 1200 ms outlast the 1100 ms flight, so item 1 is settled in the bar and input is unlocked
    // before the exit.
    run(std::string(kToMain) + kToF2 + "tap game/pk1\nwait 1200\n");
    game().score = 91;
    game().nExitFun();
    // The play page now differs from the one with an empty store: play_btn is hidden and loadbtn
    // stands on frame 1. Score 91 and frame 6 are in the record, and continuing returns to f2,
    // which is frame 6.
    run("expect game label \"playpage\"\n"
        "expect game/play_btn hidden\n"
        "expect game/loadbtn frame 1\n"
        "expect store testroom lastFrame 6\n"
        "expect store testroom score 91\n"
        // The exit leaves the loop playing.
        "expect sound bgSound playing\n"
        "tap game/loadbtn\n"
        "expect game label \"f2\"\n"
        "expect game.score 91\n"
        "expect game.array [1]\n"
        "expect game.pk1_taken true\n"
        "expect game/pk1 hidden\n"
        "expect game/pannals/content/md1.x 40\n"
        "expect sound bgSound playing\n");
    // The first view of the continued run stopped the old loop before starting its own.
    EXPECT_EQ(playingChannels("bgSound"), 1);
}

TEST_F(DocumentFlow, SaveBeforeFirstViewWritesNothing) {
    // This tap starts a new game but does not reach a room view yet, so saveFun has no progress to
    // write and must leave the store empty.
    run("tap game/play_btn\n");
    game().saveFun();
    run("expect store testroom empty\n");
    EXPECT_TRUE(store().empty());
}

}  // namespace tpltest

namespace tpltest {

TEST_F(DocumentFlow, CleanUpUnhooksArrowsAndBarButKeepsTheRecord) {
    run(std::string(kToMain) + kToF2 + take("pk1"));
    game().saveFun();
    // A live one-second timer is put into gid so that the clean-up has something to cancel; its
    // callback does nothing.
    game().gid = app_->player().clock().setInterval(1000, [] {});
    game().allremovedfuns();
    EXPECT_FALSE(app_->player().clock().active(game().gid));
    EXPECT_FALSE(game().gametimeStart);
    // The clean-up ends the run in memory only: the record saved above must survive it, unlike on
    // the final page, which empties the store.
    EXPECT_FALSE(store().empty());
    EXPECT_FALSE(game().gameStatus);
    // Down_btn would normally lead from f2 to main, so staying on f2 shows that its handler is
    // gone. The bar icon likewise reacts to a press with neither a drag nor a panel page.
    run("tap game/Down_btn\nwait 20\nexpect game label \"f2\"\n"
        "expect game/pannals/content/md1.buttonMode false\n"
        "press game/pannals/content/md1\n"
        "expect game/panel frame 1\n");
    EXPECT_FALSE(game().dragging());
}

// The first view starts the loop and BgonFun starts it twice more. Each restart has to stop the
// channel before it, or three would be playing.
TEST_F(DocumentFlow, RestartingTheLoopNeverLeavesTwoPlaying) {
    run(kToMain);
    game().BgonFun();
    game().BgonFun();
    EXPECT_EQ(playingChannels("bgSound"), 1);
}

}  // namespace tpltest

namespace tpltest {

TEST_F(DocumentFlow, FirstViewExtrasRunOncePerRunAfterTheRecordIsRead) {
    // main is entered twice and f2 once, yet the extras run a single time. Item 1 is taken after
    // they ran, so the list they recorded is still empty.
    run(std::string(kToMain) + "tap game/Right_btn\nwait 20\ntap game/Left_btn\nwait 20\n" + kToF2 + take("pk1"));
    EXPECT_EQ(game().firstViews, 1);
    EXPECT_TRUE(game().heldAtFirstView.empty());
    game().nExitFun();
    run("tap game/loadbtn\n"
        "expect game label \"f2\"\n");
    // The continued run's first view stands on the saved frame, with the held items read.
    EXPECT_EQ(game().firstViews, 2);
    // Item 1 is in the list only if the record was read before the extras ran; the other order
    // would leave it empty again.
    EXPECT_EQ(game().heldAtFirstView, std::vector<int>{1});
}

}  // namespace tpltest
