// Game 1's data: the timeline's frames and labels, the arrows, the lock rows (each hotspot
// with its close-up, title and twins, from which the hotspots, down arrows and miniatures
// come), the item panel routes, the save keys and the constants of its template copy.
// The drop table and the content of the close-ups come from Game1Content.
#pragma once

#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "template/room/RoomClasses.h"
#include "template/room/LockRow.h"
#include "template/room/RoomConfig.h"

namespace game1 {

// Built once, on first use; lives for the app.
const tpl::RoomConfig& config();
// Class names of game 1's bar, strip, proxy and panel.
const tpl::RoomClassNames& classNames();

inline constexpr int kFinalFrame = 37;
inline constexpr int kEscapeFrame = 36;
inline constexpr int kItemCount = 17;
inline constexpr int kBell = 9;
inline constexpr int kBoat = 12;
inline constexpr int kPaper = 13;

// The stations of a room view: four columns and three rows; each holds a hotspot along its
// top (kHotspotStrip high) and, under it, the room view's copy of what its close-up holds.
inline constexpr double kHotspotStrip = 46;
rt::Rect stationArea(int column, int row);
// What a frame shows, by label ("f11" "Sofa"); "" for none.
std::string title(const std::string& label);
// The hotspots of the room views with what they open, the close-ups' titles and the state
// twins under them (RoomConfig::hotspots, miniatures and the close-ups' frame titles come
// from these rows).
const std::vector<tpl::LockRow>& lockRows();

}  // namespace game1
