/*
 * Holds the door on its first and last frames; the last also ends the run.
 */
#include "game1/EscapeDoor.h"

#include "template/document/DocumentGame.h"

namespace game1 {

void plimgbfm_44::frameScript(int frame) {
    if (frame == 1) {
        stop();
        return;
    }
    if (frame != kLastFrame) return;
    stop();
    // With no game found, the door only stops.
    if (tpl::DocumentGame* g = tpl::DocumentGame::of(*this)) g->endRun(kFinalDelayMs);
}

}  // namespace game1
