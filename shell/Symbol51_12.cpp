/*
 * Arms the clip itself, not a child, on frame 1, provided an Ads is found for the press to reach.
 */
#include "shell/Symbol51_12.h"

#include "runtime/button.h"
#include "shell/Ads.h"

namespace shell {

void Symbol51_12::frameScript(int frame) {
    if (frame != 1) return;
    auto* ads = Ads::of(*this);
    if (!ads) return;
    rt::armButton(this, rt::Event::Press, "Ads.privacyFun", [ads](const rt::PointerEvent&) { ads->privacyFun(); },
                  {.keepTab = true});
}

}  // namespace shell
