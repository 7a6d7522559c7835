/*
 * Takes the child aa out of tab focus on frame 1.
 */
#include "game4/ButtonHolder.h"

namespace game4 {

void quor425_92::frameScript(int frame) {
    if (frame != 1) return;
    if (rt::Clip* aa = child("aa")) aa->tabEnabled = false;
}

}  // namespace game4
