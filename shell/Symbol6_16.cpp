/*
 * Holds each frame still and, on frame 1, has Ads set up the games numbered 1 to kGames.
 */
#include "shell/Symbol6_16.h"

#include "shell/Ads.h"

namespace shell {

void Symbol6_16::frameScript(int frame) {
    stop();
    if (frame == 1) {
        if (auto* ads = Ads::of(*this)) ads->startFun(1, Ads::kGames);
    }
}

}  // namespace shell
