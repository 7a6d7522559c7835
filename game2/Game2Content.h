// Game 2's rooms, close-ups and panel pages on the template: the clip families placed in the
// close-ups (ten dial locks, the click-to-reveal props, the drop targets, the ball board's
// tile swap, the state twins), game 2's own clips (the dot path, the phone), the doors, the
// pick-ups and pictures of its views, the clue close-ups and the item panel's pages.
//
// Where content plugs in (each function is called once, by game2::registerClasses):
//  - registerContentClasses: every clip class of the rooms, close-ups and panel pages, the
//    dials, tiles, sockets and the assembled paper's bar icon, before NHouseMc2 is registered.
//  - addContentPlacements: the close-up clips (frame N is close-up "f" N-4), the props,
//    pick-ups, doors and twins of the room views, the backdrops, and the captions of the
//    hotspots the template placed.
//  - addPanelPages: the page clips of the item panel dornwick_188 (pages 2 to 6).
#pragma once

#include "runtime/registry.h"
#include "runtime/timeline.h"

namespace game2 {

void registerContentClasses(rt::Registry& registry);
void addContentPlacements(rt::Timeline& gameTimeline);
void addPanelPages(rt::Timeline& panelTimeline);
// The state twins of the views, each with the hotspot it stands under (RoomConfig::miniatures).
std::vector<std::pair<std::string, std::string>> miniatures();

}  // namespace game2
