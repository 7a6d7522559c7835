// Game 3's data: the timeline's frames and labels, the arrows, the lock rows (each hotspot
// with its close-up, title and twins, from which the hotspots, down arrows and miniatures
// come), the item panel's routes and hand-outs, the save keys and the constants of its
// template copy. The drop table and the content of the close-ups come from Game3Content.
#pragma once

#include <string>
#include <vector>

#include "template/room/RoomClasses.h"
#include "template/room/LockRow.h"
#include "template/room/RoomConfig.h"

namespace game3 {

// Built once, on first use; lives for the app.
const tpl::RoomConfig& config();
// Class names of game 3's bar, strip, proxy and panel.
const tpl::RoomClassNames& classNames();
// What item n is, in the player's words ("Screwdriver").
std::string itemName(int item);
// The hotspots of the room views with what they open, the close-ups' titles and the state
// twins under them (RoomConfig::hotspots, miniatures and the close-ups' frame titles come
// from these rows).
const std::vector<tpl::LockRow>& lockRows();

inline constexpr int kFinalFrame = 30;
inline constexpr int kItemCount = 28;
inline constexpr int kPanelPages = 14;  // pages 2 to 15
inline constexpr int kBombPage = 15;

// Items used by name in the code.
inline constexpr int kScrewdriver = 1;
inline constexpr int kRose = 2;
inline constexpr int kPapersHolder = 11;
inline constexpr int kRoundHolder = 16;
inline constexpr int kBomb = 26;
inline constexpr int kCutter = 27;

// The frame of close-up "fN".
constexpr int closeUpFrame(int n) { return n + 4; }

}  // namespace game3
