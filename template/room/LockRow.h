// A lock of a room view written once: the hotspot that opens its close-up, the close-up's
// title and the miniatures (state twins) that stand for it in the view. The room tables
// derive from it the hotspot row, the close-up's down arrow back to the view, the title of
// the close-up's frame row and the miniature entries (RoomConfig::miniatures). Boxes, props
// and puzzles reached through a hotspot are written the same way, and so is a hotspot that
// opens nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "template/room/RoomConfig.h"

namespace tpl {

// A room view's miniature of a close-up, standing under the hotspot that opens it: a tap on
// it does what a tap on the hotspot does.
struct RoomTwin {
    std::string name;         // instance name, also its class
    double scale = 1;         // its size on the view
    std::optional<double> y;  // its height on the view, for a layout that sets it by row
};

struct LockRow {
    std::string hotspot;                    // "m25"
    std::string view;                       // label of the room view holding the hotspot
    std::string closeUp;                    // label of the close-up it opens; "" for none
    std::string title;                      // what the close-up shows, in the player's words
    std::vector<std::string> inertWhenAll;  // the hotspot retires once all of them are set
    std::optional<rt::Rect> area;           // where the hotspot stands on its view
    std::vector<RoomTwin> twins;
    std::string caption;                    // the hotspot's words when not the title
    bool neverArmed = false;                // a hotspot without a handler
};

// The hotspot row of a lock: its caption is the close-up's title unless it has its own.
HotspotRow hotspotOf(const LockRow& lock);

// Adds `locks` to `config`, in order: their hotspot rows, each close-up's down arrow back to
// the view of the first lock that opens it (after the arrows already there), the miniature
// entries, and the titles of the close-ups' frame rows (which must be in place).
void addLocks(RoomConfig& config, const std::vector<LockRow>& locks);

}  // namespace tpl
