// The placeholder looks of game 2's clips: where the close-up clips stand, the colours, the
// words (their table in Game2Looks.cpp), and the builders its tables use for a part, a
// pick-up and a titled box.
//
// Layout (game coordinates, stage 1024 x 600; the bar stands at x 0..100 on the left, the
// drag box covers the stage from (5, 5) to (1019, 595)):
//  - every close-up clip stands at (560, 300), clear of the bar, the arrows and the standard
//    buttons;
//  - in the room views the hotspots stand where the template places them; each state twin,
//    a thumbnail, stands just under the hotspot that opens its close-up, and the pick-ups,
//    props, the arrow holder and the doors stand clear of the hotspots, so nothing that takes
//    input covers another control.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game2/Game2Tables.h"
#include "runtime/geometry.h"
#include "runtime/look.h"
#include "runtime/timeline.h"
#include "template/families/FamilyLooks.h"
#include "template/families/WordTable.h"

namespace game2 {

// The words the looks say, by clip and frame (Game2Looks.cpp).
const tpl::WordTable& wordTable();
inline const std::string& wordsOf(std::string_view clip, int frame = 0) { return wordTable()(clip, frame); }

// Where every close-up clip stands, and the placeholder colours of the pictures.
inline constexpr rt::Point kCloseUp{560, 300};
inline constexpr rt::Colour kLock = 0xFF8090A0, kOpen = 0xFFA0C0A0, kDial = 0xFFE8E8F0, kItem = 0xFFF0E0A0, kProp = 0xFFB08860,
                            kCover = 0xFF907050, kClue = 0xFFFFFFD0, kTile = 0xFFD0E0F0, kDoor = 0xFF8A6A4A, kPage = 0xFFFFF8E0,
                            kPhone = 0xFF404858, kDot = 0xFFF0D0F0;

// The looks of single clips: a keyhole or hollow, a star place or ball socket (empty,
// filled), the ball board's drop tray, the dot path's pen, the outline of an empty piece
// place, a clue card of the panel, the phone's keys.
inline constexpr rt::Colour kHole = 0xFF302820;
inline constexpr rt::Colour kPlaceEmpty = 0xFF605870, kPlaceFilled = 0xFFF0C040, kTray = 0xFF706050;
inline constexpr rt::Colour kPen = 0xFFFF33FF, kOutline = 0xFF909090;
inline constexpr rt::Colour kCard = 0xFFB8D0E8, kPhoneKey = 0xFF8098B0;

// A part of a clip: in a live clip a box with its caption in the player's words (drawn as a
// control when it takes taps); in a twin a picture whose words are drawn at the thumbnail's
// scale (a caption would not fit there).
inline rt::Placement part(bool live, const std::string& name, int from, int to, double x, double y, double w, double h,
                   rt::Colour fill, const std::string& words, bool control = false) {
    if (live && control) return tpl::placeControl(name, from, to, x, y, w, h, fill, words);
    if (live) return tpl::placeCaptioned(name, from, to, x, y, w, h, fill, words);
    return tpl::placeBox(name, from, to, x, y, w, h, fill, words);
}

// A pick-up: the item's picture, a control while it can be taken.
inline rt::Placement pickup(const std::string& name, int frame, double x, double y, int item, bool live) {
    return part(live, name, frame, frame, x, y, 80, 70, kItem, config().itemName(item), true);
}

// What a child says in a live clip; in a twin, nothing.
inline std::string says(bool live, const std::string& words) { return live ? words : ""; }

inline rt::Placement placed(const std::string& cls, const std::string& name, int from, int to, double x, double y,
                     double scale = 1) {
    rt::Placement p = rt::place(cls, name, from, to, x, y);
    p.scaleX = p.scaleY = scale;
    return p;
}

// A clip of `frames` frames drawn as a w x h box titled `title`, with a line of text on
// some frames and the done look from `doneFrom`.
inline rt::Timeline boxTimeline(int frames, const std::string& title, double w, double h, rt::Colour fill,
                         const std::map<int, std::string>& frameTexts = {}, int doneFrom = 0) {
    rt::Timeline tl;
    tl.frames = frames;
    tl.autoplay = false;
    tl.doneFrom = doneFrom;
    tl.look = {rt::box(-w / 2, -h / 2, w, h, fill), rt::label(title, -w / 2, -h / 2 + 2, w, 20, 14)};
    for (const auto& [f, text] : frameTexts) tl.frameLooks[f] = {rt::label(text, -w / 2, h / 2 - 34, w, 30, 15)};
    return tl;
}

// The same box saying the words of `clip`: its title and its line from each of its frames.
inline rt::Timeline wordedBox(int frames, std::string_view clip, double w, double h, rt::Colour fill, int doneFrom = 0) {
    return boxTimeline(frames, wordsOf(clip), w, h, fill, wordTable().frames(clip), doneFrom);
}

}  // namespace game2
