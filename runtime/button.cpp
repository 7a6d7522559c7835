/*
 * Turns clips into keyed buttons and back, and switches a clip's input.
 */
#include "runtime/button.h"

namespace rt {

void armButton(Clip* c, Event type, const std::string& key, Handler fn, ButtonOptions opts) {
    if (!c) return;
    c->buttonMode = true;
    c->useHandCursor = true;
    if (!opts.keepTab) c->tabEnabled = false;
    c->on(type, key, std::move(fn), opts.owner);
}

void disarmButton(Clip* c, Event type, const std::string& key) {
    if (!c) return;
    // Handlers under other keys stay hooked, and tabEnabled stays as arming left it.
    c->buttonMode = false;
    c->off(type, key);
}

void setInput(Clip& c, bool on) {
    c.mouseEnabled = on;
    c.mouseChildren = on;
}

}  // namespace rt
