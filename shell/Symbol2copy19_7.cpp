/*
 * Runs one ad break from start to end: input goes off at frame 2 and returns on the last frame,
 * which also moves the holder to "ends". Stopping it partway therefore leaves input off until it
 * plays on.
 */
#include "shell/Symbol2copy19_7.h"

#include "shell/Ads.h"

namespace shell {

void Symbol2copy19_7::frameScript(int frame) {
    auto* ads = Ads::of(*this);
    switch (frame) {
        case 1:
            stop();
            gotoAndPlay(2);
            break;
        case 2:
            if (ads) ads->DisFunc();
            break;
        case kAdvertFrame:
            if (ads) ads->showPendingInterstitial();
            break;
        case kLastFrame:
            stop();
            if (ads) ads->EnFunc();
            if (parent()) parent()->gotoAndStop("ends");
            break;
        default:
            break;
    }
}

}  // namespace shell
