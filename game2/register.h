// Game 2's classes: the document class NHouseMc2 with its timeline, its bar, proxy and item
// panel, the clips of its rooms, close-ups and panel pages, and its sounds ("gameSound",
// "Button").
#pragma once

#include "runtime/registry.h"

namespace game2 {

void registerClasses(rt::Registry& registry);

}  // namespace game2
