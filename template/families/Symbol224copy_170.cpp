/*
 * Frame 1's script stops the clip and arms its child button; the click finds the game by casting
 * the parent, so under any other parent it does nothing.
 */
#include "template/families/Symbol224copy_170.h"

#include "runtime/button.h"
#include "template/document/DocumentGame.h"

namespace tpl {

void Symbol224copy_170::frameScript(int frame) {
    if (frame != 1) return;
    stop();
    rt::Clip* button = child("dm");
    if (!button) return;
    button->visible = true;
    rt::armButton(button, rt::Event::Click, "dm_fun", [this](const rt::PointerEvent&) { dm_fun(); }, {true, this});
}

void Symbol224copy_170::dm_fun() {
    if (auto* g = dynamic_cast<DocumentGame*>(parent())) g->nExitFun();
}

}  // namespace tpl
