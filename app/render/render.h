// Screenshots: the current frame of a player's stage drawn offscreen (SDL2 software
// renderer, no display needed) and written as a PNG. The window runner draws with the same
// code (StageRenderer).
#pragma once

#include <string>

#include "runtime/player.h"

namespace app {

// Writes the stage (its configured size, 1024 x 600 units as one pixel each) with any shown
// advert over it to `path` as a PNG. False, with `error` set, when the image cannot be made
// or written. A missing font leaves the text out and writes one trace line.
bool renderShot(rt::Player& player, const std::string& path, std::string& error);

}  // namespace app
