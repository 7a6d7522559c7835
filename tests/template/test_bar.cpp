// The inventory bar: the take flight, the layout, the counted item, bar presses and the
// item panel, and the bar scroller.
#include "tests/template/fixture.h"

namespace tpltest {

using Bar = RoomTest;

// The flight is checked at fixed points: 500 ms after the tap, game/called is enlarged at (450,
// 217); at 800 ms it is back to scale 1; at 1100 ms it is parked at x -500 and md1 has its place
// in the bar. The taken flag, the array and the hidden pickup already change at the tap, not at
// the landing.
TEST_F(Bar, TakeFlightLocksInputAndEndsOnTheFirstSlot) {
    run(std::string(kToMain) + kToF2 + "tap game/pk1\n");
    EXPECT_FALSE(game().mouseChildren);
    run("expect game/called frame 1\n"
        "expect game/called.alpha 1\n"
        "expect game/pannals/content/md1.y 74.2\n"
        "expect game/pk1 hidden\n"
        "expect game.pk1_taken true\n"
        "expect game.array [1]\n"
        "expect sound Button played\n"
        "wait 500\n"
        "expect game/called.x 450\n"
        "expect game/called.y 217\n"
        "expect game/called.scaleX 4\n"
        "wait 300\n"
        "expect game/called.scaleX 1\n"
        "wait 299\n");
    // 500 + 300 + 299 = 1099 ms have passed, so input must still be locked; the next 1 ms pins the
    // end of the flight at 1100.
    EXPECT_FALSE(game().mouseChildren);
    run("wait 1\n"
        "expect game/called.x -500\n"
        "expect game/pannals/content/md1.x 40\n"
        "expect game/pannals/content/md1.y 43\n");
    EXPECT_TRUE(game().mouseChildren);
}

// Each take goes to the front of the array, and the item at index i stands at y 43 + i * 86.75:
// item 6 at 43, item 5 at 129.75, item 4 at 216.5, item 1 at 303.25.
TEST_F(Bar, NewestItemStandsOnTheFirstSlot) {
    run(std::string(kToMain) + kToF2 + take("pk1") + take("pk4") + take("pk5") + take("pk6") +
        "expect game.array [6,5,4,1]\n"
        "expect game/pannals/content/md6.y 43\n"
        "expect game/pannals/content/md5.y 129.75\n"
        "expect game/pannals/content/md4.y 216.5\n"
        "expect game/pannals/content/md1.y 303.25\n");
}

// Both pickups give item 3, so the second take raises the count at the tap without adding another
// 3 to the array. It is over after 800 ms, whereas a full flight lasts 1100 ms.
TEST_F(Bar, CountedItemFliesOnceThenZooms) {
    run(std::string(kToMain) + kToF2 + take("pk3a") +
        "expect game.IconCount1 1\n"
        "expect game/pannals/content/md3/gtxt text \"1\"\n"
        "expect game/pannals/content/md3/gtxt visible\n"
        "tap game/pk3b\n"
        "expect game.IconCount1 2\n"
        "expect game.pk3b_taken true\n"
        "wait 500\n"
        "expect game/called.x 450\n"
        "expect game/called.scaleX 4\n"
        "wait 300\n"
        "expect game/called.x -500\n"
        "expect game/pannals/content/md3/gtxt text \"2\"\n"
        "expect game.array [3]\n");
    EXPECT_TRUE(game().mouseChildren);
}

TEST_F(Bar, ViewableItemsOpenTheirPagesAndCloseButtonCloses) {
    run(std::string(kToMain) + kToF2 + take("pk5") + take("pk6") +
        "tap game/pannals/content/md5\n"
        "expect game/panel frame 2\n"
        "expect game/panel.x 512\n"
        "expect game/panel.y 230\n"
        "expect game.DragClip true\n"
        "expect game.coomonboo false\n"
        "expect game/pannals/content/md5 visible\n"
        "tap game/pannals/content/md5\n"
        "expect game/panel frame 2\n");
    // The frame stays 2 on the second tap, so this counter is what tells that the page was opened
    // again.
    EXPECT_EQ(game().panelOpenings, 2);
    // With page 2 open, item 6 is dragged instead, and misses.
    run("press game/pannals/content/md6\n");
    EXPECT_TRUE(app_->player().pointerHidden());
    EXPECT_TRUE(game().dragging());
    // The 150 ms outlast the fly-back of the missed item. Once the button has closed the panel,
    // item 6 can be tapped to open its own page.
    run("release game/box\n"
        "wait 150\n"
        "expect game.array [6,5]\n"
        "expect game/pannals/content/md6 visible\n"
        "expect game/panel frame 2\n"
        "tap game/panel/btn\n"
        "expect game.DragClip false\n"
        "expect game/panel frame 1\n"
        "expect game/panel.x 1500\n"
        "tap game/pannals/content/md6\n"
        "expect game/panel frame 3\n");
}

TEST_F(Bar, EveryBarPressPlaysButtonEvenWhenIgnored) {
    run(std::string(kToMain) + kToF2 + take("pk1") + take("pk4"));
    // The takes have already played Button, so the later counts are relative to this value.
    int before = buttonPlays();
    // A miss: the fly-back holds the press lock until it ends.
    run("drag game/pannals/content/md1 game/holder\n");
    EXPECT_EQ(buttonPlays(), before + 1);
    EXPECT_TRUE(game().coomonboo);
    // No time is run between the drag and this press, so it lands inside the fly-back: the sound
    // plays, but no drag starts.
    pressAt(centre("pannals/content/md4"));
    releaseAt(centre("pannals/content/md4"));
    EXPECT_EQ(buttonPlays(), before + 2);
    EXPECT_FALSE(game().dragging());
}

TEST_F(Bar, TakeWhileScrolledDoesNotScroll) {
    // The y of md1 is relative to content, so 43 is the first slot whatever page content stands
    // on.
    run(std::string(kToMain) + kToF2 + "press game/pannals/Up_Arr\nrelease game/pannals/Up_Arr\nwait 500\n"
        "expect game/pannals/content.y -327\n" + take("pk1") +
        "expect game/pannals/content.y -327\n"
        "expect game/pannals/content/md1.y 43\n");
}

// Pages are 347 apart: 20, -327, -674, -1021 and -1368. A tap past either end leaves content where
// it is.
TEST_F(Bar, ScrollerPagesWithinItsBounds) {
    run(kToMain);
    // The 500 ms let the slide finish; a tap sent during it would meet the input lock and be lost.
    std::string up = "tap game/pannals/Up_Arr\nwait 500\n";
    std::string down = "tap game/pannals/Down_Arr\nwait 500\n";
    // On the top page a down click does nothing.
    run(down + "expect game/pannals/content.y 20\n" + "tap game/pannals/Up_Arr\n");
    EXPECT_FALSE(game().mouseChildren);  // the slide holds the input lock
    run("wait 500\nexpect game/pannals/content.y -327\n" + up + up + up +
        "expect game/pannals/content.y -1368\n" + up + "expect game/pannals/content.y -1368\n" + down + down + down +
        down + "expect game/pannals/content.y 20\n" + down + "expect game/pannals/content.y 20\n");
    EXPECT_TRUE(game().mouseChildren);
}

}  // namespace tpltest
