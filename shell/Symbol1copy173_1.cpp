/*
 * Plays the splash once from frame 2, then stops on the last frame and moves the shell to its
 * title frame.
 */
#include "shell/Symbol1copy173_1.h"

#include "shell/Ads.h"

namespace shell {

void Symbol1copy173_1::frameScript(int frame) {
    if (frame == 1) {
        stop();
        gotoAndPlay(2);
    } else if (frame == totalFrames()) {
        stop();
        if (auto* ads = Ads::of(*this)) ads->gotoAndStop(Ads::kTitleFrame);
    }
}

}  // namespace shell
