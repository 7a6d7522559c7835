/*
 * Arms a cover whose accepted click reveals the second frame.
 */
#include "game5/RevealClue.h"

#include "game5/NHouseMc5.h"
#include "runtime/button.h"

namespace game5 {

void darf_154::frameScript(int frame) {
    stop();
    if (frame != 1) return;
    rt::armButton(child("cc"), rt::Event::Click, "on_clues", [this](const rt::PointerEvent&) { on_clues(); },
                  {false, this});
}

void darf_154::on_clues() {
    NHouseMc5* g = NHouseMc5::of(*this);
    if (g && g->myVar().HitClip) return;
    // Removed only after the HitClip test, so an ignored click leaves the cover working for a
    // later one.
    rt::disarmButton(child("cc"), rt::Event::Click, "on_clues");
    gotoAndStop(2);
}

}  // namespace game5
