// Shape overlap (Clip::hitTestShape) against a reference that samples both clips' point tests
// densely over the overlap of their bounds: boxes, ellipses and lines, moved, turned, scaled
// and mirrored, inside clips that carry them, with windows, hidden children and parts that
// take no hits. Every pair stands clear of the other by more than the sampling step, or
// meets it where the samples fall, so the reference is certain.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace {

// One side of a pair: a clip drawing `look` with its transform, inside a holder clip with a
// transform and an optional window of its own.
struct Side {
    // Drawn around the clip's own origin. The holder itself is given no look, so a test on the
    // holder can only meet what this child draws.
    rt::Look look;
    // Rotation is in degrees and turns the look about the clip's origin; a negative scale mirrors
    // it.
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
    // One scale serves both holder axes, so a holder can enlarge or turn its child but never
    // stretch it; uneven scaling belongs to the shape's own scaleX and scaleY.
    double holderX = 0, holderY = 0, holderScale = 1, holderRotation = 0;
    // Given in the holder's own coordinates as x, y, width and height, so it moves and scales with
    // the holder. Left empty, nothing is cut.
    std::optional<rt::Rect> holderWindow;
    bool testHolder = false;  // the holder is the clip tested (its window then cuts its own child)
    bool hidden = false;      // the shape clip is hidden
};

// The expected answer is written by hand and checked against the sampled reference first, so a
// wrong row in the table can be told apart from a wrong hitTestShape.
struct Case {
    const char* what;
    Side a, b;
    bool overlap;
};

// Works on its own copy, so the same shape can stand beside it in one look with its hits still on.
rt::Shape decoration(rt::Shape s) {
    s.hit = false;
    return s;
}

// Build gives up its own reference to the shape clip when it returns, so the raw pointer stays
// good only while the holder keeps that child.
struct Built {
    std::shared_ptr<rt::Clip> holder;
    rt::Clip* shape = nullptr;
    bool testHolder = false;
    const rt::Clip* tested() const { return testHolder ? holder.get() : shape; }
};

// Both sides of a pair must be built on the same stage, because their bounds and point tests are
// compared in stage coordinates.
Built build(rt::Clip& stage, const Side& s) {
    Built b;
    b.holder = std::make_shared<rt::Clip>();
    b.holder->x = s.holderX;
    b.holder->y = s.holderY;
    b.holder->scaleX = b.holder->scaleY = s.holderScale;
    b.holder->rotation = s.holderRotation;
    b.holder->window = s.holderWindow;
    stage.addChild(b.holder);
    auto c = std::make_shared<rt::Clip>();
    c->look = s.look;
    c->x = s.x;
    c->y = s.y;
    c->scaleX = s.scaleX;
    c->scaleY = s.scaleY;
    c->rotation = s.rotation;
    c->visible = !s.hidden;
    b.shape = b.holder->addChild(c);
    b.testHolder = s.testHolder;
    return b;
}

// Both point tests true somewhere on a grid of `step` over the overlap of the bounds, its
// far edges included.
bool sampled(const rt::Clip& a, const rt::Clip& b, double step) {
    rt::Rect ra = a.bounds(), rb = b.bounds();
    // Rectangles that merely touch have to pass here: blocks meeting at x = 135 share an area of
    // zero width, yet their case expects an overlap.
    if (!ra.intersects(rb)) return false;
    rt::Rect o = ra.intersected(rb);
    // The far end is added separately, so it is tested even when the step does not divide the
    // range. A range of zero length, such as 135 to 135, skips the loop and still gives one
    // sample.
    auto along = [step](double from, double to) {
        std::vector<double> v;
        for (double t = from; t < to; t += step) v.push_back(t);
        v.push_back(to);
        return v;
    };
    // Stops at the first common point, so clear pairs cost the most. Discs at (100, 100) and (160,
    // 160) have bounds sharing 125 to 135 each way: 41 x 41 points, all missing, since the centres
    // are about 84.9 apart and the radii add up to 70.
    for (double yy : along(o.y, o.bottom()))
        for (double xx : along(o.x, o.right()))
            if (a.hitTestPoint(xx, yy) && b.hitTestPoint(xx, yy)) return true;
    return false;
}

TEST(ShapeOverlap, ExactAnswerMatchesDenseSampling) {
    // Square, disc, cross and oval are centred on their origin, so x and y in the cases are
    // centres. A square at 100 covers 65 to 135, and one at 172 starts at 137, leaving the gap of
    // 2.
    const rt::Look square = {rt::box(-35, -35, 70, 70, 0xFFE0B070)};
    const rt::Look disc = {rt::ellipse(-35, -35, 70, 70, 0xFF70B0E0)};
    const rt::Look cross = {rt::box(-35, -13, 70, 26, 0xFFB0E070), rt::box(-13, -35, 26, 70, 0xFFB0E070)};
    const rt::Look oval = {rt::ellipse(-40, -15, 80, 30, 0xFF70B0E0)};
    // Six thick, so it reaches 3 to each side of its centre line. The box at (77, 4) has its
    // corner at (42, 39), about 2.1 from that line, and is hit; the one at (80, 1) has it at (45,
    // 36), about 6.4 away, and is clear.
    const rt::Look diagonal = {rt::line(0, 0, 100, 100, 0xFF000000, 6)};
    const rt::Look hairline = {rt::line(0, 0, 100, 0, 0xFF000000, 0.5)};
    // Four walls around an empty middle. The right wall's inner face is at x = 217: a square at
    // 180 ends at 215 and is clear, one at 182 ends at 217 and touches.
    const rt::Look bars = {rt::box(-229, -161, 458, 12, 0xFF302830), rt::box(-229, 69, 458, 12, 0xFF302830),
                           rt::box(-229, -149, 12, 218, 0xFF302830), rt::box(217, -149, 12, 218, 0xFF302830)};
    // This helper and those below take and return a Side by value, so they nest freely and each
    // row stays independent of the others.
    auto at = [](rt::Look look, double x, double y) {
        Side s;
        s.look = std::move(look);
        s.x = x;
        s.y = y;
        return s;
    };
    // Sets the shape clip's own transform, replacing earlier values instead of combining with
    // them; the holder's is left to held.
    auto turned = [](Side s, double rotation, double sx = 1, double sy = 1) {
        s.rotation = rotation;
        s.scaleX = sx;
        s.scaleY = sy;
        return s;
    };
    auto held = [](Side s, double hx, double hy, double scale, double rotation, std::optional<rt::Rect> window = {}) {
        s.holderX = hx;
        s.holderY = hy;
        s.holderScale = scale;
        s.holderRotation = rotation;
        s.holderWindow = window;
        return s;
    };
    auto holderTested = [](Side s) {
        s.testHolder = true;
        return s;
    };
    auto hidden = [](Side s) {
        s.hidden = true;
        return s;
    };
    // For the scaled, turned holder, the disc's centre lands at 100 + 30 cos 30 = 126 and 100 + 30
    // sin 30 = 115, with radius 52.5. The box at (195, 195) has its near corner at (160, 160),
    // about 56.4 away, so it is clear. In the decoration row the part without hits reaches x =
    // 165, past the other box's edge at 145, but the solid part ends at 135.
    const std::vector<Case> cases = {
        {"blocks on neighbouring cells, 2 apart", at(square, 100, 100), at(square, 172, 100), false},
        {"blocks touching along an edge", at(square, 100, 100), at(square, 170, 100), true},
        {"blocks overlapping", at(square, 100, 100), at(square, 150, 130), true},
        {"discs whose boxes share a corner", at(disc, 100, 100), at(disc, 160, 160), false},
        {"discs overlapping", at(disc, 100, 100), at(disc, 160, 100), true},
        {"discs touching in one point", at(disc, 100, 100), at(disc, 100, 170), true},
        {"round blocks 2 apart", at(disc, 100, 100), at(disc, 172, 100), false},
        {"disc and a box in its box's corner", at(disc, 100, 100), at(square, 162, 162), false},
        {"disc and a box reaching into it", at(disc, 100, 100), at(square, 150, 150), true},
        {"cross and a disc in its empty corner", at(cross, 100, 100), at(disc, 150, 150), false},
        {"cross and a disc on its arm", at(cross, 100, 100), at(disc, 160, 100), true},
        {"diamond clear of a box", turned(at(square, 100, 100), 45), at(square, 170, 170), false},
        {"diamond's corner in a box", turned(at(square, 100, 100), 45), at(square, 180, 100), true},
        {"turned oval clear of a disc", turned(at(oval, 100, 100), 30, 1.5, 1), at(disc, 100, 160), false},
        {"turned oval into a disc", turned(at(oval, 100, 100), 30, 1.5, 1), at(disc, 150, 150), true},
        {"mirrored oval clear of a box", turned(at(oval, 100, 100), 0, -1, 2), at(square, 168, 160), false},
        {"mirrored oval into a box", turned(at(oval, 100, 100), 0, -1, 2), at(square, 160, 155), true},
        {"thick line clear of a box", at(diagonal, 0, 0), at(square, 80, 1), false},
        {"thick line over a box's corner", at(diagonal, 0, 0), at(square, 77, 4), true},
        {"two lines crossing", at(diagonal, 0, 0), turned(at(diagonal, 100, 0), 90), true},
        {"parallel lines 6 apart", at(diagonal, 0, 0), at(diagonal, 0, 12), false},
        {"hairline over a box's edge", at(hairline, 0, 100), at(square, 50, 135), true},
        {"hairline clear of a box", at(hairline, 0, 100), at(square, 50, 135.75), false},
        {"hairline's stroke past its bounds", at(hairline, 0, 100), at(square, 50, 135.4), false},
        {"turned hairline into a disc", turned(at(hairline, 0, 0), 40), at(disc, 60, 40), true},
        {"block against the walls", at(square, 180, 0), at(bars, 0, 0), false},
        {"block touching the walls", at(square, 182, 0), at(bars, 0, 0), true},
        {"disc on a scaled, turned holder", held(at(disc, 20, 0), 100, 100, 1.5, 30), at(square, 160, 170), true},
        {"disc on a scaled, turned holder, clear", held(at(disc, 20, 0), 100, 100, 1.5, 30), at(square, 195, 195), false},
        {"only the part outside the window meets", held(at(square, 100, 100), 0, 0, 1, 0, rt::Rect{0, 0, 110, 200}),
         at(square, 160, 100), false},
        {"the part inside the window meets", held(at(square, 100, 100), 0, 0, 1, 0, rt::Rect{0, 0, 130, 200}),
         at(square, 160, 100), true},
        {"windows on both sides leave no common part",
         held(at(disc, 100, 100), 0, 0, 1, 0, rt::Rect{0, 0, 100, 200}),
         held(at(disc, 100, 100), 0, 0, 1, 0, rt::Rect{101, 0, 100, 200}), false},
        {"a window on the clip tested cuts its child",
         holderTested(held(at(square, 100, 100), 0, 0, 1, 0, rt::Rect{0, 0, 110, 200})), at(square, 160, 100), false},
        {"a turned holder's window counts as its box on the stage",
         holderTested(held(at(disc, 0, 0), 100, 100, 1, 45, rt::Rect{-30, -30, 60, 60})), at(square, 170, 100), true},
        {"a hidden child meets nothing", holderTested(hidden(at(square, 100, 100))), at(square, 120, 100), false},
        {"a decoration takes no part", at({decoration(rt::box(-35, -35, 100, 70, 0)), rt::box(-35, -35, 70, 70, 0)}, 100, 100),
         at(square, 180, 100), false},
    };
    for (const Case& c : cases) {
        // A new stage for each case keeps clips of earlier pairs out of the test.
        rt::Clip stage;
        Built a = build(stage, c.a), b = build(stage, c.b);
        const rt::Clip* ta = a.tested();
        const rt::Clip* tb = b.tested();
        // A quarter is exact in binary, so repeated steps do not drift: from 65 the samples land
        // exactly on 100, the only x where the discs touching in one point meet.
        const bool reference = sampled(*ta, *tb, 0.25);
        EXPECT_EQ(reference, c.overlap) << c.what << ": the sampled reference";
        // Compared with the reference in both directions, because the answer must not depend on
        // which clip asks.
        EXPECT_EQ(ta->hitTestShape(tb), reference) << c.what;
        EXPECT_EQ(tb->hitTestShape(ta), reference) << c.what << " (the other way round)";
    }
}

// A contact is found however small: the blocks of a sliding puzzle stop at the first frame
// where they touch, wherever on the stage their board stands.
TEST(ShapeOverlap, ContactAtAnyOffset) {
    const rt::Look disc = {rt::ellipse(-35, -35, 70, 70, 0xFF70B0E0)};
    // Values such as 0.3 and 0.77 have no exact binary form, so stage positions get rounded and a
    // strict comparison could lose the contact.
    for (double offset : {0.0, 0.3, 0.5, 0.77, 513.25}) {
        rt::Clip stage;
        Side s;
        s.look = disc;
        s.holderX = offset;
        s.holderY = offset / 2;
        // Copied after the holder is placed, so both discs share its offset and their distance is
        // set by x alone: 70, twice the radius.
        Side t = s;
        t.x = 70;
        Built a = build(stage, s), b = build(stage, t);
        EXPECT_TRUE(a.shape->hitTestShape(b.shape)) << "touching at offset " << offset;
        // Moves the live clip without rebuilding, so the answer must come from its present
        // position. The gap of 0.01 is far below the sampling step, which is why the expected
        // answers are stated directly here. Any tolerance for rounding has to stay smaller than
        // this gap.
        b.shape->x = 70.01;
        EXPECT_FALSE(a.shape->hitTestShape(b.shape)) << "a hundredth apart at offset " << offset;
    }
}

}  // namespace
