// Registration helpers for the members of the clip families: a member class registered
// under its own name with its table and timeline, and state twins built from the restores
// of the clip they mirror. Used by every game's content tables.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/registry.h"
#include "runtime/timeline.h"
#include "template/families/FamilyData.h"
#include "template/families/StateTwin.h"

namespace tpl {

// Registers `cls` as a member of family T (DialLock, ClickReveal, DropTarget, ...) driven by
// `desc`, drawn by `tl`.
template <class T, class Desc>
void addMember(rt::Registry& registry, const std::string& cls, std::shared_ptr<Desc> desc, rt::Timeline tl) {
    std::shared_ptr<const Desc> cspec = std::move(desc);
    registry.add(cls, [cspec] { return std::make_shared<T>(cspec); }, std::move(tl));
}

// Registers a state twin; `offersRewards` makes its rewards pick-ups.
inline void addTwin(rt::Registry& registry, const std::string& cls, std::shared_ptr<FlagClipSpec> desc,
                    rt::Timeline tl, bool offersRewards = false) {
    std::shared_ptr<const FlagClipSpec> cspec = std::move(desc);
    registry.add(cls, [cspec, offersRewards] { return std::make_shared<StateTwin>(cspec, offersRewards); },
                 std::move(tl));
}

// A twin's desc: the restores of the clip it mirrors and the landing frames' scripts, with no
// input frames (a twin is never played).
inline std::shared_ptr<FlagClipSpec> twinOf(std::vector<Restore> restores, std::map<int, FrameScript> frames) {
    auto s = std::make_shared<FlagClipSpec>();
    s->restores = std::move(restores);
    s->frames = std::move(frames);
    for (auto& [f, script] : s->frames) script.stop = true;
    return s;
}

}  // namespace tpl
