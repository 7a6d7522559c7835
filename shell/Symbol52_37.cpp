#include "shell/Symbol52_37.h"

#include "shell/Ads.h"
#include "shell/wire.h"

namespace shell {

void Symbol52_37::frameScript(int frame) {
    if (frame != 1) return;
    stop();
    auto* ads = Ads::of(*this);
    if (!ads) return;
    wire(child("hmeyes_Btn"), rt::Event::Click, "Ads.hmeyes_Fun", [ads] { ads->hmeyes_Fun(); }, false);
    wire(child("hmeno_Btn"), rt::Event::Click, "Ads.hmeno_Fun", [ads] { ads->hmeno_Fun(); }, false);
}

}  // namespace shell
