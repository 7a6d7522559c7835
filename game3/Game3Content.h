// Game 3's content: its close-up clips as members of the template's clip families (dial
// locks, the tile swap, click-to-reveal containers and clue cards, drop targets, state
// twins), its own clips (the roman button board, the sliding blocks, the bomb page), the
// pictures and parts of its views, the item panel's pages, and the drop table whose targets
// those clips are.
//
// Where content plugs in (each function is called once, by the code named):
//  - registerContentClasses: game3::registerClasses, before NHouseMc3 is registered; it
//    registers the locks (Game3Locks), the props and containers (Game3Props), the panel
//    pages and holder icons (Game3Panel) and the clips of the views.
//  - addContentPlacements: the close-up clips (frame N is close-up "f" N-4), the room views'
//    hotspot places and captions, state twins, the sock of "main" and the cutter `tc` of
//    "f3", added to NHouseMc3's timeline.
//  - addPanelPages: the page clips on the item panel's frames 2 to 15.
//  - dropTable: game 3's drop rows, in the order tried (Game3Drops).
#pragma once

#include <string>
#include <vector>

#include "runtime/registry.h"
#include "runtime/timeline.h"
#include "template/room/RoomConfig.h"

namespace game3 {

void registerContentClasses(rt::Registry& registry);
void addContentPlacements(rt::Timeline& gameTimeline);
void addPanelPages(rt::Timeline& panelTimeline);
std::vector<tpl::DropRow> dropTable();

// The parts of registerContentClasses, one per file.
void registerLocks(rt::Registry& registry);
void registerProps(rt::Registry& registry);
void registerPanelPages(rt::Registry& registry);

// A close-up clip of the content: its class, instance name and close-up number ("f6" -> 6).
struct CloseUpClip {
    std::string cls, instance;
    int closeUp;
};
const std::vector<CloseUpClip>& lockClips();
const std::vector<CloseUpClip>& propClips();

}  // namespace game3
