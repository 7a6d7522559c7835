#include "game1/register.h"

#include "game1/Game1Content.h"
#include "game1/Game1Tables.h"
#include "game1/NHouseMc1.h"
#include "template/room/RoomClasses.h"

namespace game1 {

void registerClasses(rt::Registry& registry) {
    tpl::registerTemplateClasses(registry);
    registerContentClasses(registry);
    rt::Timeline panel = tpl::panelTimeline(2);
    addPanelPages(panel);
    tpl::registerRoomClasses(registry, config(), classNames(), std::move(panel));
    rt::Timeline timeline = tpl::roomTimeline(config(), classNames(), addContentPlacements);
    tpl::registerGame<NHouseMc1>(registry, "NHouseMc1", config(), std::move(timeline));
    rt::SoundDef loop;
    loop.durationMs = 60000;
    loop.pitchHz = 220;
    loop.music = true;
    registry.addSound("bgSound", loop);
    registry.addSound("Button", rt::SoundDef{});
}

}  // namespace game1
