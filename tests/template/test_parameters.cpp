// The template's parameters in which games 2 and 3 differ from game 1, on the test room
// with the other value of each.
#include "tests/template/fixture.h"

namespace tpltest {

class Parameters : public RoomTest {
protected:
    const char* gameClass() const override { return "TestRoomVariant"; }
};

TEST_F(Parameters, MovesGoAtOnceWithTheArrowSound) {
    run(std::string(kToMain) +
        "expect sound gameSound playing\n"
        "tap game/Right_btn\n"
        "expect game label \"f1\"\n"
        "expect sound Button played\n"
        "tap game/h2\n"
        "expect game label \"f3\"\n"
        "expect TestGlobals.lastFrame 7\n");
}

TEST_F(Parameters, FirstViewKeepsTheScore) {
    writeStore("testroom", {{"lastFrame", 5}, {"score", 42}});
    run("expect game/loadbtn frame 1\n");
    game().loadbtn_fun();  // the game's half of continue alone
    EXPECT_EQ(game().currentFrame(), 5);
    EXPECT_EQ(game().score, 42);
}

TEST_F(Parameters, TakesByItemFlight) {
    run(std::string(kToMain) + "tap game/h1\n"
        // Item 5 at once: no flight, no lock.
        "tap game/pk5\n"
        "expect game.array [5]\n"
        "expect game/pannals/content/md5.y 43\n"
        "expect sound object played\n");
    EXPECT_TRUE(game().mouseChildren);
    // Item 6 by the short flight: 0.3 s straight to the bar.
    run("tap game/pk6\n"
        "expect game/pannals/content/md6.y 43\n"  // not pre-set to 74.2
        "wait 300\n"
        "expect game/called.x -500\n"
        "expect game.array [6,5]\n"
        "expect game/pannals/content/md6.y 43\n");
    // A full flight stays at scale 1 at the middle of the screen.
    run("tap game/pk1\n"
        "wait 500\n"
        "expect game/called.x 450\n"
        "expect game/called.scaleX 1\n"
        "wait 600\n"
        "expect game/called.x -500\n");
    EXPECT_TRUE(game().mouseChildren);
}

TEST_F(Parameters, ReleaseOnTheGameAndSlowerFlyBack) {
    run(std::string(kToMain) + "tap game/h1\n" + take("pk4") + "press game/pannals/content/md4\n");
    EXPECT_TRUE(game().hasListener(rt::Event::Release, "hitfunscheck"));
    EXPECT_FALSE(app_->player().stage().hasListener(rt::Event::Release, "hitfunscheck"));
    run("release game/box\n"
        "wait 200\n"
        "expect game.coomonboo true\n"
        "wait 100\n"
        "expect game.coomonboo false\n"
        "expect game/pannals/content/md4 visible\n");
}

TEST_F(Parameters, CleanUpEndsTheGameAndResetClearsSoundSwitches) {
    run(std::string(kToMain) + "tap game/h1\n");
    game().saveFun();
    ASSERT_FALSE(store().empty());
    game().ef_mut = true;
    game().allremovedfuns();
    EXPECT_TRUE(store().empty());
    EXPECT_TRUE(game().gameStatus);
    EXPECT_FALSE(game().gametimeStart);
    EXPECT_FALSE(game().child("Down_btn")->hasListener(rt::Event::Press, "Down_btnFun"));
    game().resetvaribl();
    EXPECT_FALSE(game().ef_mut);
}

}  // namespace tpltest

namespace tpltest {

// The guard's end unhooks the release of the drop it guarded only: a drag started while the
// guard is pending keeps its release handler, so its drop is not lost and the pointer comes
// back.
TEST_F(Parameters, DragStartedDuringTheGuardKeepsItsRelease) {
    run(std::string(kToMain) + "tap game/h1\n" + take("pk1") + take("pk4") + "drag game/pannals/content/md1 game/box\n"
        "expect game.box_hit true\n");
    ASSERT_TRUE(game().abcdefgh);
    pressAt(centre("pannals/content/md4"));
    ASSERT_TRUE(game().dragging());
    wait(100);
    EXPECT_FALSE(game().abcdefgh);
    EXPECT_TRUE(game().hasListener(rt::Event::Release, "hitfunscheck"));
    app_->player().pointerMove(centre("box").x, centre("box").y);
    releaseAt(centre("box"));
    EXPECT_TRUE(game().flag("t_used"));
    EXPECT_FALSE(game().dragging());
    EXPECT_FALSE(app_->player().pointerHidden());
}

// Once the drag is over, the guard's end still unhooks the release it guarded.
TEST_F(Parameters, GuardEndUnhooksTheReleaseOfTheDropItGuarded) {
    run(std::string(kToMain) + "tap game/h1\n" + take("pk4") + "drag game/pannals/content/md4 game/holder\n");
    EXPECT_FALSE(game().hasListener(rt::Event::Release, "hitfunscheck"));
    run("wait 400\n");
    EXPECT_FALSE(game().hasListener(rt::Event::Release, "hitfunscheck"));
    EXPECT_FALSE(game().abcdefgh);
}

}  // namespace tpltest
