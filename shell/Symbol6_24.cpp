/*
 * Stops on each frame it enters; reaching kCreating is what triggers Ads::LoadCompleteFun().
 */
#include "shell/Symbol6_24.h"

#include "shell/Ads.h"

namespace shell {

void Symbol6_24::frameScript(int frame) {
    stop();
    if (frame == kCreating) {
        if (auto* ads = Ads::of(*this)) ads->LoadCompleteFun();
    }
}

}  // namespace shell
