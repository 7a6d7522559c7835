#include "shell/Symbol51_12.h"

#include "shell/Ads.h"
#include "shell/wire.h"

namespace shell {

void Symbol51_12::frameScript(int frame) {
    if (frame != 1) return;
    buttonMode = true;
    useHandCursor = true;
    if (auto* ads = Ads::of(*this)) on(rt::Event::Press, "Ads.privacyFun", [ads](const rt::PointerEvent&) { ads->privacyFun(); });
}

}  // namespace shell
