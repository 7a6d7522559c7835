// Placeholder looks for family clips and their children: numbered faces (dials, tiles),
// labelled boxes, and plain placements drawn by a look. Used by the games' tables.
#pragma once

#include <string>
#include <vector>

#include "runtime/look.h"
#include "runtime/registry.h"
#include "runtime/timeline.h"

namespace tpl {

// A box of w by h centred on the origin, with a text in it.
rt::Look labelledBox(double w, double h, rt::Colour fill, const std::string& text, double textSize = 14);

// A plain child (no class) drawn as a labelled box, centred on (x, y).
rt::Placement placeBox(const std::string& name, int from, int to, double x, double y, double w, double h,
                       rt::Colour fill, const std::string& text);

// A plain child drawn as a box of w by h centred on (x, y) with `caption` in the player's
// words on it ("Towel", "Lock with 4 dials").
rt::Placement placeCaptioned(const std::string& name, int from, int to, double x, double y, double w, double h,
                             rt::Colour fill, const std::string& caption);
// The same drawn as a control: dimmed while it takes no input (a hotspot, a cover, a pick-up).
rt::Placement placeControl(const std::string& name, int from, int to, double x, double y, double w, double h,
                           rt::Colour fill, const std::string& caption);

// What a lock says about dials that turn only forward and stop on their last face: how to
// turn one, and how to set them all back, `reset` saying what the player does ("leave and
// come back").
std::string forwardDialWords(const std::string& reset);

// Words that take no tap: centred in their box, or starting at x when the box has no width.
rt::Shape words(const std::string& text, double x, double y, double w, double h, double size,
                rt::Colour colour = 0xFF302818);

// A shade over `area` with holes: boxes of `fill` that cover every point of the area outside
// the holes, and nothing inside them. The boxes take taps, so what lies beneath the shade
// cannot be reached through it (a dialog's backdrop).
rt::Look shadeAround(const rt::Rect& area, const std::vector<rt::Rect>& holes, rt::Colour fill);

// A timeline of `faces` stopped frames, frame n drawn as a box showing n (dials and tiles).
rt::Timeline faceTimeline(int faces, double w, double h, rt::Colour fill);
// The same with words: frame n shows `faces[n - 1]` (digits from 0, letters, colours...).
rt::Timeline faceTimeline(const std::vector<std::string>& faces, double w, double h, rt::Colour fill);

// Registers a plain class with `faceTimeline` (dials), or the SwapTile class with it (tiles).
void registerFaces(rt::Registry& registry, const std::string& cls, int faces, double w, double h, rt::Colour fill);
void registerFaces(rt::Registry& registry, const std::string& cls, const std::vector<std::string>& faces, double w,
                   double h, rt::Colour fill);
void registerTiles(rt::Registry& registry, const std::string& cls, int faces, double w, double h, rt::Colour fill);

}  // namespace tpl
