// Registration of family members in a game's registry: a member class made from its shared
// desc, a state twin, and a twin's desc built from the restores and the landing frames of the
// clip it mirrors.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/registry.h"
#include "template/families/FamilyNames.h"
#include "template/families/FlagClip.h"

namespace tpl {

// Registers `cls` as a T made from `desc` (shared by every instance) with timeline `tl`. The
// names of a desc of the template's families are checked when the game registers
// (checkMemberNames, requireNames).
template <class T, class Desc>
void addMember(rt::Registry& registry, const std::string& cls, std::shared_ptr<Desc> desc, rt::Timeline tl) {
    std::shared_ptr<const Desc> shared = std::move(desc);
    if constexpr (requires(NameCheck& c) { checkMemberNames(*shared, c, tl, cls); })
        noteMemberNames(registry, [shared, tl, cls](NameCheck& c) { checkMemberNames(*shared, c, tl, cls); });
    registry.add(cls, [shared] { return std::make_shared<T>(shared); }, std::move(tl));
}

// Registers `cls` as a state twin (no input of its own) driven by `desc`; one that
// `offersRewards` arms its rewards as pick-ups.
void addTwin(rt::Registry& registry, const std::string& cls, std::shared_ptr<FlagClipDesc> desc, rt::Timeline tl,
             bool offersRewards = false);

// Registers `cls` as a plain FlagClip driven by `desc`; a `live` one arms its rewards as
// pick-ups, another only shows or hides them.
void addFlagClip(rt::Registry& registry, const std::string& cls, std::shared_ptr<FlagClipDesc> desc, rt::Timeline tl,
                 bool live);

// A twin's desc: the restores of the clip it mirrors and the scripts of the frames they land
// on, each stopping; no input frames (a twin is never played).
std::shared_ptr<FlagClipDesc> twinOf(std::vector<Restore> restores, std::map<int, FrameScript> frames);

}  // namespace tpl
