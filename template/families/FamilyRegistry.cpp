/*
 * Registers clips driven by a FlagClipDesc and builds the desc of a twin. Each registration makes
 * the desc const, notes a name check for it, then adds a factory whose clips all share that one
 * desc.
 */
#include "template/families/FamilyRegistry.h"

#include "template/families/StateTwin.h"

namespace tpl {

void addTwin(rt::Registry& registry, const std::string& cls, std::shared_ptr<FlagClipDesc> desc, rt::Timeline tl,
             bool offersRewards) {
    std::shared_ptr<const FlagClipDesc> shared = std::move(desc);
    // The check keeps its own copy of the timeline, so it has to be noted before `tl` is moved
    // into the registry below.
    noteMemberNames(registry, [shared, tl, cls](NameCheck& c) { checkMemberNames(*shared, c, tl, cls); });
    registry.add(cls, [shared, offersRewards] { return std::make_shared<StateTwin>(shared, offersRewards); },
                 std::move(tl));
}

void addFlagClip(rt::Registry& registry, const std::string& cls, std::shared_ptr<FlagClipDesc> desc, rt::Timeline tl,
                 bool live) {
    std::shared_ptr<const FlagClipDesc> shared = std::move(desc);
    noteMemberNames(registry, [shared, tl, cls](NameCheck& c) { checkMemberNames(*shared, c, tl, cls); });
    registry.add(cls, [shared, live] { return std::make_shared<FlagClip>(shared, live); }, std::move(tl));
}

std::shared_ptr<FlagClipDesc> twinOf(std::vector<Restore> restores, std::map<int, FrameScript> frames) {
    auto s = std::make_shared<FlagClipDesc>();
    s->restores = std::move(restores);
    s->frames = std::move(frames);
    // Overrides the `stop` the caller gave, so a twin holds on whichever scripted frame it lands
    // on.
    for (auto& [f, script] : s->frames) script.stop = true;
    return s;
}

}  // namespace tpl
