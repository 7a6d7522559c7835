/*
 * Carries a placement from the tap to the board's answer: slotBoard makes stages that send a slot
 * to frame 2, the slot's frames switch input and call the board's test, and boardFilled opens the
 * board or arms it for the next tap. The slots' flags are the state these steps share.
 */
#include "template/families/SlotBoard.h"

namespace tpl {

SlotTest tellsSlotBoard() {
    return [](FamilyHost&, rt::Clip& board) {
        if (auto* b = dynamic_cast<SlotBoard*>(&board)) b->slotFilled();
        return false;
    };
}

rt::Clip* BoardSlot::board() const {
    // With boardAbove at 1 the loop does not run and the parent is the board; 2 climbs once more.
    // A missing parent gives null.
    rt::Clip* b = parent();
    for (int up = 1; b && up < desc_->boardAbove; ++up) b = b->parent();
    return b;
}

void BoardSlot::frameScript(int frame) {
    FamilyHost* host = FamilyHost::of(*this);
    // Read before the stop() calls below; otherwise a test frame that is also the last frame would
    // no longer count as reached by a placement.
    const bool placing = isPlaying();
    const int last = totalFrames();
    if (frame == 1) {
        stop();
        if (host && !desc_->flag.empty() && host->flag(desc_->flag)) gotoAndStop(last);
        return;
    }
    if (frame == last) stop();
    if (!host) return;
    if (frame == 2) {
        host->DisabledFunc();
        if (desc_->usesUp) host->useUpSelected();
        return;
    }
    bool tookOver = false;
    // The test runs before the input line so that its answer can hold input off. The answer lasts
    // for this entry only: with the test on 20 and input on 25, input comes on at 25 whatever the
    // board said.
    if (frame == desc_->testFrame && placing && desc_->placed)
        if (rt::Clip* b = board()) tookOver = desc_->placed(*host, *b);
    if (frame == desc_->onFrame && !tookOver) host->EnabledFunc();
}

std::shared_ptr<StageClipDesc> slotBoard(const std::vector<SlotRow>& slots, const SlotTaps& taps, FlagClipDesc clip) {
    auto s = std::make_shared<StageClipDesc>();
    s->clip = std::move(clip);
    for (const auto& r : slots) {
        Stage st = stageAt(taps.at, taps.area, r.item, r.flag, atFrame(2), true);
        st.piece = r.piece;
        st.moves = r.instance;
        st.keepsArmed = taps.keepsArmed;
        st.passed = atFrame(taps.filledFrame);
        s->stages.push_back(st);
    }
    return s;
}

bool allFilled(const FamilyHost& game, const std::vector<SlotRow>& slots) {
    for (const auto& r : slots)
        if (!game.flag(r.flag)) return false;
    return true;
}

bool boardFilled(FamilyHost& game, StageClip* content, const std::vector<SlotRow>& slots, const std::string& flag) {
    if (!content) return false;
    // The clear flag lets the opening start once; later calls fall through to the arming below.
    if (allFilled(game, slots) && !game.flag(flag)) {
        game.setFlag(flag, true);
        content->gotoAndStop(std::string_view("a2"));
        return true;
    }
    if (content->currentFrame() == 1) content->armStages(1);
    return false;
}

void boardShown(FamilyHost& game, const rt::Clip* content, const std::vector<SlotRow>& slots, const std::string& flag) {
    if (content && content->currentLabel() == "a2" && allFilled(game, slots)) game.setFlag(flag, true);
}

}  // namespace tpl
