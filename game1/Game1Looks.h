// The placeholder looks of game 1's clips: where the close-up clips stand, the colours, the
// words (their table in Game1Looks.cpp), and the builders its tables use for a part a player
// uses and for a reward's picture.
//
// Layout (game coordinates, stage 1024 x 600; the bar stands at x 0..100 on the left, the
// drag box covers the stage from (5, 5) to (1019, 595)):
//  - every close-up clip stands at kCloseUp (560, 300), well inside the drag box and clear
//    of the bar, the arrows and the standard buttons; drop targets are reached by dragging
//    from the bar to the right;
//  - a room view is four columns of three stations (Game1Tables: stationArea): a hotspot
//    along the top of each, and under it the room view's copy of its close-up (a state twin,
//    scaled down, its state in words as its caption) or the picture of the item lying there
//    (tw, ts, dp); the plant `pm` lies under its hotspot m6, which covers it whole;
//  - the exit button dm stands at the bottom left under the bar, on every room view and
//    close-up but not on the escape frame, far from the item panel's close button.
//
// Looks for the player: what a thing is in words (close-up titles and hotspot captions come
// from Game1Tables, items' names from the config), every dial, tile, cover, pick-up and
// button a control (dimmed while it takes no input), solved locks and opened boxes done.
// The room views' copies are built from the same tables in their picture form: words in
// their looks instead of captions, no controls, since they take no input.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game1/Game1Tables.h"
#include "runtime/look.h"
#include "runtime/timeline.h"
#include "template/families/FamilyLooks.h"
#include "template/families/WordTable.h"

namespace game1 {

inline constexpr double kCloseUpX = 560, kCloseUpY = 300;
inline constexpr rt::Colour kLock = 0xFF8090A0, kDial = 0xFFE8E8F0, kItem = 0xFFF0E0A0, kProp = 0xFFB08860,
                            kCover = 0xFF907050, kClue = 0xFFFFFFD0, kTile = 0xFFD0E0F0;

// The looks of single clips: an open lock, the tap (its knob and handle at rest and turned,
// its water), the plant (pot, leaves), the flowers count's targets A and B, the exit button,
// the boards of the circular and oval puzzles (solved), and the oval's shape slots.
inline constexpr rt::Colour kOpen = 0xFFA0C0A0;
inline constexpr rt::Colour kKnobOff = 0xFFC0C0C0, kKnobTurned = 0xFF909090, kWater = 0xFF80B0FF;
inline constexpr rt::Colour kPot = 0xFF906040, kLeaves = 0xFF40A040;
inline constexpr rt::Colour kFlowerA = 0xFFFFB0C0, kFlowerB = 0xFFB0C0FF;
inline constexpr rt::Colour kExitButton = 0xFFE08080;
inline constexpr rt::Colour kRoundBoard = 0xFF607080, kOvalBoard = 0xFF705080, kOvalSolved = 0xFF90A070;
inline constexpr rt::Colour kSlotEmpty = 0xFF504060, kSlotFilled = 0xFFE0A0E0;

// Close-up frame of label "fN".
inline int closeUp(int n) { return n + 4; }

// What a clip is built as: the live clip of a close-up, or its picture in a room view.
enum class Form { Live, Copy };

// A part a player uses in the close-up (a cover, a pick-up, a knob): a control with its
// caption; in a room view's copy, a picture with the same words in its look.
inline rt::Placement part(Form form, const std::string& name, int from, int to, double x, double y, double w,
                          double h, rt::Colour fill, const std::string& words) {
    if (form == Form::Live) return tpl::placeControl(name, from, to, x, y, w, h, fill, words);
    return tpl::placeBox(name, from, to, x, y, w, h, fill, words);
}

// A reward's picture: the item's name from the config.
inline rt::Placement reward(Form form, const std::string& name, int from, int to, double x, double y, double w,
                            double h, int item) {
    return part(form, name, from, to, x, y, w, h, kItem, config().itemName(item));
}

using tpl::words;

// The words the looks say, by clip and frame (Game1Looks.cpp).
const tpl::WordTable& wordTable();
inline const std::string& wordsOf(std::string_view clip, int frame = 0) { return wordTable()(clip, frame); }

// A state twin's caption: its state in one or two words, from each listed frame on.
using StateWords = std::map<int, std::string>;

}  // namespace game1
