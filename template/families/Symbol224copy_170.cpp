#include "template/families/Symbol224copy_170.h"

#include "template/RoomGame.h"
#include "template/families/ExitHost.h"

namespace tpl {

void Symbol224copy_170::frameScript(int frame) {
    if (frame != 1) return;
    stop();
    rt::Clip* button = child("dm");
    if (!button) return;
    button->visible = true;
    button->buttonMode = true;
    button->on(rt::Event::Click, "dm_fun", [this](const rt::PointerEvent&) { dm_fun(); });
}

void Symbol224copy_170::dm_fun() {
    rt::Clip* host = parent();
    if (auto* e = dynamic_cast<ExitHost*>(host)) {
        e->nExitFun();
    } else if (auto* g = dynamic_cast<RoomGame*>(host)) {
        g->nExitFun();
    }
}

}  // namespace tpl
