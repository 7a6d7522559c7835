#include "game5/register.h"

#include "game5/Game5Content.h"
#include "game5/Game5Tables.h"
#include "game5/NHouseMc5.h"
#include "template/RoomClasses.h"

namespace game5 {

void registerClasses(rt::Registry& registry) {
    tpl::registerTemplateClasses(registry);
    registerSpotClasses(registry);
    registerViewClasses(registry);
    rt::Timeline timeline = tpl::documentTimeline(config());
    addDocumentPlacements(timeline);
    tpl::registerGame<NHouseMc5>(registry, "NHouseMc5", config(), std::move(timeline));
    rt::SoundDef loop;
    loop.durationMs = 60000;
    loop.pitchHz = 262;
    loop.music = true;
    registry.addSound("gameSound", loop);
    registry.addSound("Button", rt::SoundDef{});
    rt::SoundDef obj;
    obj.pitchHz = 660;
    registry.addSound("obj", obj);
}

}  // namespace game5
