// Game 2's data: the timeline's frames and labels, the arrows, the lock rows (each hotspot
// with its close-up, title and twins, from which the hotspots, down arrows and miniatures
// come), the item panel's routes and its hand-out, the drop table, the take flight, the
// bar, the save keys and the names of the items as the player reads them.
#pragma once

#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "template/room/RoomClasses.h"
#include "template/room/LockRow.h"
#include "template/room/RoomConfig.h"

namespace game2 {

// Built once, on first use; lives for the app.
const tpl::RoomConfig& config();
// Class names of game 2's bar, strip, proxy and item panel.
const tpl::RoomClassNames& classNames();
// What a frame shows, by label ("f9" "Bin"); "" for none.
std::string title(const std::string& label);
// The hotspots of the room views with what they open, the close-ups' titles and the state
// twins under them (RoomConfig::hotspots, miniatures and the close-ups' frame titles come
// from these rows).
const std::vector<tpl::LockRow>& lockRows();
// The stations of a room view, five columns and three rows: the area of the hotspot along
// the top of station (column, row); the room view's copy of its close-up stands under it.
rt::Rect station(int column, int row);

inline constexpr int kFinalFrame = 34, kItemCount = 26;
// Items the tables name: the counted batteries, the paper the game hands out, the exit key.
inline constexpr int kBattery = 7, kAssembledPaper = 10, kExitKey = 25;
// The knife's wait after each of its drops before it flies back or leaves the bar.
inline constexpr int kKnifeWaitMs = 600;

// Frame of close-up "fN".
constexpr int closeUpFrame(int n) { return n + 4; }

}  // namespace game2
