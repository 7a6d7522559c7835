/*
 * Plays the rotor's 40-frame strip of turns: input goes off as a quarter turn starts and comes
 * back one frame before the rest, where MoveFunDone passes control to the content.
 */
#include "game4/BallPathRotor.h"

#include "game4/BallPathContent.h"
#include "game4/NHouseMc4.h"

namespace game4 {

quor557_269::quor557_269() {
    fields().add("num", num);
    fields().add("Count", Count);
}

void quor557_269::frameScript(int frame) {
    NHouseMc4* g = NHouseMc4::of(*this);
    auto* content = dynamic_cast<quor550_252*>(parent());
    switch (frame) {
        case 1: stop(); break;
        case 2: case 11: case 21: case 31:
            if (g) g->DisabledFunc();
            break;
        case 9: case 19: case 29: case 39:
            if (g) g->EnabledFunc();
            break;
        case 10: case 20: case 30:
            stop();
            if (content) content->MoveFunDone(*this);
            break;
        // Nothing stops the rotor here: playback runs on to frame 1, whose case does.
        case kFrames:
            if (content) content->MoveFunDone(*this);
            break;
        default: break;
    }
}

}  // namespace game4
