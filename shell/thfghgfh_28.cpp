/*
 * Drives the loading timeline from a timed start to its last frame, checking the root's flags on
 * the way.
 */
#include "shell/thfghgfh_28.h"

#include "shell/Ads.h"

namespace shell {

void thfghgfh_28::frameScript(int frame) {
    auto* ads = Ads::of(*this);
    switch (frame) {
        case 1:
            stop();
            setTimeout(1000, [this] { gotoAndPlay(2); });
            break;
        case 201:
            if (ads && ads->timedeactive) stop();
            break;
        case 204:
            if (ads && !ads->gameInterPause && !ads->timedeactive) ads->showPendingInterstitial();
            break;
        case 220:
            stop();
            // The holder places this clip on its frame 4 alone, so this comes last.
            if (parent()) parent()->gotoAndStop(3);
            break;
        default:
            break;
    }
}

}  // namespace shell
