/*
 * Drives the bomb page from frame numbers: entering a frame runs frameScript, which arms that
 * frame's controls, starts or stops a dial, or turns input off and on. Progress is kept in the
 * game's flags and in its dial positions cf and cg, so the page holds only its timer ids, the
 * button pressed last and the press counts. The usual path is cover, colour buttons, solved page,
 * cut and last frame. Taps, the code check and the cutter drop each move the timeline on, and
 * every timer step looks up the game and its dial again.
 */
#include "game3/BombPage.h"

#include <algorithm>
#include <cmath>

#include "game3/Game3Looks.h"
#include "game3/NHouseMc3.h"
#include "game3/NumberedPart.h"
#include "runtime/button.h"
#include "runtime/player.h"

namespace game3 {

namespace {

const rt::Colour kButtons[] = {kBombRed, kBombBlue, kBombGreen, kBombYellow};

// Turns a stored position into a dial frame from 1 to 55: 0 gives 1, 7.9 gives 7, 80 gives 55. NaN
// and infinity are caught first, because clamp would let NaN through to the integer cast.
int dialFrame(double position) {
    if (!std::isfinite(position)) return 1;
    return static_cast<int>(std::clamp(position, 1.0, static_cast<double>(Symbol59_164::kDialFrames)));
}

}  // namespace

Symbol59_164::Symbol59_164() {
    fields().add("setInt", setInt);
    fields().add("setInt1", setInt1);
    // Reads as the name of the button pressed last, or as a default Value before the first press
    // and once that clip is gone.
    fields().add("Dclip", [this] {
        auto d = Dclip.lock();
        return d ? rt::Value(d->name()) : rt::Value();
    }, {});
}

// A new record starts the dial at 1. The range test alone would accept 12.5, so the extra check
// refuses fractions.
tpl::SaveKey Symbol59_164::dialKey(const std::string& name) {
    return tpl::SaveKey::number(name, 1).within(1, kDialFrames).checkedBy(
        [name](const rt::Value& v, const tpl::DocumentGame&) -> std::optional<std::string> {
            if (std::floor(v.asNumber()) != v.asNumber()) return name + " " + v.toString() + " is not a frame of the bomb's dial";
            return std::nullopt;
        });
}

rt::Timeline Symbol59_164::timeline() {
    rt::Timeline tl = stills(kFrames, 5);
    // The drop table accepts the cutter on "ff" and plays from "bb", and frameScript handles the
    // same frames as cases 5 and 6, so labels and cases must move together.
    tl.labels = {{"ff", 5}, {"bb", 6}};
    // The bomb fills the page area; its dials along its top, the cover or the buttons beneath.
    tl.look = {rt::box(-kPageW / 2, kPageY - kPageH / 2, kPageW, kPageH + 10, kBombCase),
               words(wordsOf("Symbol59_164"), kPageTitleX, kPageTitleY, 300, 24, 18)};
    tl.frameLooks[1] = {words(wordsOf("Symbol59_164", 1), 0, kPageY + 115, 500, 20, 12)};
    tl.frameLooks[2] = {words(wordsOf("Symbol59_164", 2), 0, kPageY + 115, 500, 20, 12)};
    tl.frameLooks[3] = {words(wordsOf("Symbol59_164", 3), 0, kPageY + 40, 300, 30, 16)};
    tl.frameLooks[5] = {words(wordsOf("Symbol59_164", 5), 0, kPageY + 40, 500, 30, 15)};
    tl.frameLooks[6] = {words(wordsOf("Symbol59_164", 6), 0, kPageY + 40, 400, 30, 16)};
    tl.frameLooks[kFrames] = {backing(0, kPageY, kPageW - 20, kPageH - 20, kOpenColour),
                              words(wordsOf("Symbol59_164/safe"), 0, kPageY, 500, 30, 18)};
    tl.placements.push_back(part("w1", 1, 1, 0, kPageY + 40, 420, 130, kCoverColour, wordsOf("Symbol59_164/w1")));
    for (int k = 1; k <= 4; ++k) {
        rt::Placement b = rt::place("G3BombButton", "d" + std::to_string(k), 2, 2, -195 + (k - 1) * 130, kPageY + 40);
        b.look = {rt::box(-50, -40, 100, 80, kButtons[k - 1])};
        b.caption = wordsOf("Symbol59_164/d" + std::to_string(k));
        b.control = true;
        tl.placements.push_back(b);
    }
    // The red dial spans frames 1 and 2, so the interval started on frame 1 still finds it after
    // the cover is tapped.
    tl.placements.push_back(rt::place("G3RedDial", "rr", 1, 2, -150, kPageY - 75));
    tl.placements.push_back(rt::place("G3GreenDial", "gg", 5, 9, -150, kPageY - 75));
    tl.placements.push_back(rt::place("G3BombLight", "ss", 5, 9, 150, kPageY - 75));
    return tl;
}

void Symbol59_164::registerClasses(rt::Registry& registry) {
    registry.add("G3BombButton", [] { return std::make_shared<NumberedPart>("count"); });
    auto dial = [&registry](const std::string& cls, rt::Colour fill) {
        rt::Timeline tl = stills(kDialFrames);
        for (int f = 1; f <= kDialFrames; ++f)
            tl.frameLooks[f] = {rt::box(-90, -30, 180, 60, fill),
                                words(wordTable().fill(cls, 0, std::to_string(f)), 0, 0, 180, 60, 14)};
        registry.addPlain(cls, tl);
    };
    dial("G3RedDial", kRedDial);
    dial("G3GreenDial", kGreenDial);
    registry.addPlain("G3BombLight", roundStates(50, kSafeOff, "", kSafeOn, wordsOf("G3BombLight", 2)));
    registry.add<Symbol59_164>("Symbol59_164", timeline());
}

NHouseMc3* Symbol59_164::game() const { return dynamic_cast<NHouseMc3*>(tpl::RoomGame::of(*this)); }

void Symbol59_164::frameScript(int frame) {
    NHouseMc3* g = game();
    if (!g) {
        stop();
        return;
    }
    // Cases 3 and 6 turn input off, cases 4 and 37 turn it on again. A jump that enters the first
    // of a pair must also play through the second.
    switch (frame) {
        case 1:
            stop();
            // The furthest state is tested first, since a cut bomb also has its colour code
            // solved.
            if (g->cutter_hitted) gotoAndStop(kFrames);
            else if (g->color_nums_used) gotoAndStop(std::string_view("ff"));
            else if (g->bomb_arrow_clicked) gotoAndStop(2);
            else Click_Fun();
            // Frame 2 does not start the red dial itself; this call serves it too, even when the
            // page has just jumped there.
            if (!g->color_nums_used) bomb_time();
            break;
        case 2:
            stop();
            DiscountFun();
            break;
        case 3: g->DisabledFunc(); break;
        case 4: g->EnabledFunc(); break;
        case 5:
            stop();
            g->text_seen = true;
            // Walked to room "f3" with the page open: the cutter shows there at once.
            if (g->currentLabel() == "f3") g->cutter_fun();
            if (!g->cutter_hitted) bomb_time1();
            break;
        case 6: g->DisabledFunc(); break;
        // Frame 9 is the last one holding the green dial, which keeps stepping through the start
        // of the cut.
        case 9: clear_green(); break;
        case 37: g->EnabledFunc(); break;
        case kFrames:
            stop();
            // Input on, the clean-up (record cleared, timers and sounds stopped), the final
            // page a second later.
            g->endRun(kFinalDelayMs);
            break;
        default: break;
    }
}

void Symbol59_164::Click_Fun() {
    rt::armButton(child("w1"), rt::Event::Click, "w1_clk", [this](const rt::PointerEvent&) { w1_clk(); }, {false, this});
}

void Symbol59_164::w1_clk() {
    rt::disarmButton(child("w1"), rt::Event::Click, "w1_clk");
    if (NHouseMc3* g = game()) g->bomb_arrow_clicked = true;
    gotoAndStop(2);
}

// Shows the stored position at once and takes the first step 1.2 s later. The old timer is cleared
// first, so entering the frame again cannot leave two intervals stepping one dial.
void Symbol59_164::startDial(const char* dial, double& position, rt::TimerId& id, void (Symbol59_164::*step)()) {
    rt::Clip* d = child(dial);
    if (!d) return;
    d->gotoAndStop(dialFrame(position));
    clearTimer(id);
    // Bound to the page: the interval goes with it.
    id = setInterval(kStepMs, [this, step] { (this->*step)(); });
}

// Moves the dial one frame and stores the frame reached, so 20 becomes 21. From frame 1 the dial
// reaches 55 after 54 steps, about 65 s; the next tick only clears the timer, and nothing else
// happens at the end.
void Symbol59_164::stepDial(const char* dial, double& position, rt::TimerId& id) {
    rt::Clip* d = child(dial);
    if (!d || d->currentFrame() >= kDialFrames) {
        clearTimer(id);
        id = 0;
        return;
    }
    d->gotoAndStop(d->currentFrame() + 1);
    position = d->currentFrame();
}

void Symbol59_164::bomb_time() {
    if (NHouseMc3* g = game()) startDial("rr", g->cf, setInt, &Symbol59_164::red_fun);
}

void Symbol59_164::red_fun() {
    if (NHouseMc3* g = game()) stepDial("rr", g->cf, setInt);
}

void Symbol59_164::bomb_time1() {
    NHouseMc3* g = game();
    if (!g) return;
    if (rt::Clip* light = child("ss")) light->gotoAndStop(2);
    startDial("gg", g->cg, setInt1, &Symbol59_164::green_fun);
}

void Symbol59_164::green_fun() {
    NHouseMc3* g = game();
    if (!g) return;
    if (rt::Clip* light = child("ss")) light->gotoAndStop(2);
    stepDial("gg", g->cg, setInt1);
}

void Symbol59_164::clears() {
    clearTimer(setInt);
    setInt = 0;
}

void Symbol59_164::clear_green() {
    clearTimer(setInt1);
    setInt1 = 0;
}

// Runs on each entry to frame 2, so reopening the page drops a half-entered code.
void Symbol59_164::DiscountFun() {
    for (int k = 1; k <= 4; ++k) {
        auto* d = dynamic_cast<NumberedPart*>(child("d" + std::to_string(k)));
        if (!d) continue;
        d->value = 0;
        rt::armButton(d, rt::Event::Click, "FunCall", [this](const rt::PointerEvent& e) {
            if (e.currentTarget) FunCall(*e.currentTarget);
        }, {false, this});
    }
}

void Symbol59_164::FunCall(rt::Clip& button) {
    Dclip = button.weak_from_this();
    if (auto* d = dynamic_cast<NumberedPart*>(&button)) ++d->value;
    DiscountFunDone();
}

// Checked after every press, in whatever order the buttons are used. The counts must match
// exactly: 4, 5, 2 and 3 solve it, but a fifth press on d1 fails until the counts are reset on
// frame 2. A right code does nothing while color_nums_seen is false.
void Symbol59_164::DiscountFunDone() {
    NHouseMc3* g = game();
    if (!g) return;
    for (int k = 1; k <= 4; ++k)
        if (NumberedPart::of(child("d" + std::to_string(k))) != kPresses[k - 1]) return;
    if (!g->color_nums_seen) return;
    // Set before the delay, so a page opened again in the meantime goes straight to "ff".
    g->color_nums_used = true;
    g->rose_paper_used_fun();
    clears();
    // Without this, a press during the 200 ms wait would run the check again.
    for (int k = 1; k <= 4; ++k) rt::disarmButton(child("d" + std::to_string(k)), rt::Event::Click, "FunCall");
    setTimeout(kOpenDelayMs, [this] { gotoAndPlay(3); });
}

}  // namespace game3
