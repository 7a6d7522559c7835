// Game 5's content: the spot clips of its four rooms (dial locks, the sliding and swap
// puzzles, the boards, the pick-ups, openables, item-use targets and clue views) as members
// of the template's clip families or as game 5's own clips, the room controllers with their
// hotspots and Down wrappers, the clips lying on the room pictures, the item panel's pages,
// the bar, the item proxy, and the placements of the document timeline.
//
// Layout (stage 1024 x 600): the bar stands at the left (x 8..92, y 160..430); each room
// picture fills kRoomArea, where the hotspots stand in a grid of four columns and three rows
// together with the clips lying in the room; every close-up covers the whole of kRoomArea, so
// nothing of the room beneath it can be reached while it shows; the room's Down button
// stands under it, the right arrow beside it, the back button under the bar with the exit
// button beside it, and the time next to the shell's buttons along the top.
#pragma once

#include <string>
#include <vector>

#include "game5/Game5Looks.h"
#include "runtime/registry.h"
#include "runtime/timeline.h"
#include "template/document/NameCheck.h"
#include "template/families/StageClip.h"

namespace game5 {

// The room picture, and the close-up drawn over it.
inline constexpr rt::Rect kRoomArea{112, 74, 836, 432};

// A spot of a room: its spot clip's class (whose name the hotspot shows, words()(cls)) and
// where the hotspot stands.
struct SpotPlace {
    int room;
    int spot;
    std::string cls;
    double x, y;
};
const std::vector<SpotPlace>& spotPlaces();
const SpotPlace* spotPlace(int room, int spot);
// The names a table of spot places carries, checked at game 5's registration (which notes
// the check, tpl::noteMemberNames): every spot of every room has one place, each place is a
// spot of its room and names a registered class.
void checkSpotNames(tpl::NameCheck& check, const std::vector<SpotPlace>& places);

// Registers the spot clips of every room (Game5Spots.cpp, with the parts of Game5SpotParts.h).
void registerSpotClasses(rt::Registry& registry);
// Registers the controllers, wrappers, hotspots, the clips lying in the rooms (Game5Views.cpp)
// and the panel pages, the bar, the proxy and the time (Game5Panel.cpp).
void registerViewClasses(rt::Registry& registry);
void registerPanel(rt::Registry& registry);
void registerBarAndProxy(rt::Registry& registry);
// Adds game 5's placements to its document timeline (Game5Views.cpp).
void addDocumentPlacements(rt::Timeline& document);

// A stage of a stage clip waiting at `where` for a tap on `area`, with item `item` selected
// (0: none needed; a single item is used up), setting `flag` and sending the clip to `next`,
// playing on from there when `plays`; entered with the flag set, it goes to `passed` (or `next`).
tpl::Stage stage(tpl::ClipState where, std::string area, int item, std::string flag, tpl::ClipState next, bool plays,
                 std::optional<tpl::ClipState> passed = std::nullopt);
}  // namespace game5
