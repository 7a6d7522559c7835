/*
 * Requests the interstitial on the last frame, then sends the parent to "ends" without waiting for
 * it.
 */
#include "shell/Symbol69copy_5.h"

#include "shell/Ads.h"

namespace shell {

void Symbol69copy_5::frameScript(int frame) {
    if (frame == totalFrames()) {
        if (auto* ads = Ads::of(*this)) ads->showInterstitialAd();
        if (parent()) parent()->gotoAndStop("ends");
    }
}

}  // namespace shell
