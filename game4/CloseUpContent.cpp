/*
 * Gives a close-up its closing button: a press on Down_btn looks up the holder's game at that
 * moment and does nothing if there is none.
 */
#include "game4/CloseUpContent.h"

#include "game4/NHouseMc4.h"
#include "runtime/button.h"

namespace game4 {

void quor444_52::frameScript(int frame) {
    if (frame == 1) hookDown(*this);
}

void quor444_52::hookDown(rt::Clip& holder) {
    rt::Clip* down = holder.child("Down_btn");
    rt::armButton(down, rt::Event::Press, "Down_btnFun",
                  [&holder](const rt::PointerEvent&) {
                      if (NHouseMc4* g = NHouseMc4::of(holder)) g->Down_btnFun();
                  },
                  {false, &holder});
}

}  // namespace game4
