#include "shell/Symbol70copy_4.h"

#include "runtime/button.h"

namespace shell {

void Symbol70copy_4::frameScript(int frame) {
    if (frame == 1) rt::setInput(*this, false);  // the holder never takes a tap
    stop();
}

}  // namespace shell
