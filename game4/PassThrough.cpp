/*
 * Switches input off for the clip and its contents on frame 1.
 */
#include "game4/PassThrough.h"

#include "runtime/button.h"

namespace game4 {

void quor440_376::frameScript(int frame) {
    if (frame == 1) rt::setInput(*this, false);
}

}  // namespace game4
