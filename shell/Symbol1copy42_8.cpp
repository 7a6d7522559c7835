#include "shell/Symbol1copy42_8.h"

#include "shell/Ads.h"
#include "shell/wire.h"

namespace shell {

void Symbol1copy42_8::frameScript(int frame) {
    if (frame != 1) return;
    stop();
    auto* ads = Ads::of(*this);
    if (!ads) return;
    wire(child("okBtn"), rt::Event::Click, "Ads.exitFun", [ads] { ads->exitFun(); }, false);
}

}  // namespace shell
