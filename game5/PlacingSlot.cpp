/*
 * Turns a slot's frame numbers into input locks and a completion test; the resting frames are
 * checked first, so a test frame equal to the last frame would never run.
 */
#include "game5/PlacingSlot.h"

#include "game5/NHouseMc5.h"

namespace game5 {

void PlacingSlot::frameScript(int frame) {
    NHouseMc5* g = NHouseMc5::of(*this);
    if (frame == 1 || frame == spec_->lastFrame) {
        stop();
        return;
    }
    if (frame == 2) {
        if (g) g->DisabledFunc();
        return;
    }
    if (frame != spec_->testFrame || !g) return;
    if (spec_->completes && spec_->completes(*g)) {
        if (spec_->onComplete && parent()) spec_->onComplete(*parent());
    } else {
        g->EnabledFunc();
    }
}

}  // namespace game5
