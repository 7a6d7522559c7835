/*
 * Runs the drag of the ball from cell to cell along steps that the two rotors open, and ends the
 * puzzle when all four arm ends have been reached. A press on a cell hooks move and release on the
 * stage; ms_mov lets hitFun1 try a step, HitFun lights the sensor at an arm's end and CheckFun
 * tests whether all four are lit. temp holds the cell being dragged from and is empty between
 * drags. Rotor clicks go through MoveFun, and MoveFunDone gives input back after the turn.
 */
#include "game4/BallPathContent.h"

#include "game4/BallPath.h"
#include "game4/BallPathRotor.h"
#include "game4/CloseUpContent.h"
#include "game4/Game4Looks.h"
#include "game4/NHouseMc4.h"
#include "runtime/button.h"
#include "runtime/player.h"
#include "template/select/InPlaceCloseUps.h"

namespace game4 {

namespace {

constexpr int kCells = 9;
constexpr int kSolvedMs = 500;  // between the last move and the end of the puzzle
constexpr const char* kMove = "ms_mov";
constexpr const char* kRelease = "ms_up";

// A step from cell `from` to cell `to`, open while rotor `rotor` rests at `at`. From an inner
// cell the step towards the centre comes first.
struct Step {
    int from, to, rotor;
    const char* at;
};
// Every link is listed in both directions with the same rotor and label. To go from the centre to
// cell 5, rotor 1 must rest at "a4" for the step to 4 and rotor 2 at "a2" for the step to 5.
const Step kSteps[] = {
    {1, 2, 1, "a3"}, {1, 4, 1, "a4"}, {1, 6, 1, "a1"}, {1, 8, 1, "a2"}, {2, 1, 1, "a3"}, {4, 1, 1, "a4"},
    {6, 1, 1, "a1"}, {8, 1, 1, "a2"}, {2, 3, 2, "a1"}, {3, 2, 2, "a1"}, {4, 5, 2, "a2"}, {5, 4, 2, "a2"},
    {6, 7, 2, "a3"}, {7, 6, 2, "a3"}, {8, 9, 2, "a4"}, {9, 8, 2, "a4"},
};

// The end cell and the sensor of each arm, in arm order A..D.
struct End {
    int cell;
    const char* sensor;
};
const End kEnds[] = {{3, "s1"}, {5, "s2"}, {7, "s3"}, {9, "s4"}};

}  // namespace

quor550_252::quor550_252() {
    fields().add("hit1Done", hit1Done);
    fields().add("hit2Done", hit2Done);
    fields().add("hit3Done", hit3Done);
    fields().add("hit4Done", hit4Done);
}

rt::Clip* quor550_252::cell(int k) const { return child("b" + std::to_string(k)); }

int quor550_252::cellNumber(const rt::Clip& c) const { return tpl::InPlaceCloseUps::numberOf(c, "num"); }

void quor550_252::frameScript(int frame) {
    if (frame != 1) return;
    stop();
    quor444_52::hookDown(*this);
    // Index 0 is filler so that the index is the cell number: the ball starts in cell 1 and the
    // others are empty. Progress starts over here together with the sensors' flags, so the moves
    // of an unfinished run are not kept.
    frmArr = {0, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    hit1Done = hit2Done = hit3Done = hit4Done = false;
    if (rt::Clip* ball = child("ball")) rt::setInput(*ball, false);
    NHouseMc4* g = NHouseMc4::of(*this);
    if (g && g->myVar().MoveDone) return;
    RotFun();
    MoveFun1();
}

void quor550_252::RotFun() {
    for (int k = 1; k <= 2; ++k) {
        auto* r = dynamic_cast<quor557_269*>(child("r" + std::to_string(k)));
        if (!r) continue;
        r->Count = 0;
        r->num = k;
        rt::armButton(r, rt::Event::Click, "MoveFun",
                      [this, r](const rt::PointerEvent&) { MoveFun(*r); }, {false, this});
    }
    showRotors();
}

void quor550_252::showRotors() {
    for (int k = 1; k <= 2; ++k) {
        rt::Clip* r = child("r" + std::to_string(k));
        if (!r) continue;
        // Where the gate points at rest (the centre gate joins the centre to an arm, the outer
        // gates open the arms' outer steps), else that it turns: its words on its frame.
        r->caption = say("quor550_252/r" + std::to_string(k), r->currentFrame());
    }
}

void quor550_252::MoveFun(quor557_269& r) {
    Rclip = r.weak_from_this();
    // Count names the turn, not the rest: the first click plays "b1" and leads to "a2", the fourth
    // plays "b4" and leads back to "a1", after which the count starts again at 1.
    r.Count = r.Count >= 4 ? 1 : r.Count + 1;
    r.gotoAndPlay(std::string_view("b" + std::to_string(r.Count)));
    showRotors();
}

void quor550_252::MoveFunDone(quor557_269& r) {
    NHouseMc4* g = NHouseMc4::of(*this);
    // Once solved, input must stay as CheckFun left it, so a turn that ends late does not switch
    // it on again.
    if (!g || g->myVar().MoveDone) return;
    g->EnabledFunc();
    if (r.currentFrame() == quor557_269::kFrames) r.gotoAndStop(1);
    showRotors();
}

void quor550_252::MoveFun1() {
    for (int k = 1; k <= kCells; ++k) {
        rt::Clip* c = cell(k);
        if (!c) continue;
        c->gotoAndStop(frmArr[static_cast<std::size_t>(k)]);
        tpl::InPlaceCloseUps::setNumber(*c, "num", k);
        rt::armButton(c, rt::Event::Press, "fun1", [this, c](const rt::PointerEvent&) { fun1(*c); }, {false, this});
    }
}

void quor550_252::fun1(rt::Clip& c) {
    clip = c.weak_from_this();
    if (rt::Clip* ball = child("ball")) {
        ball->x = c.x;
        ball->y = c.y;
    }
    temp = c.weak_from_this();
    if (!player()) return;
    player()->stage().on(rt::Event::Move, kMove, [this](const rt::PointerEvent&) { ms_mov(); }, this);
    player()->stage().on(rt::Event::Release, kRelease, [this](const rt::PointerEvent&) { ms_up(); }, this);
}

void quor550_252::ms_mov() {
    if (rt::Clip* ball = child("ball")) {
        const rt::Point p = mousePosition();
        ball->x = p.x;
        ball->y = p.y;
    }
    auto current = temp.lock();
    // A press on an empty cell only moves the marker: a step is tried from a cell that shows the
    // ball.
    if (current && current->currentFrame() == 1) hitFun1();
}

void quor550_252::hitFun1() {
    auto current = temp.lock();
    rt::Clip* ball = child("ball");
    if (!current || !ball) return;
    const int from = cellNumber(*current);
    // At most one step is taken per pointer move, and the marker has to be over the neighbouring
    // cell; a jump from cell 1 to 7 without a move event over 6 leaves the ball where it was.
    for (const auto& s : kSteps) {
        if (s.from != from) continue;
        rt::Clip* rotor = child("r" + std::to_string(s.rotor));
        rt::Clip* to = cell(s.to);
        if (!rotor || !to || rotor->currentLabel() != s.at) continue;
        secondclip = to->weak_from_this();
        if (!ball->hitTestObject(to)) continue;
        to->gotoAndStop(1);
        current->gotoAndStop(2);
        // Must be moved on before HitFun, which reads the ball's cell from temp.
        temp = to->weak_from_this();
        HitFun();
        return;
    }
}

void quor550_252::HitFun() {
    auto current = temp.lock();
    if (!current) return;
    const int at = cellNumber(*current);
    bool* lit[] = {&hit1Done, &hit2Done, &hit3Done, &hit4Done};
    for (int a = 0; a < 4; ++a) {
        if (kEnds[a].cell != at || *lit[a]) continue;
        if (rt::Clip* s = child(kEnds[a].sensor)) s->gotoAndStop(2);
        *lit[a] = true;
        CheckFun();
        return;
    }
}

void quor550_252::CheckFun() {
    if (!(hit1Done && hit2Done && hit3Done && hit4Done)) return;
    NHouseMc4* g = NHouseMc4::of(*this);
    if (!g) return;
    g->DisabledFunc();
    // Set before the wait, so a close-up left during the 500 ms finds the solve at its next
    // opening and plays the finish then.
    g->myVar().MoveDone = true;
    for (int k = 1; k <= 2; ++k) rt::disarmButton(child("r" + std::to_string(k)), rt::Event::Click, "MoveFun");
    for (int k = 1; k <= kCells; ++k) rt::disarmButton(cell(k), rt::Event::Press, "fun1");
    unhookDrag();
    // Bound to this content: a close-up gone meanwhile plays nothing.
    setTimeout(kSolvedMs, [this] {
        if (auto* hot = dynamic_cast<quor481_245*>(parent())) hot->PuzzOverFun();
    });
}

void quor550_252::ms_up() {
    unhookDrag();
    // With temp empty the ball stays in the cell that shows it, and the next press picks the
    // starting cell anew.
    temp.reset();
}

void quor550_252::unhookDrag() {
    if (!player()) return;
    player()->stage().off(rt::Event::Move, kMove);
    player()->stage().off(rt::Event::Release, kRelease);
}

}  // namespace game4
