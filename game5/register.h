// Registers game 5's classes: its document class NHouseMc5 and its clips, and its sounds.
// The exit button clip is game 1's (Symbol224copy_170), registered by game 1.
#pragma once

#include "runtime/registry.h"

namespace game5 {

void registerClasses(rt::Registry& registry);

}  // namespace game5
