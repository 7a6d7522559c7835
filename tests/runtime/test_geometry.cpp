/*
 * Checks how clips report their extent and state: bounds, hit tests, the area a press can reach,
 * the fields filled from placement rows, and the rule for inert and done controls. Most tests
 * build a timeline, register it, start the player and then create the clip or set the root,
 * because start makes a new player over the registry. Positions and flags are then changed
 * directly on the live clip, and the next query must reflect them without a frame tick in between.
 */
#include "core_fixture.h"
#include "runtime/button.h"

using namespace coretest;

namespace {

TEST_F(Core, BoundsFollowTransformsAndVisibleChildren) {
    reg.addPlain("Box", rt::Timeline{.look = square(10)});
    rt::Timeline holder;
    holder.placements = {rt::place("Box", "inner", 1, 1, 20, 0)};
    reg.addPlain("Holder", holder);
    start();
    auto h = player->create("Holder");
    player->stage().addChild(h);
    h->x = 100;
    h->scaleX = 2;
    // The inner box starts at 20 and is 10 wide, so with the holder at 100 and scaled by 2 it
    // starts at 100 + 2 * 20 = 140 and is 20 wide.
    rt::Rect r = h->bounds();
    EXPECT_DOUBLE_EQ(r.x, 140);
    EXPECT_DOUBLE_EQ(r.w, 20);
    h->child("inner")->visible = false;
    r = h->bounds();
    EXPECT_DOUBLE_EQ(r.w, 0);
    EXPECT_DOUBLE_EQ(r.x, 100);  // nothing drawn: the origin
    // Asked for directly, the hidden clip still has bounds. They are in the holder's space, so the
    // holder's own offset and scale stay out and x is the plain 20.
    rt::Rect local = h->child("inner")->bounds(h.get());
    EXPECT_DOUBLE_EQ(local.x, 20);
}

TEST_F(Core, ShapeOverlapIsExactWhereBoxOverlapIsNot) {
    reg.addPlain("Disc", rt::Timeline{.look = {rt::ellipse(0, 0, 100, 100, 0xFFFF0000)}});
    start();
    auto a = player->create("Disc"), b = player->create("Disc");
    player->stage().addChild(a);
    player->stage().addChild(b);
    // The discs have radius 50, so they touch when their centres are 100 apart. At (90, 90) the
    // distance is about 127, and at (60, 0) it is 60.
    b->x = 90;
    b->y = 90;  // boxes overlap in a corner; the discs do not
    EXPECT_TRUE(a->hitTestObject(b.get()));
    EXPECT_FALSE(a->hitTestShape(b.get()));
    b->x = 60;
    b->y = 0;
    EXPECT_TRUE(a->hitTestShape(b.get()));
    EXPECT_TRUE(a->hitTestPoint(50, 50));
    EXPECT_FALSE(a->hitTestPoint(2, 2));  // inside the box, outside the disc
}

TEST_F(Core, LinesDrawnAtRunTimeArePartOfTheShape) {
    start();
    auto c = std::make_shared<rt::Clip>();
    player->stage().addChild(c);
    c->graphics().lineStyle(4, 0xFF0000, 1);
    c->graphics().moveTo(0, 0);
    c->graphics().lineTo(100, 0);
    EXPECT_TRUE(c->hitTestPoint(50, 1));
    EXPECT_FALSE(c->hitTestPoint(50, 10));
    c->graphics().clear();
    EXPECT_FALSE(c->hitTestPoint(50, 1));
}

TEST_F(Core, HitBoundsCountOnlyWhatAPressCanReach) {
    rt::Timeline tl;
    rt::Shape decoration = rt::box(-50, -50, 200, 20, 0xFF000000);
    // Still drawn, so it pulls the drawn bounds out to -50, but it must not widen the area that
    // takes presses.
    decoration.hit = false;
    tl.look = {rt::box(0, 0, 40, 40, 0xFF808080), decoration};
    tl.placements = {rt::place("", "label", 1, 1, 0, 40), rt::place("", "tip", 1, 1, 0, 80)};
    tl.placements[0].look = square(20);
    tl.placements[1].look = square(20);
    reg.addPlain("Button", tl);
    start();
    auto b = player->create("Button");
    player->stage().addChild(b);
    b->child("label")->mouseEnabled = false;  // a caption clip over the button takes no tap
    // The look ends at 40, the label covers 40 to 60 and the tip 80 to 100. Drawn bounds take in
    // all of them, while hit bounds leave out the decoration and the label.
    rt::Rect drawn = b->bounds(), hit = b->hitBounds();
    EXPECT_DOUBLE_EQ(drawn.x, -50);
    EXPECT_DOUBLE_EQ(drawn.bottom(), 100);
    EXPECT_DOUBLE_EQ(hit.x, 0);
    EXPECT_DOUBLE_EQ(hit.w, 40);
    EXPECT_DOUBLE_EQ(hit.bottom(), 100) << "the tip still takes presses";
    // With its children shut off, the tip no longer counts and the button's own 40 x 40 look is
    // what remains.
    b->mouseChildren = false;
    EXPECT_DOUBLE_EQ(b->hitBounds().bottom(), 40);
}

TEST_F(Core, PlacementRowsCarryCaptionControlMarkAndWindow) {
    rt::Timeline tl;
    // The second row leaves the optional fields unset, so the checks on it show that nothing leaks
    // over from its neighbour.
    tl.placements = {rt::place("", "m1", 1, 1, 10, 10), rt::place("", "deco", 1, 1)};
    tl.placements[0].look = square(80);
    tl.placements[0].caption = "Sofa";
    tl.placements[0].control = true;
    tl.placements[0].window = rt::Rect{0, 0, 80, 40};
    reg.addPlain("Room", tl);
    start();
    player->setRoot("Room");
    rt::Clip* m1 = player->root()->child("m1");
    rt::Clip* deco = player->root()->child("deco");
    EXPECT_EQ(m1->caption, "Sofa");
    EXPECT_TRUE(m1->control);
    ASSERT_TRUE(m1->window.has_value());
    EXPECT_DOUBLE_EQ(m1->window->h, 40);
    EXPECT_EQ(m1->name(), "m1") << "the instance name stays";
    EXPECT_TRUE(deco->caption.empty());
    EXPECT_FALSE(deco->control);
    EXPECT_FALSE(deco->window.has_value());
}

// The one rule for a dimmed control: drawn as a control, not done, and not armed or with
// its own input off. Locks above it do not count.
TEST_F(Core, InertControlsAndDoneClips) {
    rt::Timeline lockTl;
    lockTl.frames = 4;
    lockTl.autoplay = false;
    // Frames 3 and 4 count as done without the flag being set.
    lockTl.doneFrom = 3;
    reg.addPlain("Lock", lockTl);
    start();
    auto holder = std::make_shared<rt::Clip>();
    player->stage().addChild(holder);
    auto c = player->create("Lock");
    holder->addChild(c);
    // Being done outranks being inert: the rows with control set that show done are expected not
    // to be inert, even when unarmed or with input off.
    struct Case {
        const char* what;
        bool control, buttonMode, mouseEnabled, done;
        int frame;
        bool inert, showsDone;
    } cases[] = {
        {"not drawn as a control", false, false, false, false, 1, false, false},
        {"armed control", true, true, true, false, 1, false, false},
        {"control not armed", true, false, true, false, 1, true, false},
        {"armed, input off", true, true, false, false, 1, true, false},
        {"done by the flag", true, false, true, true, 1, false, true},
        {"done by its frame", true, false, true, false, 3, false, true},
        {"a later frame is done too", true, false, false, false, 4, false, true},
        {"frame before doneFrom", true, false, true, false, 2, true, false},
    };
    // One clip serves all rows, so each pass sets every flag and the frame again; a value left
    // from the row before would decide the wrong case.
    for (const Case& k : cases) {
        c->control = k.control;
        c->buttonMode = k.buttonMode;
        c->mouseEnabled = k.mouseEnabled;
        c->done = k.done;
        c->gotoAndStop(k.frame);
        EXPECT_EQ(c->inertControl(), k.inert) << k.what;
        EXPECT_EQ(c->showsDone(), k.showsDone) << k.what;
    }
    // The last row left the clip on frame 4, where it would count as done and hide the effect of
    // the lock tested next.
    c->gotoAndStop(1);
    c->done = false;
    c->control = c->buttonMode = c->mouseEnabled = true;
    rt::setInput(*holder, false);  // a lock of everything above: the control still looks live
    EXPECT_FALSE(c->inertControl());
}

}  // namespace
