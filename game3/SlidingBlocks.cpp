/*
 * Moves a selected block in small steps, undoes the step that makes contact and tests for the
 * solved position. Pressing a block stores it in mc and arms the arrows; pressing an arrow stores
 * it in rclip and hooks moves to the frame event until a release or a contact unhooks it. Blocks
 * and arrows are NumberedPart clips, and moves reads the direction from the arrow's number. Both
 * ways of solving, by position or by the skip button, end in solved, which disarms the controls
 * and plays from frame 2 to the open look.
 */
#include "game3/SlidingBlocks.h"

#include <vector>

#include "game3/Game3Looks.h"
#include "game3/Game3Tables.h"
#include "game3/NHouseMc3.h"
#include "game3/NumberedPart.h"
#include "runtime/button.h"

namespace game3 {

namespace {

// The board: 6 columns by 3 rows of 72-unit cells, whose inside runs from x -216 to 216 and
// y -148 to 68 (cell (c, r) centred at x -180 + 72c, y -112 + 72r). Blocks are 70 across, so
// neighbours on the grid stand 2 apart, as do blocks and walls (the walls' inner edges stand
// 1 outside the cells); a block stopped by a contact therefore rests on the grid. The blocks
// start on the left three columns; their targets lie three columns to the right.
constexpr int kCell = 72, kLeft = -180, kTop = -112;

rt::Point cellCentre(int col, int row) { return {static_cast<double>(kLeft + kCell * col), static_cast<double>(kTop + kCell * row)}; }

// Block shapes: 4 and 7 round, 6 and 8 crosses, the others square; a block takes a target
// of its own shape.
std::string blockClass(int k) {
    if (k == 4 || k == 7) return "G3RoundBlock";
    if (k == 6 || k == 8) return "G3CrossBlock";
    return "G3Block";
}

// Target numbers by block number; the empty first entry lets k index the table directly. Blocks 4
// and 7 share a shape and may swap targets, as may 6 and 8.
const std::vector<std::vector<int>> kAccepted = {{}, {1}, {2}, {3}, {4, 7}, {5}, {6, 8}, {7, 4}, {8, 6}, {9}};


}  // namespace

Symbol7_370::Symbol7_370() {
    fields().add("cx", cx);
    fields().add("cy", cy);
    // The selection is published by name, looked up at the time of reading; with nothing selected,
    // or the clip gone, the field gives a default rt::Value.
    fields().add("mc", [this] {
        auto m = mc.lock();
        return m ? rt::Value(m->name()) : rt::Value();
    }, {});
    fields().add("rclip", [this] {
        auto r = rclip.lock();
        return r ? rt::Value(r->name()) : rt::Value();
    }, {});
    fields().add("stepping", [this] { return rt::Value(stepping()); }, {});
}

rt::Timeline Symbol7_370::timeline() {
    rt::Timeline tl = stills(kLastFrame, kLastFrame);
    // The body takes hits, so a release anywhere over the puzzle reaches it.
    tl.look = {rt::box(-370, -215, 740, 440, kBlocksBoard), words(wordsOf("Symbol7_370"), 0, -196, 700, 22, 15)};
    tl.frameLooks[1] = {words(wordsOf("Symbol7_370", 1), 0, 100, 700, 20, 12)};
    tl.frameLooks[2] = {words(wordsOf("Symbol7_370", 2), 0, 0, 300, 30, 16)};
    tl.frameLooks[kLastFrame] = {backing(0, 10, 700, 360, kOpenColour),
                                 words(wordsOf("Symbol7_370/open"), 0, -150, 300, 24, 14)};
    // The walls: four bars around the inside, drawn apart so that the shape test sees the gap.
    rt::Placement walls = rt::place("", "box", 1, 1, 0, 0);
    walls.look = {rt::box(-229, -161, 458, 12, kWall), rt::box(-229, 69, 458, 12, kWall),
                  rt::box(-229, -149, 12, 218, kWall), rt::box(217, -149, 12, 218, kWall),
                  rt::label(wordsOf("Symbol7_370/box"), -229, 69, 458, 12, 9, kWallWords)};
    walls.look.back().hit = false;
    tl.placements.push_back(walls);
    for (int k = 1; k <= kBlocks; ++k) {
        // Block 1 starts in column 0 at (-180, -112) and its mark lies in column 3 at (36, -112):
        // 216 units, or 108 steps of 2.
        const rt::Point at = cellCentre((k - 1) % 3 + 3, (k - 1) / 3);
        rt::Placement mark = rt::place("", "s" + std::to_string(k), 1, 1, at.x, at.y);
        mark.look = {rt::box(-6, -6, 12, 12, kBlockMark), words(std::to_string(k), 0, 16, 20, 12, 9)};
        tl.placements.push_back(mark);
    }
    for (int k = 1; k <= kBlocks; ++k) {
        const rt::Point at = cellCentre((k - 1) % 3, (k - 1) / 3);
        rt::Placement b = rt::place(blockClass(k), "m" + std::to_string(k), 1, 1, at.x, at.y);
        b.control = true;
        b.caption = std::to_string(k);
        tl.placements.push_back(b);
    }
    for (int d = 1; d <= 4; ++d) {
        rt::Placement a = rt::place("G3SlideArrow", "r" + std::to_string(d), 1, 1, -150 + (d - 1) * 100, 160);
        a.caption = wordsOf("Symbol7_370/r" + std::to_string(d));
        a.control = true;
        tl.placements.push_back(a);
    }
    tl.placements.push_back(part("skipBtn", 1, 1, 300, 160, 110, 50, kSkipButton, wordsOf("Symbol7_370/skipBtn")));
    tl.placements.push_back(part("pt1", kLastFrame, kLastFrame, 0, 10, 120, 80, kItemColour, itemName(3)));
    return tl;
}

NHouseMc3* Symbol7_370::game() const { return dynamic_cast<NHouseMc3*>(tpl::RoomGame::of(*this)); }

rt::Clip* Symbol7_370::block(int k) const { return child("m" + std::to_string(k)); }
rt::Clip* Symbol7_370::target(int k) const { return child("s" + std::to_string(k)); }
// The frame listener itself is the state, so no separate flag has to be kept in step with it.
bool Symbol7_370::stepping() const { return hasListener(rt::Event::EnterFrame, "moves"); }

void Symbol7_370::frameScript(int frame) {
    NHouseMc3* g = game();
    if (frame == 1) {
        stop();
        glow = rt::Glow{kBlockGlow, 1, 4, 4, 3, 2};
        // A solved puzzle skips both the arming below and the opening animation.
        if (g && g->puzzle_solved) {
            gotoAndStop(kLastFrame);
            return;
        }
        blocks();
        rt::armButton(child("skipBtn"), rt::Event::Click, "skipBtnFun", [this](const rt::PointerEvent&) { skipBtnFun(); },
                      {false, this});
    } else if (frame == 2) {
        // Input goes off here and comes back on frame 13, so the opening animation runs without
        // taps.
        if (g) g->DisabledFunc();
    } else if (frame == 13) {
        if (g) g->EnabledFunc();
    } else if (frame == kLastFrame) {
        stop();
        if (g) g->armPickup(child("pt1"), "safeguard_taken", 3);
    }
}

void Symbol7_370::blocks() {
    for (int k = 1; k <= kBlocks; ++k) {
        rt::Clip* b = block(k);
        if (auto* n = dynamic_cast<NumberedPart*>(b)) n->value = k;
        rt::armButton(b, rt::Event::Press, "downfun", [this](const rt::PointerEvent& e) {
            if (e.currentTarget) downfun(*e.currentTarget);
        }, {false, this});
    }
}

// Called from downfun, so the arrows do nothing until a block has been selected. The numbers given
// here are the directions that moves understands: 1 up, 2 right, 3 down, 4 left.
void Symbol7_370::arr_fun() {
    for (int d = 1; d <= 4; ++d) {
        rt::Clip* a = child("r" + std::to_string(d));
        if (auto* n = dynamic_cast<NumberedPart*>(a)) n->value = d;
        rt::armButton(a, rt::Event::Press, "rotfun", [this](const rt::PointerEvent& e) {
            if (e.currentTarget) rotfun(*e.currentTarget);
        }, {false, this});
    }
}

void Symbol7_370::downfun(rt::Clip& b) {
    mc = b.weak_from_this();
    for (int k = 1; k <= kBlocks; ++k)
        if (rt::Clip* other = block(k)) other->glow.reset();
    b.glow = glow;
    arr_fun();
}

void Symbol7_370::rotfun(rt::Clip& arrow) {
    rclip = arrow.weak_from_this();
    // One stepping at most: hooking it again under its key adds nothing.
    on(rt::Event::EnterFrame, "moves", [this](const rt::PointerEvent&) { moves(); });
    on(rt::Event::Release, "upfun", [this](const rt::PointerEvent&) { upfun(); });
}

void Symbol7_370::moves() {
    auto m = mc.lock();
    // An arrow that is gone, or is no NumberedPart, reads as 0 and fails the range test below.
    const int dir = NumberedPart::of(rclip.lock().get());
    if (!m || dir < 1 || dir > 4) {
        stopStepping();
        return;
    }
    const bool vertical = dir == 1 || dir == 3;
    if (vertical) {
        // Only the axis that moves is saved, so takeBack must restore that same axis; the other
        // variable may still hold an older step. Positions start whole and change by 2, so the
        // cast to int loses nothing. Pressing right at x -180 stores cx = -180 and tries -178.
        cy = static_cast<int>(m->y);
        m->y += dir == 1 ? -kStep : kStep;
    } else {
        cx = static_cast<int>(m->x);
        m->x += dir == 2 ? kStep : -kStep;
    }
    auto takeBack = [&] {
        if (vertical) m->y = cy;
        else m->x = cx;
        stopStepping();
    };
    bool contact = false;
    for (int k = 1; k <= kBlocks && !contact; ++k) {
        rt::Clip* other = block(k);
        if (other && other != m.get() && m->hitTestShape(other)) contact = true;
    }
    if (contact) takeBack();
    // Tested even after a block contact; a second take-back writes the same saved coordinate
    // again.
    if (rt::Clip* walls = child("box"); walls && m->hitTestShape(walls)) takeBack();
    NHouseMc3* g = game();
    // Checked after the step is settled, so a position that was taken back cannot count as solved.
    // While the clue is unread, a correct arrangement changes nothing.
    if (g && g->puzzle_clue_seen && onTargets()) solved(false);
}

bool Symbol7_370::onTargets() const {
    for (int k = 1; k <= kBlocks; ++k) {
        rt::Clip* b = block(k);
        if (!b) return false;
        bool on = false;
        // Overlap of the drawn shapes is enough; the block need not be centred on the mark.
        for (int t : kAccepted[static_cast<std::size_t>(k)])
            if (rt::Clip* s = target(t); s && b->hitTestShape(s)) on = true;
        if (!on) return false;
    }
    return true;
}

void Symbol7_370::upfun() { stopStepping(); }

void Symbol7_370::stopStepping() {
    off(rt::Event::EnterFrame, "moves");
    off(rt::Event::Release, "upfun");
}

void Symbol7_370::unhookAll() {
    for (int d = 1; d <= 4; ++d) rt::disarmButton(child("r" + std::to_string(d)), rt::Event::Press, "rotfun");
    for (int k = 1; k <= kBlocks; ++k) rt::disarmButton(block(k), rt::Event::Press, "downfun");
    rt::disarmButton(child("skipBtn"), rt::Event::Click, "skipBtnFun");
    stopStepping();
}

void Symbol7_370::skipBtnFun() { solved(true); }

// With no game above the clip nothing changes at all. Unhooking comes before the wait, so no block
// moves and no second solve starts during the 200 ms.
void Symbol7_370::solved(bool skipped) {
    NHouseMc3* g = game();
    if (!g) return;
    g->puzzle_solved = true;
    g->puzzle_paper_used_fun();
    unhookAll();
    // A skip turns input off during the wait as well; otherwise that happens on frame 2.
    if (skipped) g->DisabledFunc();
    // Bound to the puzzle: leaving the close-up meanwhile leaves it solved, to open next time.
    setTimeout(kSolveDelayMs, [this] { gotoAndPlay(2); });
}

void Symbol7_370::registerClasses(rt::Registry& registry) {
    auto blockOf = [](rt::Look look) {
        rt::Timeline tl;
        tl.look = std::move(look);
        return tl;
    };
    auto numbered = [&registry](const std::string& cls, const std::string& field, rt::Timeline tl) {
        // The field name is captured by value because the factory outlives this call.
        registry.add(cls, [field] { return std::make_shared<NumberedPart>(field); }, std::move(tl));
    };
    numbered("G3Block", "mm", blockOf({rt::box(-35, -35, 70, 70, kBlock)}));
    numbered("G3RoundBlock", "mm", blockOf({rt::ellipse(-35, -35, 70, 70, kRoundBlock)}));
    // Two bars 26 wide leave open corners of 22 by 22, which do not count as contact because the
    // shape test looks at the drawn parts.
    numbered("G3CrossBlock", "mm", blockOf({rt::box(-35, -13, 70, 26, kCrossBlock), rt::box(-13, -35, 26, 70, kCrossBlock)}));
    numbered("G3SlideArrow", "rr", blockOf({rt::box(-40, -25, 80, 50, kSlideArrow)}));
    registry.add<Symbol7_370>("Symbol7_370", timeline());
}

}  // namespace game3
