// Drag and drop: the drop table in order, use-up, counted drops, misses and fly-back, the
// drag box, the drop guard and the press lock during the fly-back.
#include "tests/template/fixture.h"

namespace tpltest {

using DragDrop = RoomTest;

// A match takes effect at the release: the box changes, the item leaves the array and its icon
// goes off the bar at once. Only the guard flag abcdefgh stays up, for another 100 ms.
TEST_F(DragDrop, MatchingRowUsesTheItemUp) {
    run(std::string(kToMain) + kToF2 + take("pk1"));
    // Read after the take, which plays Button itself.
    int before = buttonPlays();
    run("drag game/pannals/content/md1 game/box\n"
        "expect game/box frame 2\n"
        "expect game.box_hit true\n"
        "expect game.array []\n"
        "expect game/pannals/content/md1.x -500\n"
        "expect game/called.x 1500\n"
        "expect game.coomonboo false\n"
        "expect game.abcdefgh true\n"
        "wait 100\n"
        "expect game.abcdefgh false\n");
    EXPECT_EQ(buttonPlays(), before + 2);  // the press and the use
    EXPECT_FALSE(app_->player().pointerHidden());
    EXPECT_FALSE(game().dragging());
}

// The box is still on frame 1 because item 1 has not been used on it, so item 4 does not match.
// Its icon is hidden while it is dragged and shows again after the 100 ms fly-back; the array
// keeps it throughout.
TEST_F(DragDrop, WrongStateMissesAndFliesBack) {
    run(std::string(kToMain) + kToF2 + take("pk4") +
        "press game/pannals/content/md4\n"
        "expect game/pannals/content/md4 hidden\n"
        "release game/box\n"
        "expect game/box frame 1\n"
        "expect game.t_used false\n"
        "expect game.abcdefgh true\n"
        "wait 100\n"
        "expect game/called.x 1500\n"
        "expect game/pannals/content/md4 visible\n"
        "expect game.array [4]\n"
        "expect game.coomonboo false\n");
    EXPECT_FALSE(app_->player().pointerHidden());
}

TEST_F(DragDrop, RowsNeedTheirLabelAndMissingTargetIsNoMatch) {
    // Item 2's first row names a target that does not exist; the next row still matches.
    run(std::string(kToMain) + "tap game/Right_btn\nwait 20\ntap game/h2\nwait 20\nexpect game label \"f3\"\n" +
        take("pk2") +
        "drag game/pannals/content/md2 game/slot2\n"
        "expect game/slot2 frame 2\n"
        "expect game.slot_hit true\n"
        "expect game.array []\n");
}

// The same drop is made twice. With a page open, item 1 stays in the array and the box is
// untouched; after the panel's button has closed the page, it matches. The 150 ms between them let
// the fly-back and the guard end.
TEST_F(DragDrop, ItemPanelOpenMakesEveryDropMiss) {
    run(std::string(kToMain) + kToF2 + take("pk1") + take("pk5") +
        "tap game/pannals/content/md5\n"
        "expect game.DragClip true\n"
        "drag game/pannals/content/md1 game/box\n"
        "expect game/box frame 1\n"
        "expect game.box_hit false\n"
        "wait 150\n"
        "expect game.array [5,1]\n"
        "tap game/panel/btn\n"
        "drag game/pannals/content/md1 game/box\n"
        "expect game.box_hit true\n");
}

// Moving to x 1023 and running one frame ends the drag with the button still down. The release
// that follows on the box finds no drag, so item 1 is not used although the box is its target.
TEST_F(DragDrop, LeavingTheDragBoxCancelsWithoutARelease) {
    run(std::string(kToMain) + kToF2 + take("pk1") +
        "press game/pannals/content/md1\n"
        "move-to 1023 300\n"
        "frames 1\n"
        "expect game.abcdefgh true\n");
    EXPECT_FALSE(game().dragging());
    EXPECT_FALSE(app_->player().pointerHidden());
    run("wait 150\n"
        "release game/box\n"
        "expect game/box frame 1\n"
        "expect game/pannals/content/md1 visible\n"
        "expect game.array [1]\n");
}

TEST_F(DragDrop, CountedDropsTakeOneEachAndTheLastLeavesTheBar) {
    // The press itself takes one from the count, 2 to 1, and the icon stays visible because one is
    // left in the bar.
    run(std::string(kToMain) + kToF2 + take("pk3a") + take("pk3b") + "press game/pannals/content/md3\n"
        "expect game.IconCount1 1\n"
        "expect game/pannals/content/md3 visible\n");
    int before = buttonPlays();
    // The first drop moves the holder to frame 2 and sets h1, the second moves it to frame 3 and
    // sets h2. Item 3 stays in the array at count 1 and leaves it only at 0, when its icon goes to
    // x 1500.
    run("release game/holder\n"
        "expect game/holder frame 2\n"
        "expect game.h1 true\n"
        "wait 150\n"
        "expect game.IconCount1 1\n"
        "expect game.array [3]\n"
        "expect game/pannals/content/md3/gtxt text \"1\"\n"
        "expect game/pannals/content/md3.x 40\n"
        "drag game/pannals/content/md3 game/holder\n"
        "expect game/holder frame 3\n"
        "expect game.h2 true\n"
        "expect game.IconCount1 0\n"
        "expect game.array []\n"
        "expect game/pannals/content/md3.x 1500\n");
    EXPECT_EQ(buttonPlays(), before + 1);  // only the second press; a bell drop is silent
}

// The press lowers the count to 1 and the miss puts it back to 2 right at the release, before the
// fly-back has ended.
TEST_F(DragDrop, CountedMissRestoresTheCount) {
    run(std::string(kToMain) + kToF2 + take("pk3a") + take("pk3b") +
        "drag game/pannals/content/md3 game/box\n"
        "expect game.IconCount1 2\n"
        "expect game/pannals/content/md3/gtxt text \"2\"\n"
        "wait 150\n"
        "expect game/pannals/content/md3 visible\n"
        "expect game/holder frame 1\n");
}

// Item 1 brings the box to frame 2, where item 4 matches and brings it to frame 3; all_done then
// follows from the finished set. Without the 150 ms wait the second release could fall into the
// guard and be ignored.
TEST_F(DragDrop, FinishedSetFollowsTheSecondRow) {
    run(std::string(kToMain) + kToF2 + take("pk1") + take("pk4") +
        "drag game/pannals/content/md1 game/box\n"
        "wait 150\n"
        "drag game/pannals/content/md4 game/box\n"
        "expect game.t_used true\n"
        "expect game.all_done true\n"
        "expect game/box frame 3\n");
}

TEST_F(DragDrop, ReleaseDuringTheGuardIsIgnoredAndTheDragGoesOn) {
    run(std::string(kToMain) + kToF2 + take("pk1") + take("pk4") + "drag game/pannals/content/md1 game/box\n");
    // The guard must be up at this point, or the release below would be an ordinary drop and the
    // test would check nothing.
    ASSERT_TRUE(game().abcdefgh);
    // Within the 100 ms guard: a new drag, released on its target, is ignored.
    pressAt(centre("pannals/content/md4"));
    ASSERT_TRUE(game().dragging());
    // The pointer is brought onto the box, where item 4 now matches, so the guard alone can be
    // what holds the drop back.
    app_->player().pointerMove(centre("box").x, centre("box").y);
    releaseAt(centre("box"));
    EXPECT_TRUE(game().dragging());
    EXPECT_FALSE(game().flag("t_used"));
    // Once the guard has run out, a second release at the same place completes the drag that was
    // kept alive.
    wait(100);
    releaseAt(centre("box"));
    EXPECT_TRUE(game().flag("t_used"));
    EXPECT_FALSE(game().dragging());
}

TEST_F(DragDrop, PressDuringTheFlyBackCannotGrabTheProxy) {
    // Item 4 has no use on the holder, so this drop misses and starts the fly-back; no time is run
    // before the press below.
    run(std::string(kToMain) + kToF2 + take("pk1") + take("pk4") + "drag game/pannals/content/md4 game/holder\n");
    ASSERT_TRUE(game().coomonboo);  // the fly-back is under way
    pressAt(centre("pannals/content/md1"));
    EXPECT_FALSE(game().dragging());
    releaseAt(centre("pannals/content/md1"));
    wait(150);
    EXPECT_FALSE(game().coomonboo);
    // The lock must end with the fly-back: the item whose press was just ignored can now be
    // dragged and used.
    run("drag game/pannals/content/md1 game/box\n"
        "expect game.box_hit true\n");
}

}  // namespace tpltest
