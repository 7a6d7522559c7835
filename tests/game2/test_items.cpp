// Game 2's bar, item panel and drop table in the app: the pages the viewable items open, the
// paper pieces and the assembled paper, the counted batteries and the phone, the knife's two
// uses, targets in room views, drops that miss, the exit key's short flight, and the stool and
// the cap of room 3 taken from under their covers.
#include "tests/game2/fixture.h"

namespace game2test {

using Game2Items = Game2Test;

TEST_F(Game2Items, ViewableItemsOpenTheirPagesAndAnotherPageMakesThemDrag) {
    standOn("main", {1, 2, 4, 17});
    run("tap game/md1\n"
        "expect game/panel frame 2\nexpect game.shoe_stars_seen true\nexpect game/panel.x 512\n"
        "tap game/md1\nexpect game/panel frame 2\n"
        // Page 2 open: the paper is dragged instead; every drop misses and it flies back.
        "drag game/md2 game/hh\nwait 150\n"
        "expect game/panel frame 2\nexpect game.array [17,4,2,1]\nexpect game/md2 visible\n"
        "tap game/panel/btn\nexpect game/panel frame 1\nexpect game/panel.x 1500\nexpect game.DragClip false\n"
        "tap game/md4\nexpect game/panel frame 4\nexpect game.colored_arrow_seen true\ntap game/panel/btn\n"
        "tap game/md17\nexpect game/panel frame 6\nexpect game/ph frame 1\ntap game/panel/btn\n"
        "tap game/md2\nexpect game/panel frame 3\nexpect game/rtyhtgju_192 frame 1\n"
        "expect game.symbols_seen false\n"
        "tap game/rtyhtgju_192/w1\nexpect game.symbols_seen true\n"
        "waitfor game/rtyhtgju_192 frame 21 2000\ntap game/panel/btn\n"
        // Shown again, the paper opens unfolded.
        "tap game/md2\nexpect game/rtyhtgju_192 frame 21\ntap game/panel/btn\n");
}

TEST_F(Game2Items, PaperPiecesMakeTheAssembledPaperOnce) {
    standOn("f1", {8, 9}, {"key_hitted1"});
    run("tap game/md8\n"
        "expect game/panel frame 5\n"
        "drag game/md8 game/panel/cc\nwait 150\n"
        "expect game.paper_piece_hitted1 true\nexpect game/panel/cc/b1 frame 2\nexpect game/panel/cc frame 1\n"
        "expect game.array [9]\n"
        "tap game/panel/btn\nwait 1200\n"
        "expect game.any_paperpiece_hit true\nexpect game.array [10,9]\n"
        "expect game/md10/cc/b1 visible\nexpect game/md10/cc/b1 frame 2\nexpect game/md10/cc/b2 hidden\n"
        // A piece lies on the board: piece 9 no longer opens page 5, it is dragged and misses.
        "drag game/md9 game/m8\nwait 150\n"
        "expect game/panel frame 1\nexpect game.array [10,9]\nexpect game/md9 visible\n"
        // Page 5 through the assembled paper; piece 9 completes the board.
        "tap game/md10\nexpect game/panel frame 5\n"
        "drag game/md9 game/panel/cc\nwait 150\n"
        "expect game.all_paperpiece_hit true\nexpect game/panel/cc frame 2\nexpect game.array [10]\n"
        "expect game/md10/cc/b2 visible\n"
        // Closing page 5 again hands out no second paper.
        "tap game/panel/btn\nwait 1200\n"
        "expect game.array [10]\n"
        "tap game/md10\nexpect game/panel/cc frame 2\nexpect game/panel/cc/b1 frame 2\nexpect game/panel/cc/b2 frame 2\n");
}

TEST_F(Game2Items, RoomTargetsRefuseDropsWhileThePanelIsOpen) {
    standOn("f1", {11, 1}, {"key_hitted1"});
    run("tap game/md1\nexpect game.DragClip true\n"
        "drag game/md11 game/drs2\nwait 150\n"
        "expect game.key_hitted2 false\nexpect game/drs2 frame 1\nexpect game.array [1,11]\n"
        "tap game/panel/btn\n"
        "drag game/md11 game/drs2\nwait 150\n"
        "expect game.key_hitted2 true\nexpect game.array [1]\n"
        "waitfor game/drs2 frame 25 3000\nexpect game/Right_btn visible\n");
}

TEST_F(Game2Items, DoorKeyMissesWithThePanelOpenAndOutsideTheKeyhole) {
    standOn("f6", {5, 1});
    run("tap game/md1\n"
        "drag game/md5 game/drs1/dd\nwait 150\nexpect game.key_hitted1 false\n"
        "tap game/panel/btn\n"
        "drag game/md5 game/Down_btn\nwait 150\nexpect game.key_hitted1 false\nexpect game.array [1,5]\n"
        "drag game/md5 game/drs1/dd\nwait 150\nexpect game.key_hitted1 true\n"
        // During the door's animation the whole game takes no input.
        "wait 100\n");
    EXPECT_FALSE(game()->mouseChildren);
    run("waitfor game/drs1 frame 24 3000\nexpect game/Up_btn visible\n");
    EXPECT_TRUE(game()->mouseChildren);
}

TEST_F(Game2Items, BatteriesAreCountedOnOneIconAndGoIntoThePhone) {
    standOn("f11", {17}, {"key_hitted1", "calender_used", "num_74695_used", "mobile_click"});
    run("expect game/wqte_448 frame 25\n"
        "tap game/wqte_448/pt1\nwait 1200\n"
        "expect game.battery_taken1 true\nexpect game.IconCount1 1\nexpect game.array [7,17]\n"
        "expect game/md7/gtxt text \"1\"\n"
        // The phone turned but its back still shut: the battery misses and counts again.
        "tap game/md17\nexpect game/ph frame 2\n"
        "press game/md7\nexpect game.IconCount1 0\nexpect game/md7 hidden\n"
        "move-to game/ph\nrelease game/ph\nwait 150\n"
        "expect game.IconCount1 1\nexpect game/md7 visible\nexpect game.battery_hitted1 false\n"
        "tap game/ph/w2\nexpect game/ph frame 3\nexpect game.mobile_back_click true\n"
        "drag game/md7 game/ph\nwait 150\n"
        "expect game/ph frame 4\nexpect game.battery_hitted1 true\nexpect game.IconCount1 0\n"
        "expect game.array [17]\nexpect game/md7.x 1500\n"
        "tap game/panel/btn\n");
    // The second battery taken after the first was used up brings the icon back with 1.
    game()->gotoAndStop("f13");
    run("expect game/_777_449 frame 23\n"
        "tap game/_777_449/pt1\nwait 1200\n"
        "expect game.IconCount1 1\nexpect game.array [7,17]\nexpect game/md7.y 23.375\nexpect game/md7/gtxt text \"1\"\n"
        // The phone reopens where it was left, waiting for the second battery.
        "tap game/md17\nexpect game/ph frame 4\n"
        "drag game/md7 game/ph\nwait 150\n"
        "expect game/ph frame 5\nexpect game.battery_hitted2 true\nexpect game.array [17]\n"
        // Both in: a further drop has no row; the phone goes on by its taps.
        "tap game/ph/w3\nexpect game/ph frame 6\ntap game/ph/w4\nexpect game/ph frame 7\n"
        "tap game/ph/w5\nexpect game.btns_click true\nexpect game.alpha_welcome_seen true\n"
        "waitfor game/ph frame 16 2000\ntap game/panel/btn\n"
        "tap game/md17\nexpect game/ph frame 16\n");
}

TEST_F(Game2Items, SecondBatteryWhileTheFirstIsHeldZoomsWithoutASecondIcon) {
    standOn("f11", {}, {"key_hitted1", "calender_used", "num_74695_used"});
    run("tap game/wqte_448/pt1\nwait 1200\nexpect game.IconCount1 1\n");
    game()->gotoAndStop("f13");
    run("tap game/_777_449/pt1\n"
        "wait 500\n"
        // The zoom at the middle of the screen, then parked: no flight to the bar.
        "expect game/called.x 450\nexpect game/called.scaleX 4\n"
        "wait 300\n"
        "expect game/called.x -500\nexpect game.IconCount1 2\nexpect game/md7/gtxt text \"2\"\n"
        "expect game.array [7]\n");
    EXPECT_TRUE(game()->mouseChildren);
}

TEST_F(Game2Items, KnifeServesTwoTargetsAndHoldsTheBarFor600ms) {
    standOn("f20", {1, 6}, {"key_hitted1", "key_hitted2"});
    run("drag game/md6 game/pbx\n"
        "expect game.knife_hitted2 true\nexpect game/pbx.playing true\nexpect game/called.alpha 0\n"
        "expect game.coomonboo true\nexpect game.array [6,1]\n"
        // The cushion's animation is over (input on again), but the bar still holds the press
        // lock until the knife is back: the shoe opens no page.
        "waitfor game/pbx frame 12 1000\n");
    EXPECT_TRUE(game()->mouseChildren);
    run("tap game/md1\nexpect game/panel frame 1\n"
        "wait 300\n"
        "expect game.coomonboo false\nexpect game/md6 visible\nexpect game.array [6,1]\n"
        "tap game/md1\nexpect game/panel frame 2\ntap game/panel/btn\n");
    game()->gotoAndStop("f14");
    run("drag game/md6 game/spx/ss\n"
        "expect game.knife_hitted1 true\n"
        "wait 590\nexpect game.array [6,1]\n"
        "wait 20\nexpect game.array [1]\nexpect game/md6.x 1500\nexpect game.coomonboo false\n"
        "waitfor game/spx frame 122 8000\n"
        "tap game/md1\nexpect game/panel frame 2\n");
}

TEST_F(Game2Items, TargetsInTheWrongStateAndFilledPlacesMiss) {
    standOn("main", {3});
    game()->child("hh")->gotoAndStop(5);
    run("drag game/md3 game/hh\nwait 150\nexpect game.arrow_hitted false\nexpect game.array [3]\n");
    // Key 26 on the closed wall misses; opened, the wall takes it.
    game()->gotoAndStop("f22");
    give({26});
    run("expect game/wbx frame 1\n"
        "drag game/md26 game/wbx\nwait 150\nexpect game.key_hitted3 false\n"
        "tap game/wbx/w1\nexpect game/wbx frame 2\nexpect game.wall_click true\n"
        "drag game/md26 game/wbx\nwait 150\nexpect game.key_hitted3 true\nexpect game/wbx.playing true\n");
    // A star whose place is filled misses.
    game()->star_hitted1 = true;
    game()->gotoAndStop("f21");
    give({12, 13});
    run("expect game/sst/s1 frame 2\n"
        "drag game/md12 game/sst\nwait 150\nexpect game.array [13,12,3]\n"
        "drag game/md13 game/sst\nwait 150\nexpect game/sst/s2 frame 2\nexpect game.array [12,3]\n"
        "expect game/sst frame 1\n");
}

TEST_F(Game2Items, ExitKeyFliesStraightToTheBar) {
    standOn("f28", {}, {"key_hitted1", "puzzle_solved", "all_balls_hit"});
    run("expect game/pzx frame 21\n"
        "tap game/pzx/pt1\n"
        "wait 200\nexpect game/called.scaleX 1\n");
    EXPECT_FALSE(game()->mouseChildren);
    run("wait 120\nexpect game/called.x -500\nexpect game.array [25]\nexpect game/md25.y 23.375\n");
    EXPECT_TRUE(game()->mouseChildren);
}

// The stool (star 12) and the cap (key 26) stand in room view "f2", named by their class,
// each a cover w1 over its pick-up pt1.
TEST_F(Game2Items, StoolAndCapStandInRoom3AndBothCanBeTaken) {
    standOn("f2", {}, {"key_hitted1", "key_hitted2"});
    run("expect game/_547u5_292 exists\nexpect game/hgfjncopy_423 exists\n"
        "expect game/_547u5_292/w1.buttonMode true\nexpect game/hgfjncopy_423/w1.buttonMode true\n"
        "tap game/_547u5_292/w1\nwaitfor game/_547u5_292 frame 10 2000\n"
        "tap game/_547u5_292/pt1\nwait 1200\n"
        "tap game/hgfjncopy_423/w1\nwaitfor game/hgfjncopy_423 frame 8 2000\n"
        "tap game/hgfjncopy_423/pt1\nwait 1200\n"
        "expect game.star_taken1 true\nexpect game.key_taken3 true\nexpect game.array [26,12]\n"
        "expect game/_547u5_292/pt1 hidden\n");
    EXPECT_TRUE(noOverlaps("f2 with the stool and the cap open"));
}

}  // namespace game2test
