// Game 3's classes: the document class NHouseMc3 with its timeline, its bar, proxy and
// panel, the clips of its rooms, close-ups and panel pages, and its sounds ("gameSound",
// "Button", "object").
#pragma once

#include "runtime/registry.h"

namespace game3 {

void registerClasses(rt::Registry& registry);

}  // namespace game3
