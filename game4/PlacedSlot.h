// A slot of a board in a close-up: the soap box's golden-cup slots, the rounds board's slots,
// the sliding tiles' symbol slots and the turning blocks' icon slots. Frame 1 ("a1") is the
// empty slot, or its filled look "a3" at once when its flag is set; a placement plays it from
// "a2" (input of the game off there, and the selected item used up there when the slot takes
// a whole item), input comes on again at frame 9, and the filled look "a3" (frame 10) that a
// placement reaches tells the board (the slot's grandparent, a SlotBoard) that it is filled.
//
// The board's content takes the tap (`slotBoard`): the first slot, in order, whose flag is
// clear and whose item is selected (or, for a counted item, a piece of which is in hand) gets
// it, and the tap sets that slot's flag as it spends the piece or the item, so a record saved
// during the placement holds the piece gone and the slot filled together.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/registry.h"
#include "template/families/StageClip.h"

namespace game4 {

// What holds slots: told when a placement has filled one.
class SlotBoard {
public:
    virtual ~SlotBoard() = default;
    virtual void slotFilled() = 0;
    // The record was read again over the board shown (the second read of a continue): the
    // flag of a board that went past its slots at its opening is set again.
    virtual void reread() = 0;
};

struct SlotDesc {
    std::string flag;       // "goldencup1_hitted"
    bool consumes = false;  // the selected item is used up as the placement starts
};

class PlacedSlot : public rt::Clip {
public:
    explicit PlacedSlot(std::shared_ptr<const SlotDesc> desc) : desc_(std::move(desc)) {}
    void frameScript(int frame) override;

    static constexpr int kFrames = 10;

private:
    std::shared_ptr<const SlotDesc> desc_;
};

// One slot of a board: its instance in the board's content, its class, what it takes and
// the flag that records it filled.
struct SlotRow {
    std::string instance;  // "goldencup1"
    std::string cls;       // "quor601_494"
    int item = 0;
    bool piece = false;    // one piece of a counted item
    std::string flag;
    std::string what;      // the slot's look, in the player's words ("Golden cup")
};

// The content's stages: a tap on the content fills the first slot that can take it.
std::shared_ptr<tpl::StageClipDesc> slotBoard(const std::vector<SlotRow>& slots);
// Registers the slots' classes.
void registerSlots(rt::Registry& registry, const std::vector<SlotRow>& slots);
// Every slot filled (its flag set).
bool allFilled(const tpl::FamilyHost& game, const std::vector<SlotRow>& slots);
// A board's test after one of its slots was filled: with every slot filled and `flag` still
// clear, sets `flag`, shows the content's board (label "a2") and returns true; otherwise the
// content, on its slots, takes the next tap.
bool boardFilled(tpl::FamilyHost& game, tpl::StageClip* content, const std::vector<SlotRow>& slots, const std::string& flag);
// `flag` set again when every slot is filled and `content` shows its board (label "a2").
void boardShown(tpl::FamilyHost& game, const rt::Clip* content, const std::vector<SlotRow>& slots, const std::string& flag);

}  // namespace game4
