// The placeholder looks of game 4: the colours its clips are drawn in, the words they say, and
// the finished look a hotspot shows once its puzzle is done. Art replaces these, not the
// clips' behaviour.
//
// Layout (game units, stage 1024 x 600): see Game4Tables (the close-up's area, the bar, the
// panel) and Game4Content (the arrows, texts and bar placed on the views).
#pragma once

#include <string>
#include <string_view>

#include "runtime/look.h"
#include "template/families/WordTable.h"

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

// The colours of single clips.
// The arrow target's face.
inline constexpr rt::Colour kTargetFace = 0xFFF4ECD8;
// The ball path: the ball, the drag marker.
inline constexpr rt::Colour kBallColour = 0xFF4060C0, kDragMarker = 0xFF203080;
// The block rotation: the four block faces, the turn buttons and their rim.
inline constexpr rt::Colour kBlockRed = 0xFFE06060, kBlockBlue = 0xFF60A0E0, kBlockGreen = 0xFF70C070,
                            kBlockYellow = 0xFFE0C050, kTurnButton = 0xFFF8F0E0, kTurnRim = 0xFF403020;
// The clock: its hands' faces and hands, its step lamps (off, lit).
inline constexpr rt::Colour kClockFace = 0xFFF8F8F0, kClockHand = 0xFF202020, kLampOff = 0xFF505050,
                            kLampOn = 0xFFFFE040;
// The colour board: its three paints, the glow of the next cell.
inline constexpr rt::Colour kPaintRed = 0xFFE04040, kPaintBlue = 0xFF4060E0, kPaintYellow = 0xFFF0D040,
                            kCellGlow = 0xFF99FFFF;
// The exit door: the key slot with the key in, the lock frame and its bolt (shut, open),
// the drag target's rim, the door opening.
inline constexpr rt::Colour kKeyIn = 0xFFA0C0A0, kLockFrame = 0xFFB0A090, kBoltOpen = 0xFF80C080, kBolt = 0xFF707070,
                            kTargetRim = 0xFF008000, kDoorOpening = 0xFFB8D8B0;
// The panel's locks: their light (lit, rim), an open lock.
inline constexpr rt::Colour kLockLight = 0xFFFFE040, kLockLightRim = 0xFF806000, kPanelLockOpen = 0xFFA0C0A0;
// A board slot: empty, being filled.
inline constexpr rt::Colour kSlotEmpty = 0xFFFFFFFF, kSlotFilling = 0xFFF8F0D0;
// The room props: the button holder's knob, the dusty picture (wiped), the machine slot
// (empty, fitting, the scanner).
inline constexpr rt::Colour kHolderKnob = 0xFFC0B090, kDustyPicture = 0xFFA09080, kWiping = 0xFFC0B0A0,
                            kMachineSlot = 0xFFFFFFFF, kMachineFitting = 0xFFD0D8E0, kScanner = 0xFFC0D0E8;
// The sliding tiles: the glow of the chosen tile, a tile's face, the blank.
inline constexpr rt::Colour kTileGlow = 0xFF99FF00, kTileFace = 0xFFE8E0F8, kTileBlank = 0xFF807890;
// The symbol slide: its strip (lit), the "Try again" sign, the rotate button pressed.
inline constexpr rt::Colour kStrip = 0xFFFFFFF0, kStripLit = 0xFFFFF0C0, kTryAgain = 0xFFC02020,
                            kRotatePressed = 0xFFC0A050;
// The wood pieces.
inline constexpr rt::Colour kWood = 0xFFC89860;

// The words game 4's clips say (Game4Looks.cpp), and what `clip` says on `frame` there.
const tpl::WordTable& words();
inline const std::string& say(std::string_view clip, int frame = 0) { return words()(clip, frame); }

// A hotspot's clip and the props in a view: kSpotW x kSpotH about their centre.
inline constexpr double kSpotW = 150, kSpotH = 110;

// A look of a hotspot or prop: a box of `fill` titled `title` along its top.
inline rt::Look spotLook(rt::Colour fill, const std::string& title) {
    return {rt::box(-kSpotW / 2, -kSpotH / 2, kSpotW, kSpotH, fill),
            rt::label(title, -kSpotW / 2, -kSpotH / 2 + 2, kSpotW, 24, 14)};
}

// The finished look of a hotspot titled `title`.
inline rt::Look finishedLook(const std::string& title) { return spotLook(kFinished, title); }

}  // namespace game4
