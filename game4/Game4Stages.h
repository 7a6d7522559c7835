// Pieces of the stage clips game 4 builds from tables (the item panel's items, the room
// props): a holder whose item `box1` takes a tool, an animation's input switches, timelines.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/timeline.h"
#include "template/families/StageClip.h"

namespace game4 {

// A holder whose item `box1` takes the selected `tool`: `flag` set, the item sent to `next`
// (played when `plays`), or straight to `passed` when the flag is already set; the tool is
// used up at the tap when `consumes`.
std::shared_ptr<tpl::StageClipDesc> holderDesc(int tool, const std::string& flag, const std::string& next, bool plays,
                                               const std::string& passed, bool consumes = false);
// An animation from frame `off`: input off there (and the selected item used up there when
// `consumes`), on again at `on`.
void animates(tpl::FlagClipDesc& clip, int off, int on, bool consumes);
// A holder's timeline: the item `cls` as its box1, a control.
rt::Timeline holding(const std::string& cls);
// A timeline of `n` stopped frames with these labels.
rt::Timeline stoppedFrames(int n, std::vector<std::pair<std::string, int>> labels = {});
// The placement drawn as a control.
rt::Placement asControl(rt::Placement p);

}  // namespace game4
