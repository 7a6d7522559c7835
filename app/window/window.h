// The window runner: the pack in a desktop window on SDL2, driven by the mouse as the touch
// point, with the virtual clock following wall time.
#pragma once

#include "app/app_host.h"

namespace app {

// Opens the window and runs the app until it exits (window closed, or the app asks to exit).
// Returns 0 then; 1 with a message on standard error when no window can be opened (no
// display), pointing to the headless runner; 2 when the root class is not registered.
int runWindow(const AppOptions& options);

}  // namespace app
