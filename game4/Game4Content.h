// Game 4's own clips and the document's placements: the classes of every hotspot and view
// container with their close-up contents, the item panel with its nine pages, the bar, the item-name text, and what every room view places.
//
// Plug-in points (each called once, by game4::registerClasses, in this order):
//  - registerContentClasses: registers the game's clip classes, among them every hotspot
//    class and view container of the map (see Game4Hotspots.h).
//  - addViewPlacements: adds to NHouseMc4's timeline what the room views place (containers,
//    arrows, bar, panel, texts, proxy).
#pragma once

#include "runtime/registry.h"
#include "runtime/timeline.h"

namespace game4 {

void registerContentClasses(rt::Registry& registry);
void addViewPlacements(rt::Timeline& gameTimeline);

}  // namespace game4
