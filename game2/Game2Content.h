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
//
// Files: Game2Locks (dials, dial locks), Game2Props (tap props, drop targets and their places,
// the ball board, doors, the dot path), Game2Panel (the panel pages), Game2Content (what the
// views and close-ups place), Game2Looks (colours, words and part builders); the drop table
// is in Game2Tables.
#pragma once

#include <string>
#include <vector>

#include "runtime/registry.h"
#include "runtime/timeline.h"

namespace game2 {

void registerContentClasses(rt::Registry& registry);
void addContentPlacements(rt::Timeline& gameTimeline);
void addPanelPages(rt::Timeline& panelTimeline);

// The parts of registerContentClasses, in the order it calls them: the dials, tiles and
// places first, since the clips that hold them name their classes.
void registerDials(rt::Registry& registry);
void registerPlaces(rt::Registry& registry);
void registerLocks(rt::Registry& registry);
void registerProps(rt::Registry& registry);
void registerTargets(rt::Registry& registry);
void registerBoard(rt::Registry& registry);
void registerDoors(rt::Registry& registry);
void registerDotPath(rt::Registry& registry);
void registerPages(rt::Registry& registry);

// A close-up clip of the tables: its class, instance name and close-up number ("f6" -> 6).
struct CloseUpClip {
    std::string cls, instance;
    int closeUp;
};
// The dial locks (Game2Locks).
const std::vector<CloseUpClip>& lockClips();

}  // namespace game2
