// Game 1's rooms and close-ups on the template: the clip families placed in the close-ups,
// the pictures and pick-ups of the views, the item panel pages, and the drop table whose
// targets those clips are. Files: Game1Locks (dial locks, click-to-reveal), Game1Props (the
// tap, drop targets, flowers count, plant, escape door, exit button), Game1Puzzles (the swap
// puzzles), Game1Panel (the panel pages), Game1Drops (the drop table), Game1Content (what the
// views and close-ups place, and their entries), Game1Looks (colours, words and part
// builders).
//
// Where content plugs in (each function is called once, by the code named):
//  - registerContentClasses: game1::registerClasses, before NHouseMc1 is registered. It
//    registers every close-up clip class through its file's part (registerLocks,
//    registerProps, registerPuzzles, registerPanelPages).
//  - addContentPlacements: adds the close-up clips, view pictures (pm, tw, ts, dp), the
//    document's pick-ups (pt, bt, pt1), the exit button `dm` and the escape door `drs` to
//    NHouseMc1's timeline (frame N is close-up "f" N-4; see Game1Tables for frame numbers).
//  - addPanelPages: adds the page clips to the item panel's timeline (page 2 on frame 2,
//    page 3 on frame 3).
//  - dropTable: game 1's drop rows, in the order tried (tpl::DropRow, see RoomConfig.h).
//  - viewEntered / closeupEntered: the extras of a view or close-up entry, called by
//    NHouseMc1 after the arrows (and hotspots) are set: hide taken pictures, arm pick-ups
//    with RoomGame::armPickup, set clue flags... (the escape frame already plays `drs` from
//    its frame 2 and hides the arrows).
//  - panelPageOpening: a bar press opens panel page 2 (boat) or 3 (paper); restart the
//    circular or oval puzzle when it is on screen.
// The plant hotspot m6 is NHouseMc1's own (it turns `pm` to frame 2 on the first tap);
// plantWords keeps its caption in step.
#pragma once

#include <string>
#include <vector>

#include "runtime/registry.h"
#include "runtime/timeline.h"
#include "template/room/RoomConfig.h"

namespace game1 {

class NHouseMc1;

void registerContentClasses(rt::Registry& registry);
void addContentPlacements(rt::Timeline& gameTimeline);
void addPanelPages(rt::Timeline& panelTimeline);
std::vector<tpl::DropRow> dropTable();
void viewEntered(NHouseMc1& game, const std::string& label);
void closeupEntered(NHouseMc1& game, const std::string& label);
void panelPageOpening(NHouseMc1& game, int page);
// The plant's hotspot m6 says what a tap does now: move the plant, or open the board behind.
void plantWords(NHouseMc1& game);

void registerLocks(rt::Registry& registry);
void registerProps(rt::Registry& registry);
void registerPuzzles(rt::Registry& registry);
void registerPanelPages(rt::Registry& registry);

// A close-up clip of the tables: its class, instance name and close-up number ("f6" -> 6).
struct CloseUpClip {
    std::string cls, instance;
    int closeUp;
};
// The dial locks and click-to-reveal close-ups (Game1Locks).
const std::vector<CloseUpClip>& lockClips();

}  // namespace game1
