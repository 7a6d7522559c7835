// The window runner: the pack in a desktop window on SDL2, driven by the mouse as the touch
// point, with the virtual clock following wall time.
#pragma once

#include "app/app_host.h"
#include "app/render/StageRenderer.h"

namespace app {

// The banner strip below the stage, in stage units: the stage never shares its area.
inline constexpr double kBannerStripUnits = 50;

// Where the stage and the banner strip stand in a window of `width` x `height` pixels: the
// stage keeps its proportions, at the largest scale at which it and the strip below it fit,
// centred across the window (bars beside it when the window is wider) and at its top (a bar
// below the strip when it is taller). The strip is as wide as the stage. Drawing and the
// pointer both go through `stage`, so a click lands where things are drawn.
struct WindowLayout {
    StageView stage;
    int x = 0, stageWidth = 0, stageHeight = 0;  // the stage's pixels, from the top
    int stripY = 0, stripHeight = 0;             // the strip's, under the stage
};
WindowLayout layoutWindow(double stageWidth, double stageHeight, int width, int height);

// Opens the window and runs the app until it exits (window closed, or the app asks to exit).
// Returns 0 then; 1 with a message on standard error when no window can be opened (no
// display), pointing to the headless runner; 2 when the root class is not registered.
int runWindow(const AppOptions& options);

}  // namespace app
