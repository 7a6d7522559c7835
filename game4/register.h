// Game 4's classes: the document class NHouseMc4 with its timeline, its bar, item panel and
// pages, the clips of its hotspots, close-ups and view containers (every one its own; a missing
// class is refused), and its sounds ("bgSound", "Button", "object", "numtext").
#pragma once

#include "runtime/registry.h"

namespace game4 {

void registerClasses(rt::Registry& registry);

}  // namespace game4
