/*
 * Runs a clip through its stages: entering a frame arms the tap areas of the stages waiting there,
 * and a tap walks the stage list again to find one that can take it. Progress lives in the game's
 * flags and in the frame shown, so a handler carries just an area name and an event.
 */
#include "template/families/StageClip.h"

#include "runtime/button.h"

namespace tpl {

namespace {

// Stages sharing an area and an event share one key, hence one hook; press and click on the same
// area stay apart.
std::string areaKey(const std::string& area, rt::Event event) {
    return std::string(event == rt::Event::Press ? "stagePress:" : "stage:") + area;
}

}  // namespace

Stage stageAt(ClipState at, std::string area, int item, std::string flag, ClipState next, bool plays) {
    Stage st;
    st.at = std::move(at);
    st.area = std::move(area);
    st.item = item;
    st.flag = std::move(flag);
    st.next = std::move(next);
    st.plays = plays;
    return st;
}

// The base is built from `desc` before `stages_` takes it; the aliasing pointer keeps the whole
// descriptor alive.
StageClip::StageClip(std::shared_ptr<const StageClipDesc> desc)
    : FlagClip(std::shared_ptr<const FlagClipDesc>(desc, &desc->clip), true), stages_(std::move(desc)) {}

int StageClip::frameOfState(const ClipState& s) const { return s.frame > 0 ? s.frame : frameOf(s.label); }

void StageClip::armStages(int frame) {
    for (const auto& st : stages_->stages) {
        if (frameOfState(st.at) != frame) continue;
        if (!st.flag.empty() && flagOn(st.flag)) {
            // Passed: straight to where the use led (its script runs); the clip has left this
            // frame, so no later stage of it is armed.
            rt::Clip* target = st.moves.empty() ? this : childPath(st.moves);
            if (target) showState(*target, st.passed.value_or(st.next));
            if (target == this) return;
            continue;
        }
        rt::Clip* area = childPath(st.area);
        if (!area) continue;
        const std::string name = st.area;
        const rt::Event event = st.event;
        rt::armButton(area, event, areaKey(name, event), [this, name, event](const rt::PointerEvent&) { areaTapped(name, event); },
                      {false, this});
    }
}

void StageClip::areaTapped(const std::string& area, rt::Event event) {
    for (const auto& st : stages_->stages) {
        if (st.area != area || st.event != event) continue;
        if (!showsState(*this, st.at)) continue;
        if (!st.flag.empty() && flagOn(st.flag)) continue;
        // Stopping at the first use matters: the clip may now show the state of a later stage on
        // this area, which would take the same tap.
        if (use(st)) return;
    }
}

bool StageClip::use(const Stage& st) {
    if (!allOn(st.needs)) return false;
    FamilyHost* game = host();
    if (st.item) {
        if (!game) return false;
        // Tested last, since using a piece already takes it: a missing flag has to fail before
        // this.
        if (st.piece ? !game->useSelectedPiece(st.item) : !game->itemSelected(st.item)) return false;
    }
    if (st.deselects && game) game->deselectItems();
    if (!st.keepsArmed) rt::disarmButton(childPath(st.area), st.event, areaKey(st.area, st.event));
    // Flags are set before the move, so scripts of the frame reached see them.
    if (!st.flag.empty()) setGameFlag(st.flag);
    for (const auto& f : st.alsoSets) setGameFlag(f);
    if (st.consumes && game) game->useUpSelected();
    callGame(st.onUse);
    rt::Clip* target = st.moves.empty() ? this : childPath(st.moves);
    if (target) {
        if (st.plays) playState(*target, st.next);
        else showState(*target, st.next);
    }
    return true;
}

}  // namespace tpl
