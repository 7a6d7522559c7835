#include "game2/register.h"

#include "game2/Game2Content.h"
#include "game2/Game2Tables.h"
#include "game2/NHouseMc2.h"
#include "template/RoomClasses.h"

namespace game2 {

void registerClasses(rt::Registry& registry) {
    tpl::registerTemplateClasses(registry);
    registerContentClasses(registry);
    rt::Timeline panel = tpl::panelTimeline(5);
    addPanelPages(panel);
    tpl::registerRoomClasses(registry, config(), classNames(), std::move(panel));
    rt::Timeline timeline = tpl::roomTimeline(config(), classNames(), addContentPlacements);
    tpl::registerGame<NHouseMc2>(registry, "NHouseMc2", config(), std::move(timeline));
    rt::SoundDef loop;
    loop.durationMs = 60000;
    loop.pitchHz = 247;
    loop.music = true;
    registry.addSound("gameSound", loop);
    registry.addSound("Button", rt::SoundDef{});
}

}  // namespace game2
