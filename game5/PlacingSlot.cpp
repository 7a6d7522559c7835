/*
 * Steps a slot through its placing by the frame numbers in its descriptor.
 */
#include "game5/PlacingSlot.h"

#include "game5/NHouseMc5.h"

namespace game5 {

void PlacingSlot::frameScript(int frame) {
    NHouseMc5* g = NHouseMc5::of(*this);
    if (frame == 1 || frame == desc_->lastFrame) {
        stop();
        return;
    }
    if (frame == 2) {
        if (g) g->DisabledFunc();
        return;
    }
    // testFrame must differ from 1, 2 and lastFrame, since those frames have returned above.
    if (frame != desc_->testFrame || !g) return;
    if (desc_->completes && desc_->completes(*g)) {
        if (desc_->onComplete && parent()) desc_->onComplete(*parent());
    } else {
        g->EnabledFunc();
    }
}

}  // namespace game5
