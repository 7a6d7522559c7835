// Wiring of a shell button: hand cursor, optionally out of the tab order, and one handler
// under a fixed key (wiring again changes nothing).
#pragma once

#include <functional>
#include <string>

#include "runtime/clip.h"

namespace shell {

inline void wire(rt::Clip* btn, rt::Event type, const std::string& key, std::function<void()> fn, bool leaveTab = true) {
    if (!btn) return;
    btn->buttonMode = true;
    btn->useHandCursor = true;
    if (leaveTab) btn->tabEnabled = false;
    btn->on(type, key, [fn = std::move(fn)](const rt::PointerEvent&) { fn(); });
}

}  // namespace shell
