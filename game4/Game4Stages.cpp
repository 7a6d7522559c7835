/*
 * Builds the small stage and timeline pieces from which larger stage clips are put together. Each
 * function returns a fresh value for the caller to extend, except animates, which edits the clip
 * it is given.
 */
#include "game4/Game4Stages.h"

#include "template/select/SelectGame.h"

namespace game4 {

std::shared_ptr<tpl::StageClipDesc> holderDesc(int tool, const std::string& flag, const std::string& next, bool plays,
                                               const std::string& passed, bool consumes) {
    auto s = std::make_shared<tpl::StageClipDesc>();
    tpl::Stage st = tpl::stageAt(tpl::atFrame(1), "box1", tool, flag, tpl::atLabel(next), plays);
    st.moves = "box1";
    st.passed = tpl::atLabel(passed);
    st.consumes = consumes;
    s->stages = {st};
    return s;
}

// Input goes off at `off` and returns only at `on`, so playback has to reach `on`; a selected item
// is spent at the start, not when the animation ends.
void animates(tpl::FlagClipDesc& clip, int off, int on, bool consumes) {
    clip.frames[off].inputOff = true;
    if (consumes) clip.frames[off].call = tpl::consumesSelected();
    clip.frames[on].inputOn = true;
}

rt::Timeline holding(const std::string& cls) {
    rt::Timeline tl;
    tl.placements.push_back(asControl(rt::place(cls, "box1", 1, 1, 0, 0)));
    return tl;
}

rt::Timeline stoppedFrames(int n, std::vector<std::pair<std::string, int>> labels) {
    rt::Timeline tl;
    tl.frames = n;
    tl.autoplay = false;
    tl.labels = std::move(labels);
    return tl;
}

rt::Placement asControl(rt::Placement p) {
    p.control = true;
    return p;
}

}  // namespace game4
