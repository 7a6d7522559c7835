/*
 * Drives a puzzle close-up from opening to reward through its frame scripts. A subclass reports a
 * win through solved, which switches input off and later plays from "a3"; the script then ends the
 * close-up, restores input and arms the rewards on the last frame.
 */
#include "game4/HotspotPuzzle.h"

#include "game4/Game4Actions.h"
#include "game4/NHouseMc4.h"
#include "runtime/button.h"

namespace game4 {

// Must be above 3: frames 1 to 3 are caught by earlier branches in frameScript, so input would
// never return.
HotspotPuzzle::HotspotPuzzle(int inputOnFrame) : inputOnFrame_(inputOnFrame) {}

NHouseMc4* HotspotPuzzle::game() const { return NHouseMc4::of(*this); }

rt::Clip* HotspotPuzzle::part(const std::string& name) const {
    rt::Clip* c = content();
    return c ? c->child(name) : nullptr;
}

void HotspotPuzzle::solved(int ms) {
    if (NHouseMc4* g = game()) g->DisabledFunc();
    // Bound to this clip: a close-up gone meanwhile plays nothing.
    setTimeout(ms, [this] { gotoAndPlay(std::string_view("a3")); });
}

void HotspotPuzzle::armButtons(const std::string& prefix, int n) {
    for (int k = 1; k <= n; ++k) {
        rt::Clip* b = part(prefix + std::to_string(k));
        if (!b) continue;
        tpl::InPlaceCloseUps::setNumber(*b, "num", k);
        rt::armButton(b, rt::Event::Click, "num_fun", [this, k](const rt::PointerEvent&) { num_fun(k); }, {false, this});
    }
}

// Uses the same event and "num_fun" name as armButtons, which identify the handler to remove.
void HotspotPuzzle::disarmButtons(const std::string& prefix, int n) {
    for (int k = 1; k <= n; ++k) rt::disarmButton(part(prefix + std::to_string(k)), rt::Event::Click, "num_fun");
}

void HotspotPuzzle::offer(const std::string& instance, const std::string& marker, int item, tpl::GameAction taken) {
    if (NHouseMc4* g = game()) g->armPickup(child(instance), marker, item, std::move(taken));
}

void HotspotPuzzle::frameScript(int frame) {
    NHouseMc4* g = game();
    if (frame == 1) {
        stop();
    } else if (frame == 2) {
        stop();
        if (!opening()) gotoAndStop(std::string_view("a4"));
    } else if (frame == 3) {
        if (g) closeUpEnds()(*g);
    } else if (frame == inputOnFrame_) {
        if (g) g->EnabledFunc();
    }
    // Separate from the chain above, so a last frame that is also inputOnFrame_ does both jobs.
    if (frame == totalFrames() && frame > 2) {
        stop();
        if (g) g->BtnVisible_Fun();
        rewards();
    }
}

}  // namespace game4
