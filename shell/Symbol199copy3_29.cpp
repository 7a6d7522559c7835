#include "shell/Symbol199copy3_29.h"

#include "shell/Ads.h"
#include "shell/wire.h"

namespace shell {

void Symbol199copy3_29::frameScript(int frame) {
    if (frame != 1) return;
    stop();
    auto* ads = Ads::of(*this);
    if (!ads) return;
    wire(child("cls"), rt::Event::Click, "Ads.cls_fun", [ads] { ads->cls_fun(); });
    wire(child("rateBtn"), rt::Event::Press, "Ads.rtnpage", [ads] { ads->rtnpage(); }, false);
    wire(child("bg_snd"), rt::Event::Click, "Ads.bg_fun", [ads] { ads->bg_fun(); });
    wire(child("e_snd"), rt::Event::Click, "Ads.e_fun", [ads] { ads->e_fun(); });
    if (auto* s = child("bg_snd")) s->gotoAndStop(1);
    if (auto* s = child("e_snd")) s->gotoAndStop(1);
}

}  // namespace shell
