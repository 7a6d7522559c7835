// The placeholder looks of game 4: the colours its clips are drawn in, and the finished look
// a hotspot shows once its puzzle is done. Art replaces these, not the clips' behaviour.
//
// Layout (game units, stage 1024 x 600): see Game4Tables (the close-up's area, the bar, the
// panel) and Game4Content (the arrows, texts and bar placed on the views).
#pragma once

#include <string>

#include "runtime/look.h"

namespace game4 {

// A hotspot: closed in its view, its close-up's backing, and its finished look.
inline constexpr rt::Colour kClosed = 0xFFB8D0A8, kCloseUp = 0xFFD8D0C0, kFinished = 0xFFA8C8A0;
// A close-up content's face, and the faces of the parts on it (dials, cells, slides).
inline constexpr rt::Colour kContentFace = 0xFFEDE6D6, kFace = 0xFFF8F4E8;
// Controls: the arrows and Down buttons, the buttons of a puzzle.
inline constexpr rt::Colour kArrow = 0xFF70A0E0, kButton = 0xFFE0C070;
// Things in the rooms: pick-ups, doors, props, opened props, clue cards, locks.
inline constexpr rt::Colour kPickup = 0xFFF0E0A0, kDoor = 0xFF907050, kProp = 0xFFD8C8A8, kOpen = 0xFFE8DCC0,
                            kClue = 0xFFFFFFD0, kLock = 0xFF8090A0;
// The item panel: its pages and the item shown large on a page.
inline constexpr rt::Colour kPage = 0xFFFFF8E0, kPanelItem = 0xFFE8D8B0;
// Words drawn on the stage.
inline constexpr rt::Colour kText = 0xFF303030;

// The finished look of a hotspot (150 x 110 about its centre) titled `title`.
inline rt::Look finishedLook(const std::string& title) {
    return {rt::box(-75, -55, 150, 110, kFinished), rt::label(title, -75, -53, 150, 24, 14)};
}

}  // namespace game4
