/*
 * Turns two clock hands an hour a tap and watches for four hours shown in a fixed order. num_fun
 * moves the hand and calls TimeFunDone, which lights at most one step lamp a tap; CheckFun then
 * solves the clock once all four steps are met. The steps are kept in the TimeDone flags, which
 * start afresh at each opening.
 */
#include "game4/Clock.h"
#include "game4/Game4Looks.h"

#include <cmath>

#include "game4/CloseUpContent.h"
#include "game4/Game4Actions.h"
#include "game4/Game4Hotspots.h"
#include "game4/NHouseMc4.h"
#include "runtime/button.h"
#include "template/families/FamilyLooks.h"

namespace game4 {

namespace {

constexpr int kHotspot = 23;
constexpr int kHours = 12;

struct Step {
    int hour;  // frame of r1, with r2 at frame 1
    const char* lamp;
};
// The order of the rows is the order in which the hours must be shown.
const Step kSteps[] = {{4, "d1"}, {5, "d2"}, {8, "d3"}, {2, "d4"}};

}  // namespace

quor538_416::quor538_416() : HotspotPuzzle(14) {
    fields().add("TimeDone1", TimeDone1);
    fields().add("TimeDone2", TimeDone2);
    fields().add("TimeDone3", TimeDone3);
    fields().add("TimeDone4", TimeDone4);
    fields().add("Rclip", Rclip);
}

// Progress is cleared before the solved test, so a clock closed halfway begins again at the first
// step. A solved clock returns false and its buttons stay unarmed.
bool quor538_416::opening() {
    TimeDone1 = TimeDone2 = TimeDone3 = TimeDone4 = false;
    NHouseMc4* g = game();
    if (g && g->myVar().TimeDone) return false;
    FunStart();
    return true;
}

void quor538_416::FunStart() { armButtons("c", 2); }

// Button k turns hand k. The test runs after a tap on either button, so bringing r2 back to 1
// while r1 shows the wanted hour counts as well.
void quor538_416::num_fun(int k) {
    NHouseMc4* g = game();
    if (!g) return;
    g->playSound("numtext");
    Rclip = k;
    if (rt::Clip* hand = part("r" + std::to_string(k))) {
        // Twelve hours round: from the last hour the hand comes back to the first.
        if (hand->currentFrame() >= kHours) hand->gotoAndStop(1);
        else hand->gotoAndStop(hand->currentFrame() + 1);
    }
    TimeFunDone();
}

// Does nothing until the clue has been seen and while r2 is off 1. A wrong hour costs nothing:
// steps already met stay met, so the hand may pass other hours. With r2 at 1 and r1 starting from
// 1, three taps on c1 reach 4 and light d1, one more reaches 5, three more 8, and six more go
// round through 12 to 2.
void quor538_416::TimeFunDone() {
    NHouseMc4* g = game();
    rt::Clip* r1 = part("r1");
    rt::Clip* r2 = part("r2");
    if (!g || !r1 || !r2 || r2->currentFrame() != 1 || !g->myVar().TimeClue) return;
    bool* met[] = {&TimeDone1, &TimeDone2, &TimeDone3, &TimeDone4};
    for (int s = 0; s < 4; ++s) {
        // A step counts only after the one before it: passing 2 on the way to 4 lights nothing, as
        // d4 waits for d3.
        const bool earlier = s == 0 || *met[s - 1];
        if (r1->currentFrame() == kSteps[s].hour && earlier && !*met[s]) {
            if (rt::Clip* lamp = part(kSteps[s].lamp)) lamp->gotoAndStop(2);
            *met[s] = true;
            CheckFun();
            return;
        }
    }
}

// Called after each step met; only the fourth gets past the first line.
void quor538_416::CheckFun() {
    if (!(TimeDone1 && TimeDone2 && TimeDone3 && TimeDone4)) return;
    NHouseMc4* g = game();
    if (!g) return;
    g->myVar().TimeDone = true;
    disarmButtons("c", 2);
    solved(300);
}

void quor538_416::rewards() { offer("pipe1", "pipe1Num", kPipe, doneWhenAll({"pipe1Num"}, "mv23Done")); }

// An hour on the clock face: a twelfth of a turn, in radians.
constexpr double kHourAngle = 0.5236;

void registerClock(rt::Registry& registry) {
    rt::Timeline hand;
    hand.frames = kHours;
    hand.autoplay = false;
    // The frame number is the hour. Up is negative y, so frame 3 draws the hand to the right and
    // frame 12 straight up.
    for (int f = 1; f <= kHours; ++f)
        hand.frameLooks[f] = {rt::ellipse(-40, -40, 80, 80, kClockFace),
                              rt::line(0, 0, 30 * std::sin(f * kHourAngle), -30 * std::cos(f * kHourAngle), kClockHand, 4),
                              rt::label(std::to_string(f), -40, 22, 80, 18, 14)};
    registry.addPlain("Game4ClockHand", hand);
    rt::Timeline lamp;
    lamp.frames = 2;
    lamp.autoplay = false;
    lamp.frameLooks[1] = {rt::ellipse(-14, -14, 28, 28, kLampOff)};
    lamp.frameLooks[2] = {rt::ellipse(-14, -14, 28, 28, kLampOn)};
    registry.addPlain("Game4Lamp", lamp);

    rt::Timeline face = contentTimeline(tpl::labelledBox(520, 300, kContentFace, ""));
    auto& pl = face.placements;
    const double handX[] = {-110, 110};
    for (int k = 1; k <= 2; ++k) {
        pl.push_back(rt::place("Game4ClockHand", "r" + std::to_string(k), 1, 1, handX[k - 1], -40));
        rt::Placement b = tpl::placeBox("c" + std::to_string(k), 1, 1, handX[k - 1], 60, 130, 40, kButton,
                                        say("Game4ClockFace/c" + std::to_string(k)));
        b.control = true;
        pl.push_back(b);
    }
    for (int k = 1; k <= 4; ++k) pl.push_back(rt::place("Game4Lamp", "d" + std::to_string(k), 1, 1, -75 + (k - 1) * 50, -125));
    // As a quor444_52 the face gets its closing button hooked on frame 1.
    registry.add<quor444_52>("Game4ClockFace", face);

    rt::Timeline tl = hotspotTimeline(kHotspot, 15, "Game4ClockFace");
    // The pipe is placed on frame 15 alone, the last one, so it cannot be picked up earlier in the
    // animation.
    rt::Placement pipe = tpl::placeBox("pipe1", 15, 15, 35, 32, 60, 40, kPickup, say("pipe1"));
    pipe.control = true;
    tl.placements.push_back(pipe);
    registry.add<quor538_416>("quor538_416", tl);
}

}  // namespace game4
