// Game 1's data: the timeline's frames and labels, the arrows and down targets, the
// hotspots, the item panel routes, the save keys and the constants of its template copy.
// The drop table and the content of the close-ups come from Game1Content.
#pragma once

#include "template/RoomClasses.h"
#include "template/RoomConfig.h"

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

}  // namespace game1
