/*
 * Steers a clip at four fixed frames, acting through the `Ads` object and the parent clip when
 * they are present.
 */
#include "shell/thfghgfh_28.h"

#include "shell/Ads.h"
#include "shell/Symbol6_24.h"

namespace shell {

void thfghgfh_28::frameScript(int frame) {
    auto* ads = Ads::of(*this);
    switch (frame) {
        case 1:
            stop();
            // The jump to 2 skips frame 1, so this case doesn't stop the clip again and start a
            // second wait.
            setTimeout(kWaitMs, [this] { gotoAndPlay(2); });
            break;
        case kHoldFrame:
            if (ads && ads->timedeactive) stop();
            break;
        case kAdvertFrame:
            if (ads && !ads->gameInterPause && !ads->timedeactive) ads->showPendingInterstitial();
            break;
        case kLastFrame:
            stop();
            if (parent()) parent()->gotoAndStop(Symbol6_24::kCreating);
            break;
        default:
            break;
    }
}

}  // namespace shell
