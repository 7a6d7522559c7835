#include "shell/Symbol1copy42_8.h"

#include "runtime/button.h"
#include "shell/Ads.h"

namespace shell {

void Symbol1copy42_8::frameScript(int frame) {
    if (frame != 1) return;
    stop();
    auto* ads = Ads::of(*this);
    if (!ads) return;
    rt::armButton(child("okBtn"), rt::Event::Click, "Ads.exitFun", [ads](const rt::PointerEvent&) { ads->exitFun(); },
                  {.keepTab = true, .owner = this});
    // A tap on the shade around the dialog's box closes it: the one way to stay in the app.
    on(rt::Event::Click, "Ads.hideExitDialog", [ads, this](const rt::PointerEvent& e) {
        if (e.target == this && !kBox.contains(globalToLocal({e.stageX, e.stageY}))) ads->hideExitDialog();
    });
}

}  // namespace shell
