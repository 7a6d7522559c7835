// Game 1's classes: the document class NHouseMc1 with its timeline, its bar, proxy and
// panel, the clips of its rooms and close-ups, and its sounds ("bgSound", "Button").
#pragma once

#include "runtime/registry.h"

namespace game1 {

void registerClasses(rt::Registry& registry);

}  // namespace game1
