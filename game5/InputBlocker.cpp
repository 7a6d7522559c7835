/*
 * Pairs DisabledFunc at frame 2 with EnabledFunc at frame 21, so a stop in between would leave the
 * game's input off. Without a game neither is called.
 */
#include "game5/InputBlocker.h"

#include "game5/NHouseMc5.h"

namespace game5 {

void darf_182::frameScript(int frame) {
    NHouseMc5* g = NHouseMc5::of(*this);
    switch (frame) {
        case 1:
            stop();
            mouseEnabled = false;
            mouseChildren = false;
            break;
        case 2:
            if (g) g->DisabledFunc();
            break;
        case 21:
            if (g) g->EnabledFunc();
            break;
        case 22: stop(); break;
        default: break;
    }
}

}  // namespace game5
