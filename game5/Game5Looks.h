// The placeholder looks of game 5: the colours its clips are drawn in, the words they say, and
// the builders of the looks they share (a close-up over the room picture, a spot's room look,
// an item to pick up, a note, a state line). Art or rewording replaces these, not the clips'
// behaviour.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/look.h"
#include "runtime/registry.h"
#include "runtime/timeline.h"
#include "template/families/WordTable.h"

namespace game5 {

// Items, tap areas, room looks and done looks.
inline constexpr rt::Colour kItemFill = 0xFFF0E0A0, kAreaFill = 0xFFC8A878, kRoomFill = 0xFFB8A888,
                            kDoneFill = 0xFFA0C0A0;
// Controls: arrows and Down buttons, the panel's buttons.
inline constexpr rt::Colour kArrowFill = 0xFF70A0E0, kButtonFill = 0xFFE0C070;
// Parts of the puzzles: dials, tiles, board slots.
inline constexpr rt::Colour kDialFill = 0xFFE8E8F0, kTileFill = 0xFFD0E0F0, kSlotFill = 0xFF706050;
// A close-up's backing, a clue note, a panel page, and the ink of outlines.
inline constexpr rt::Colour kCloseUpFill = 0xFFE8E0D0, kClueFill = 0xFFFFFFD0, kPageFill = 0xFFFFF8E0,
                            kInk = 0xFF403020, kNoteInk = 0xFF605848;

// The colours of single clips.
// The boards: a slot's rim, a slot with its piece placed, a room look's dot (rim, filled).
inline constexpr rt::Colour kSlotRim = 0xFF302820, kSlotPlaced = 0xFFB0A070, kDotRim = 0xFF605040,
                            kDotFilled = 0xFFFFE060;
// The tile puzzles: the blank tile and its rim, the glow of the sliding and the swap puzzle.
inline constexpr rt::Colour kBlankTile = 0xFF908070, kBlankRim = 0xFF605040, kSlideGlow = 0xFFFFFFFF,
                            kSwapGlow = 0xFF00FF00;
// The rim of a piece on a room look.
inline constexpr rt::Colour kPieceRim = 0xFF605040;
// The views: the exit door (open), the curtain, the time's field, the buttons clue.
inline constexpr rt::Colour kExitDoor = 0xFF806040, kExitOpen = 0xFFB8D8B0, kCurtain = 0xFF9098B0,
                            kTimeField = 0xFFFFFFFF, kButtonsClue = 0xFFD8D0F0;

// The words game 5's clips say (Game5Looks.cpp). A spot clip's class on frame 0 is the spot's
// name, on its hotspot and, where frame 2 has no row of its own, as its close-up's title; its
// other frames are what its room look (1) and its close-up (2 on) say there; "class/instance"
// is what a clip placed in that class says (a control's caption, a note). Where a row holds
// "{}", the clip fills in a number (a lock's count of dials).
const tpl::WordTable& words();
// `text` with its first "{}" replaced by `n`.
std::string withNumber(const std::string& text, int n);

// A shape drawn for looks only: it takes no hits.
rt::Shape decoration(rt::Shape s);

// The close-up drawn over the room picture, titled `title`.
rt::Look closeUpLook(const std::string& title);
// A spot's room look: a box of 150 x 100 at (x, y) with `text` along its foot.
rt::Look roomLook(double x, double y, const std::string& text, rt::Colour fill);
// An item to pick up, captioned with the item's name.
rt::Placement itemBox(const std::string& name, int from, int to, double x, double y, int item);
// A picture with words (a clue, a state line), taking no input.
rt::Placement noteBox(const std::string& name, int from, int to, double x, double y, double w, double h,
                      const std::string& text, double size = 16, rt::Colour fill = kClueFill);
// A plain class of `frames` still frames, frame k showing its words on a line 140 wide.
void registerStateLine(rt::Registry& registry, const std::string& cls, int frames,
                       std::vector<std::pair<std::string, int>> labels = {});

}  // namespace game5
