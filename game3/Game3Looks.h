// The placeholder looks of game 3's clips: colours, the words (their table in Game3Looks.cpp)
// and the builders its tables use for a captioned part (a control, a pick-up, a cover) and for a text drawn on a frame.
//
// Layout (game coordinates, stage 1024 x 600; the bar stands at x 0..100, y 60..450, with its
// page arrows just above and below it; the shell's buttons stand at the top right, y 10..60):
//  - every close-up clip stands at kCloseUpX, kCloseUpY and keeps within x 150..960,
//    y 70..540, clear of the bar, the down arrow and the shell's buttons;
//  - room views hold their hotspots in a row at y 160 and their state twins, scaled down,
//    each under its hotspot (a row at y 262, the larger ones at y 420), so no twin's pick-up
//    covers a hotspot;
//  - panel pages keep within the open panel's card (tpl::PanelLayout: x -280..280, y
//    -150..190 about its origin): their title on the top row left of the close button
//    (kPageTitleY), their content in the page area below it (kPageY, kPageH high).
#pragma once

#include <string>
#include <string_view>

#include "runtime/look.h"
#include "runtime/timeline.h"
#include "template/families/WordTable.h"

namespace game3 {

// The words the looks say, by clip and frame (Game3Looks.cpp).
const tpl::WordTable& wordTable();
inline const std::string& wordsOf(std::string_view clip, int frame = 0) { return wordTable()(clip, frame); }

inline constexpr double kCloseUpX = 560, kCloseUpY = 300;
// Panel pages: the title's row (left of the close button) and the page area under it.
inline constexpr double kPageTitleX = -50, kPageTitleY = -115, kPageY = 50, kPageW = 520, kPageH = 250;

inline constexpr rt::Colour kLockColour = 0xFF8090A0, kDialColour = 0xFFE8E8F0, kItemColour = 0xFFF0E0A0,
                            kPropColour = 0xFFB08860, kCoverColour = 0xFF907050, kClueColour = 0xFFFFFFD0,
                            kTileColour = 0xFFD0E0F0, kOpenColour = 0xFFA0C0A0, kMarkColour = 0xFF4060C0;

// The colours of single clips.
// The bomb page: its four colour buttons, its case, its red and green dials, the safe light.
inline constexpr rt::Colour kBombRed = 0xFFE05050, kBombBlue = 0xFF5070E0, kBombGreen = 0xFF50B050,
                            kBombYellow = 0xFFE0D040, kBombCase = 0xFF505058, kRedDial = 0xFFF0A0A0,
                            kGreenDial = 0xFFA0F0A0, kSafeOff = 0xFF406040, kSafeOn = 0xFF60F060;
// The dots lock's rose marks, unfilled and filled.
inline constexpr rt::Colour kRoseOff = 0xFF806070, kRoseOn = 0xFFF070A0;
// The panel: a holder page, its places empty and filled, the safeguard case and the bag.
inline constexpr rt::Colour kHolderPage = 0xFFC0B090, kHolderPlace = 0xFF908070, kHolderPlaced = 0xFFFFFFE0,
                            kCaseColour = 0xFF807060, kBagColour = 0xFFA08060;
// The net and what lies behind it, its screws (resting, turning, gone), the door (shut,
// open), the tile swap's tile edges and the glow of the chosen tile.
inline constexpr rt::Colour kNet = 0xFF708070, kNetGone = 0xFF504030, kScrew = 0xFFC0C0C0, kScrewTurning = 0xFFA0A0A0,
                            kScrewHole = 0xFF202020, kDoor = 0xFF906040, kDoorOpen = 0xFF302820, kTileEdge = 0xFF404060,
                            kTileGlow = 0xFFFFFFFF;
// The roman button board, its buttons and its lamps (off, lit).
inline constexpr rt::Colour kRomanBoard = 0xFF807060, kRomanButton = 0xFFE0D0B0, kLampOff = 0xFF404040,
                            kLampOn = 0xFFFFE040;
// The sliding blocks: the board, its walls and their word, a block's mark, the skip button,
// the glow of the chosen block, the three kinds of block and the arrows.
inline constexpr rt::Colour kBlocksBoard = 0xFF706880, kWall = 0xFF302830, kWallWords = 0xFFC0C0C0,
                            kBlockMark = 0xFFF0F0A0, kSkipButton = 0xFFE0C070, kBlockGlow = 0xFFFFFFFF,
                            kBlock = 0xFFE0B070, kRoundBlock = 0xFF70B0E0, kCrossBlock = 0xFFB0E070,
                            kSlideArrow = 0xFF70A0E0;

// A part drawn as a box of w by h centred on (x, y), with a caption in the player's words;
// `control` marks it as a control (drawn dimmed while it takes no input).
inline rt::Placement part(const std::string& name, int from, int to, double x, double y, double w, double h,
                          rt::Colour fill, const std::string& caption, bool control = true) {
    rt::Placement p = rt::place("", name, from, to, x, y);
    p.look = {rt::box(-w / 2, -h / 2, w, h, fill)};
    p.caption = caption;
    p.control = control;
    return p;
}

// Words drawn on a frame, in a box of w by h centred on (x, y); they take no hits.
inline rt::Shape words(const std::string& text, double x, double y, double w, double h, double size = 14) {
    rt::Shape s = rt::label(text, x - w / 2, y - h / 2, w, h, size);
    s.hit = false;
    return s;
}

// A picture of w by h centred on (x, y) that takes no hits (a frame's drawing behind parts).
inline rt::Shape backing(double x, double y, double w, double h, rt::Colour fill) {
    rt::Shape s = rt::box(x - w / 2, y - h / 2, w, h, fill);
    s.hit = false;
    return s;
}

// A timeline of `frames` frames that stays where it is sent (no autoplay); frames from
// `doneFrom` on show the clip as done (0: none).
inline rt::Timeline stills(int frames, int doneFrom = 0) {
    rt::Timeline tl;
    tl.frames = frames;
    tl.autoplay = false;
    tl.doneFrom = doneFrom;
    return tl;
}

// A two-state part (a lamp, a mark): frame 1 drawn by `off`, frame 2 by `on`.
inline rt::Timeline twoStates(rt::Look off, rt::Look on) {
    rt::Timeline tl = stills(2);
    tl.frameLooks[1] = std::move(off);
    tl.frameLooks[2] = std::move(on);
    return tl;
}

// A round two-state part of diameter d with a word on each state.
inline rt::Timeline roundStates(double d, rt::Colour off, const std::string& offWord, rt::Colour on,
                                const std::string& onWord) {
    return twoStates({rt::ellipse(-d / 2, -d / 2, d, d, off), words(offWord, 0, 0, d, d, 10)},
                     {rt::ellipse(-d / 2, -d / 2, d, d, on), words(onWord, 0, 0, d, d, 11)});
}

}  // namespace game3
