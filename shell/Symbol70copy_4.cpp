#include "shell/Symbol70copy_4.h"

#include "shell/Ads.h"
#include "shell/wire.h"

namespace shell {

void Symbol70copy_4::frameScript(int frame) {
    if (frame == 1) {
        mouseEnabled = false;
        mouseChildren = false;
    }
    stop();
}

}  // namespace shell
