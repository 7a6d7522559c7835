// What the room template offers beyond game 1's use of it, on the test room's extras: drops
// onto targets in a room view, a tool used more than once, a drop ending of the game's own,
// hand-outs on closing the panel and at the first view (and their survival of the second
// read on continue), a reward that acts when taken, the end of a run from a clip, and handlers
// on the stage that die with the game.
#include "runtime/player.h"
#include "tests/template/fixture.h"

namespace tpltest {

class Extras : public RoomTest {
protected:
    const char* gameClass() const override { return "TestRoomExtras"; }
    // Takes pk4 (the tool) and pk1 in "f2", back to "main".
    static std::string toolInHand() {
        return std::string(kToMain) + kToF2 + take("pk4") + take("pk1") + "tap game/Down_btn\nwait 20\n" +
               "expect game label \"main\"\n";
    }
};

TEST_F(Extras, ToolServesTwoRoomTargetsThenLeavesTheBar) {
    run(toolInHand() +
        "drag game/pannals/content/md4 game/plate\n"
        "expect game/plate frame 2\n"
        "expect game.plate_hit true\n"
        "expect game/called.alpha 0\n"
        "expect game.coomonboo true\n"
        "expect game.array [1,4]\n");
    EXPECT_FALSE(app_->player().pointerHidden());
    EXPECT_FALSE(game().dragging());
    // The press lock holds until the tool's return: a bar press only sounds.
    const int before = buttonPlays();
    run("tap game/pannals/content/md1\n");
    EXPECT_EQ(buttonPlays(), before + 1);
    EXPECT_FALSE(game().dragging());
    run("wait 600\n"
        // Back by the fly-back: held, shown, the lock released.
        "wait 150\n"
        "expect game.coomonboo false\n"
        "expect game/pannals/content/md4 visible\n"
        "expect game.array [1,4]\n"
        "drag game/pannals/content/md4 game/shelf\n"
        "expect game.shelf_hit true\n"
        "wait 599\n"
        "expect game.array [1,4]\n"
        "wait 1\n"
        // Both uses done: it leaves the bar at once, no fly-back.
        "expect game.array [1]\n"
        "expect game/pannals/content/md4.x 1500\n"
        "expect game/pannals/content/md1.y 43\n"
        "expect game.coomonboo false\n");
}

TEST_F(Extras, ToolOnItsUsedTargetMisses) {
    run(toolInHand() + "drag game/pannals/content/md4 game/plate\nwait 800\n"
        "drag game/pannals/content/md4 game/plate\n"
        // The plate is done: a plain miss that flies back at once.
        "expect game.coomonboo true\n"
        "expect game/called.alpha 1\n"
        "wait 150\n"
        "expect game.coomonboo false\n"
        "expect game.array [1,4]\n");
}

TEST_F(Extras, RoomTargetRefusesWhileThePanelIsOpen) {
    run(std::string(kToMain) + kToF2 + take("pk4") + take("pk5") + "tap game/Down_btn\nwait 20\n"
        "tap game/pannals/content/md5\n"
        "expect game.DragClip true\n"
        "drag game/pannals/content/md4 game/plate\n"
        "expect game.plate_hit false\n"
        "expect game/plate frame 1\n");
}

TEST_F(Extras, CustomEndingIsTheGamesOwn) {
    run(std::string(kToMain) + "tap game/Right_btn\nwait 20\ntap game/h2\nwait 20\n" + take("pk2") +
        "tap game/Down_btn\nwait 20\ntap game/Left_btn\nwait 20\nexpect game label \"main\"\n"
        "drag game/pannals/content/md2 game/plate\n"
        // The row's change ran (plate plays from 2), then its own ending used the item up.
        "expect game/plate.playing true\n"
        "expect game.array []\n"
        "expect game.abcdefgh true\n");
    EXPECT_EQ(game().customEndings, 1);
    EXPECT_FALSE(app_->player().pointerHidden());
}

TEST_F(Extras, ClosingThePageHandsOutOnceAndItsFollowUpRuns) {
    run(std::string(kToMain) + kToF2 + take("pk1") + take("pk5") +
        // Nothing placed yet: closing the page hands out nothing.
        "tap game/pannals/content/md5\n"
        "tap game/panel/btn\n"
        "expect TestGlobals.handed false\n"
        "expect game.array [5,1]\n"
        "drag game/pannals/content/md1 game/box\n"
        "wait 150\n"
        "tap game/pannals/content/md5\n"
        "tap game/panel/btn\n"
        "expect TestGlobals.handed true\n"
        "wait 1200\n"
        "expect game.array [6,5]\n"
        "tap game/pannals/content/md5\n"
        "tap game/panel/btn\n"
        "wait 1200\n"
        "expect game.array [6,5]\n");
    EXPECT_EQ(game().panelClosings, 3);
    EXPECT_EQ(game().afterHandOut, 2);  // on every close while the latch is set
}

// A save made with the page open and the box filled, then continue: the first view hands
// the item out, and the shell's second read of the older record does not take it back.
TEST_F(Extras, FirstViewHandOutSurvivesTheSecondReadOnContinue) {
    run(std::string(kToMain) + kToF2 + take("pk1") + take("pk5") +
        "drag game/pannals/content/md1 game/box\nwait 150\n"
        "tap game/pannals/content/md5\n"
        "expect game.DragClip true\n");
    game().nExitFun();
    run("expect store testroom handed false\n"
        "expect store testroom array [5]\n"
        "tap game/loadbtn\n"
        "expect game label \"f2\"\n"
        "expect TestGlobals.handed true\n"
        "expect game.array [6,5]\n"
        "expect game.box_hit true\n"
        "wait 1200\n"
        "expect game/pannals/content/md6.y 43\n"
        "expect game/pannals/content/md5.y 129.75\n");
    // Handed out once per read of the record: the later save holds it and the latch.
    game().saveFun();
    run("expect store testroom handed true\n"
        "expect store testroom array [6,5]\n");
}

TEST_F(Extras, RewardTakenRemovesAnItemAndJumpsAClip) {
    run(std::string(kToMain) + kToF2 + take("pk1") +
        "tap game/Down_btn\nwait 20\ntap game/Right_btn\nwait 20\ntap game/h2\nwait 20\n"
        "expect game label \"f3\"\n"
        "expect game/slot2 frame 1\n"
        "tap game/chest/pt\n"
        "expect game.chest_taken true\n"
        "expect game/slot2 frame 3\n"
        "wait 1200\n"
        "expect game.array [5]\n"
        "expect game/pannals/content/md1.x 1500\n"
        "expect game/pannals/content/md5.y 43\n"
        "tap game/Down_btn\nwait 20\ntap game/h2\nwait 20\n"
        "expect game/chest/pt hidden\n");
}

TEST_F(Extras, RunEndsFromTheDoorAndTheFinalPageWaitsForIt) {
    run(kToMain);
    game().gid = app_->player().clock().setInterval(1000, [] {});
    game().tInt = app_->player().clock().setInterval(1000, [] {});
    game().DisabledFunc();
    game().gotoAndStop(8);
    run("waitfor game/drs frame 3 1000\n"
        "expect game.gametimeStart false\n");
    EXPECT_TRUE(game().mouseChildren);
    EXPECT_FALSE(game().child("Right_btn")->hasListener(rt::Event::Press, "Right_btnFun"));
    run("wait 299\n"
        "expect game label \"f4\"\n"
        "wait 1\n"
        "expect game label \"finalpages\"\n");
    EXPECT_FALSE(app_->player().clock().active(game().gid));
}

TEST_F(Extras, RunEndedButSentElsewhereStaysThere) {
    run(kToMain);
    game().tInt = app_->player().clock().setInterval(1000, [] {});
    game().gotoAndStop(8);
    run("waitfor game/drs frame 3 1000\n");
    EXPECT_FALSE(app_->player().clock().active(game().tInt));
    game().gotoAndStop("main");
    run("wait 400\n"
        "expect game label \"main\"\n");
}

TEST_F(Extras, RecordKeepsTheGlobalsLatch) {
    run(std::string(kToMain) + kToF2 + take("pk1") + take("pk5") +
        "drag game/pannals/content/md1 game/box\nwait 150\n"
        "tap game/pannals/content/md5\ntap game/panel/btn\nwait 1200\n");
    game().nExitFun();
    run("expect store testroom handed true\n"
        "tap game/loadbtn\n"
        "expect TestGlobals.handed true\n"
        "expect game.array [6,5]\n");
    // The final page resets the globals with the document.
    game().gotoAndStop("finalpages");
    run("expect TestGlobals.handed false\n");
}

// The drag's handlers on the stage belong to the game: a game dropped mid-drag (home)
// leaves nothing that runs when the pointer moves and lets go.
TEST_F(Extras, StageHandlersDieWithTheGame) {
    run(std::string(kToMain) + kToF2 + take("pk1") + "press game/pannals/content/md1\n");
    ASSERT_TRUE(game().dragging());
    rt::Clip& stage = app_->player().stage();
    ASSERT_TRUE(stage.hasListener(rt::Event::Release, "hitfunscheck"));
    host().dropGame();
    app_->player().stopDrag();
    EXPECT_FALSE(stage.hasListener(rt::Event::Release, "hitfunscheck"));
    EXPECT_FALSE(stage.hasListener(rt::Event::EnterFrame, "hit_move"));
    app_->player().pointerMove(900, 300);
    wait(100);
    app_->player().pointerUp(900, 300);
    wait(200);
    EXPECT_FALSE(app_->player().pointerIsDown());
}

}  // namespace tpltest
