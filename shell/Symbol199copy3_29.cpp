/*
 * Wires the sound panel's buttons to the Ads methods when its frame 1 runs; the panel holds no
 * state of its own, as the mute flags live in the running game.
 */
#include "shell/Symbol199copy3_29.h"

#include "runtime/button.h"
#include "shell/Ads.h"

namespace shell {

void Symbol199copy3_29::frameScript(int frame) {
    if (frame != 1) return;
    stop();
    auto* ads = Ads::of(*this);
    if (!ads) return;
    rt::ButtonOptions mine{.owner = this};
    rt::armButton(child("cls"), rt::Event::Click, "Ads.cls_fun", [ads](const rt::PointerEvent&) { ads->cls_fun(); }, mine);
    rt::armButton(child("rateBtn"), rt::Event::Press, "Ads.rtnpage", [ads](const rt::PointerEvent&) { ads->rtnpage(); },
                  {.keepTab = true, .owner = this});
    rt::armButton(child("bg_snd"), rt::Event::Click, "Ads.bg_fun", [ads](const rt::PointerEvent&) { ads->bg_fun(); }, mine);
    rt::armButton(child("e_snd"), rt::Event::Click, "Ads.e_fun", [ads](const rt::PointerEvent&) { ads->e_fun(); }, mine);
    // Only a starting look: Ads::muteFun() sets both switches from the game's flags each time it
    // opens the panel.
    if (auto* s = child("bg_snd")) s->gotoAndStop(Ads::kSoundOn);
    if (auto* s = child("e_snd")) s->gotoAndStop(Ads::kSoundOn);
}

}  // namespace shell
