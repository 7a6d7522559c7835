// Game 5's data: its timeline's frames, its settings on the select-then-tap base, the items
// in the player's words, the rooms and their spot counts, and the save record's keys.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "template/select/SelectConfig.h"

namespace game5 {

// Built once, on first use; lives for the app.
const tpl::SelectConfig& config();

inline constexpr int kItemCount = 29;
// Off the stage's right edge: the closed panel and items gone from the bar.
inline constexpr double kOffStageX = 1500, kPanelClosedY = 230;
inline constexpr int kMainFrame = 4, kF1Frame = 5, kF2Frame = 6, kF3Frame = 7, kBlankFrame = 8, kFinalFrame = 9;
// Spots of rooms 1..4 (main, f1, f2, f3); index 0 unused.
inline constexpr std::array<int, 5> kSpotCount = {0, 7, 7, 6, 3};
// Items the code names.
inline constexpr int kKite = 1, kIcon = 7, kScrew = 8, kGold = 9, kBox = 10, kChocolate = 23;

// The room (1..4) of a document frame, 0 for another.
int roomOfFrame(int frame);
// The label of room 1..4 ("main", "f1", "f2", "f3").
std::string roomLabel(int room);

// Item n's name in the player's words (n in 1..kItemCount).
const std::vector<std::string>& itemNames();
// Each item and the flag that records its taking (one row per piece of a counted item).
const std::vector<tpl::ItemFlag>& itemFlags();
// Each item's last use (the record saves an item whose last use is recorded as gone).
const std::vector<tpl::LastUse>& itemLastUses();

}  // namespace game5
