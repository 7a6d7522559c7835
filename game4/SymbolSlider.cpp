/*
 * Stops the piece at both ends of its run and, at the far end, hands control to the nearest puzzle
 * above it.
 */
#include "game4/SymbolSlider.h"

#include "game4/NHouseMc4.h"
#include "game4/SymbolSlide.h"

namespace game4 {

void quor832_331::frameScript(int frame) {
    if (frame == 1) {
        stop();
    } else if (frame == kFrames) {
        stop();
        NHouseMc4* g = NHouseMc4::of(*this);
        if (!g || g->myVar().SymbolDone) return;
        // The puzzle may stand several parents up, so the climb continues until the cast succeeds.
        for (rt::Clip* p = parent(); p; p = p->parent())
            if (auto* puzzle = dynamic_cast<quor514_304*>(p)) {
                puzzle->SymbolFunDone();
                return;
            }
    }
}

}  // namespace game4
