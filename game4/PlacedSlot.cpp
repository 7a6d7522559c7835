/*
 * Plays an item into one slot of a close-up board and tells the board when it is in. The stages
 * built by slotBoard set a slot's flag and start it at "a2"; the slot holds game input off while
 * it plays and calls the board's slotFilled on its last frame. A board can answer with
 * boardFilled, which turns the content to its "a2" or arms it for the next tap.
 */
#include "game4/Game4Looks.h"
#include "game4/PlacedSlot.h"

#include "game4/NHouseMc4.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"

namespace game4 {

void PlacedSlot::frameScript(int frame) {
    NHouseMc4* g = NHouseMc4::of(*this);
    if (frame == 1) {
        stop();
        if (g && g->flag(desc_->flag)) gotoAndStop(std::string_view("a3"));
    } else if (frame == 2) {
        if (!g) return;
        g->DisabledFunc();
        if (desc_->consumes) g->coomonremo();
    } else if (frame == 9) {
        if (g) g->EnabledFunc();
    } else if (frame == kFrames) {
        // Reached by the placement (not by a jump to the filled look): the board is told.
        const bool placed = isPlaying();
        // isPlaying has to be read before this stop, or a finished placement and a jump to "a3"
        // would look alike.
        stop();
        if (!placed) return;
        // The slot sits in the content and the content in the board, hence two parents up.
        if (auto* board = dynamic_cast<SlotBoard*>(parent() ? parent()->parent() : nullptr)) board->slotFilled();
    }
}

std::shared_ptr<tpl::StageClipDesc> slotBoard(const std::vector<SlotRow>& slots) {
    auto s = std::make_shared<tpl::StageClipDesc>();
    for (const auto& r : slots) {
        tpl::Stage st = tpl::stageAt(tpl::atFrame(1), "", r.item, r.flag, tpl::atLabel("a2"), true);
        st.piece = r.piece;
        st.moves = r.instance;
        st.passed = tpl::atLabel("a3");
        s->stages.push_back(st);
    }
    return s;
}

void registerSlots(rt::Registry& registry, const std::vector<SlotRow>& slots) {
    for (const auto& r : slots) {
        rt::Timeline tl;
        tl.frames = PlacedSlot::kFrames;
        tl.autoplay = false;
        tl.labels = {{"a1", 1}, {"a2", 2}, {"a3", PlacedSlot::kFrames}};
        tl.doneFrom = PlacedSlot::kFrames;
        tl.frameLooks[1] = tpl::labelledBox(68, 60, kSlotEmpty, "empty", 11);
        tl.frameLooks[2] = tpl::labelledBox(68, 60, kSlotFilling, "...", 12);
        tl.frameLooks[PlacedSlot::kFrames] = tpl::labelledBox(68, 60, kPickup, r.what, 11);
        auto desc = std::make_shared<SlotDesc>();
        desc->flag = r.flag;
        // A counted item gives up its piece with the tap, so the slot uses up the selected item
        // just when it takes a whole one.
        desc->consumes = !r.piece;
        tpl::addMember<PlacedSlot>(registry, r.cls, desc, std::move(tl));
    }
}

// An empty list counts as filled.
bool allFilled(const tpl::FamilyHost& game, const std::vector<SlotRow>& slots) {
    for (const auto& r : slots)
        if (!game.flag(r.flag)) return false;
    return true;
}

bool boardFilled(tpl::FamilyHost& game, tpl::StageClip* content, const std::vector<SlotRow>& slots, const std::string& flag) {
    if (!content) return false;
    if (allFilled(game, slots) && !game.flag(flag)) {
        game.setFlag(flag, true);
        content->gotoAndStop(std::string_view("a2"));
        return true;
    }
    if (content->currentFrame() == 1) content->armStages(1);
    return false;
}

// During the last placement all slot flags are already set though the content still shows its
// slots. Setting `flag` then would make boardFilled return false and never turn to "a2", hence the
// label test.
void boardShown(tpl::FamilyHost& game, const rt::Clip* content, const std::vector<SlotRow>& slots, const std::string& flag) {
    if (content && content->currentLabel() == "a2" && allFilled(game, slots)) game.setFlag(flag, true);
}

}  // namespace game4
