// A slot of one of game 5's boards: it shows nothing placed at frame 1, is played from frame
// 2 when its item is placed (input of the whole game off there) and stops on its last frame,
// which shows the item placed. At its test frame it asks whether the placing completed its
// board: then the board goes on into its opening (whose frames switch input on again),
// otherwise input comes on. A slot already filled is redrawn by sending it to its last frame.
#pragma once

#include <functional>
#include <memory>

#include "runtime/clip.h"

namespace game5 {

class NHouseMc5;

struct PlacingSlotDesc {
    int testFrame = 0;
    int lastFrame = 0;
    // The board is complete (always false: the slot only switches input on again).
    std::function<bool(NHouseMc5&)> completes;
    // What a completing slot does to its board (the slot's parent).
    std::function<void(rt::Clip& board)> onComplete;
};

class PlacingSlot : public rt::Clip {
public:
    explicit PlacingSlot(std::shared_ptr<const PlacingSlotDesc> desc) : desc_(std::move(desc)) {}
    void frameScript(int frame) override;

private:
    std::shared_ptr<const PlacingSlotDesc> desc_;
};

}  // namespace game5
