// The arrow target, hotspot mv14 of view f3 (quor803_346), and its face quor893_347, members
// of the stage family. Opening the close-up counts every arrow taken as held again
// (ArrowCount = ArrowTakeCount). With the arrows (item 14, counted) selected, a tap on the face
// is a hit while it waits at "a1", "a3", "a5" or "a7": one arrow less in hand (the arrows
// deselected, and gone from the bar with the last), the hit's flag arrowN_hitted and
// ArrowhitCount set, and the hit's animation played (input off meanwhile); after the fourth
// the face shows the Arrow clue (ArrowClue). Closing the close-up gives the arrows back
// (NHouseMc4::Down_btnFun).
#pragma once

#include "runtime/registry.h"

namespace game4 {

void registerArrowTarget(rt::Registry& registry);

}  // namespace game4
