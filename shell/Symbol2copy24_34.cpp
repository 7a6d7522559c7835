#include "shell/Symbol2copy24_34.h"

#include "shell/Ads.h"
#include "shell/wire.h"

namespace shell {

void Symbol2copy24_34::frameScript(int frame) {
    if (frame != 1) return;
    stop();
    auto* ads = Ads::of(*this);
    if (!ads) return;
    wire(child("vid_Btn"), rt::Event::Click, "Ads.vid_fun", [ads] { ads->vid_fun(); }, false);
    wire(child("vidNo_Btn"), rt::Event::Click, "Ads.vidNo_fun", [ads] { ads->vidNo_fun(); }, false);
}

}  // namespace shell
