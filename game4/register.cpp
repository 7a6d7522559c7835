#include "game4/register.h"

#include "game4/Game4Content.h"
#include "game4/Game4Hotspots.h"
#include "game4/Game4Tables.h"
#include "game4/NHouseMc4.h"
#include "template/RoomClasses.h"

namespace game4 {

void registerClasses(rt::Registry& registry) {
    tpl::registerTemplateClasses(registry);
    registerContentClasses(registry);
    requireViewClasses(registry);
    rt::Timeline timeline = tpl::documentTimeline(config());
    addViewPlacements(timeline);
    tpl::registerGame<NHouseMc4>(registry, "NHouseMc4", config(), std::move(timeline));
    rt::SoundDef loop;
    loop.durationMs = 60000;
    loop.pitchHz = 247;
    loop.music = true;
    registry.addSound("bgSound", loop);
    registry.addSound("Button", rt::SoundDef{});
    registry.addSound("object", rt::SoundDef{200, 660, false});
    registry.addSound("numtext", rt::SoundDef{120, 880, false});
}

}  // namespace game4
