/*
 * Rests on frame 1 and passes clicks on the prompt's two buttons to Ads, which decides what
 * follows.
 */
#include "shell/Symbol2copy24_34.h"

#include "runtime/button.h"
#include "shell/Ads.h"

namespace shell {

void Symbol2copy24_34::frameScript(int frame) {
    if (frame != 1) return;
    stop();
    // Without an Ads the clip still stops, but its buttons stay unarmed.
    auto* ads = Ads::of(*this);
    if (!ads) return;
    rt::ButtonOptions mine{.keepTab = true, .owner = this};
    rt::armButton(child("vid_Btn"), rt::Event::Click, "Ads.vid_fun", [ads](const rt::PointerEvent&) { ads->vid_fun(); }, mine);
    rt::armButton(child("vidNo_Btn"), rt::Event::Click, "Ads.vidNo_fun", [ads](const rt::PointerEvent&) { ads->vidNo_fun(); },
                  mine);
}

}  // namespace shell
