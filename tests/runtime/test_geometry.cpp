#include "core_fixture.h"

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
    rt::Rect r = h->bounds();
    EXPECT_DOUBLE_EQ(r.x, 140);
    EXPECT_DOUBLE_EQ(r.w, 20);
    h->child("inner")->visible = false;
    r = h->bounds();
    EXPECT_DOUBLE_EQ(r.w, 0);
    EXPECT_DOUBLE_EQ(r.x, 100);  // nothing drawn: the origin
    rt::Rect local = h->child("inner")->bounds(h.get());
    EXPECT_DOUBLE_EQ(local.x, 20);
}

TEST_F(Core, ShapeOverlapIsExactWhereBoxOverlapIsNot) {
    reg.addPlain("Disc", rt::Timeline{.look = {rt::ellipse(0, 0, 100, 100, 0xFFFF0000)}});
    start();
    auto a = player->create("Disc"), b = player->create("Disc");
    player->stage().addChild(a);
    player->stage().addChild(b);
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

}  // namespace
