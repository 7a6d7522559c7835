// The placeholder looks of game 3's clips: colours and the builders its tables use for a
// captioned part (a control, a pick-up, a cover) and for a text drawn on a frame.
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

#include "runtime/look.h"
#include "runtime/timeline.h"

namespace game3 {

inline constexpr double kCloseUpX = 560, kCloseUpY = 300;
// Panel pages: the title's row (left of the close button) and the page area under it.
inline constexpr double kPageTitleX = -50, kPageTitleY = -115, kPageY = 50, kPageW = 520, kPageH = 250;

inline constexpr rt::Colour kLockColour = 0xFF8090A0, kDialColour = 0xFFE8E8F0, kItemColour = 0xFFF0E0A0,
                            kPropColour = 0xFFB08860, kCoverColour = 0xFF907050, kClueColour = 0xFFFFFFD0,
                            kTileColour = 0xFFD0E0F0, kOpenColour = 0xFFA0C0A0, kMarkColour = 0xFF4060C0;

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
