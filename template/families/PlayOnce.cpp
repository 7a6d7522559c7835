/*
 * Stops the clip on its first and last frames; others run on.
 */
#include "template/families/PlayOnce.h"

namespace tpl {

void PlayOnce::frameScript(int frame) {
    if (frame == 1 || frame == totalFrames()) stop();
}

}  // namespace tpl
