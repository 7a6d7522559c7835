// The slot-board family: a board (a close-up's content, or a board clip of its own) holds
// slots, each taking one item, or one piece of a counted item, selected in the bar.
//
// A slot (BoardSlot) shows its empty look on frame 1, or its filled look (its last frame) at
// once when its flag is set. A placement plays it from frame 2, where the game's input goes
// off (and the selected item is used up there when the slot takes a whole item). At its test
// frame, reached by the placement (not by a jump to the filled look), the slot tells its
// board, which tests whether it is complete; input comes on again at the slot's input frame,
// unless the board told on that same frame goes into its opening, whose own frames switch
// input on again. The slot stops on its last frame.
//
// The board takes the taps (slotBoard): the first slot, in order, whose flag is clear and
// whose item is selected (or a piece of which is in hand) gets it, and the tap sets that
// slot's flag as it spends the piece or the item, so a record saved during the placement
// holds the piece gone and the slot filled together. Entering the board with a slot's flag
// set shows that slot filled.
//
// A slot's desc is name-checked when its game registers (its flag must be declared); a board's
// rows become stages of the stage family, whose check refuses a row naming an instance the
// board does not place.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "template/document/FamilyHost.h"
#include "template/families/StageClip.h"

namespace tpl {

// A board that answers its slots itself (a close-up puzzle whose content holds the slots).
class SlotBoard {
public:
    virtual ~SlotBoard() = default;
    // A placement has filled one of the board's slots.
    virtual void slotFilled() = 0;
    // The record was read again over the board shown (the second read of a continue): a
    // board that went past its slots at its opening records that again.
    virtual void reread() = 0;
};

// What the board does when a placement reaches a slot's test frame; true when the board is
// complete and goes into its opening (its own frames switch input on again).
using SlotTest = std::function<bool(FamilyHost& game, rt::Clip& board)>;

// Tells a board that is a SlotBoard (slotFilled), which goes on by its own frames: never
// takes over the slot's input frame.
SlotTest tellsSlotBoard();

struct BoardSlotDesc {
    std::string flag;     // set: frame 1 shows the filled look at once ("": the board shows it)
    bool usesUp = false;  // the placement uses up the selected item (at frame 2)
    int onFrame = 0;      // input of the game comes on again here
    int testFrame = 0;    // the board is told here (reached by a placement)
    int boardAbove = 1;   // the board: the slot's parent (1) or the parent's parent (2)
    SlotTest placed;      // the board's answer; none: the board is not told
};

class BoardSlot : public rt::Clip {
public:
    explicit BoardSlot(std::shared_ptr<const BoardSlotDesc> desc) : desc_(std::move(desc)) {}
    void frameScript(int frame) override;

    const BoardSlotDesc& desc() const { return *desc_; }

private:
    rt::Clip* board() const;
    std::shared_ptr<const BoardSlotDesc> desc_;
};

// One slot of a board: its instance in the board, its class, what it takes, the flag that
// records it filled and the words of its filled look.
struct SlotRow {
    std::string instance;  // "goldencup1"
    std::string cls;       // "quor601_494"
    int item = 0;
    bool piece = false;    // one piece of a counted item
    std::string flag;      // "goldencup1_hitted"
    std::string what;      // in the player's words ("Golden cup")
};

// Where a board's slots take their taps.
struct SlotTaps {
    ClipState at = atFrame(1);  // the board's frame (or label) on which its slots wait
    std::string area;           // the board's tap area ("" the board itself)
    bool keepsArmed = false;    // the area stays armed after a placement (else the board arms it again)
    int filledFrame = 0;        // the slots' filled look (their last frame)
};

// The board's stages, one a slot in the order of `slots`, around the board's `clip` frames.
std::shared_ptr<StageClipDesc> slotBoard(const std::vector<SlotRow>& slots, const SlotTaps& taps,
                                         FlagClipDesc clip = {});
// Every slot filled (its flag set).
bool allFilled(const FamilyHost& game, const std::vector<SlotRow>& slots);
// A board's test after one of its slots was filled, on the board's content `content`: with
// every slot filled and `flag` still clear, sets `flag`, shows the content's board (label
// "a2") and returns true; otherwise the content, on its slots (frame 1), takes the next tap.
bool boardFilled(FamilyHost& game, StageClip* content, const std::vector<SlotRow>& slots, const std::string& flag);
// `flag` set again when every slot is filled and `content` shows its board (label "a2").
void boardShown(FamilyHost& game, const rt::Clip* content, const std::vector<SlotRow>& slots, const std::string& flag);

}  // namespace tpl
