#include "game3/register.h"

#include "game3/Game3Content.h"
#include "game3/Game3Tables.h"
#include "game3/NHouseMc3.h"
#include "template/room/RoomClasses.h"

namespace game3 {

void registerClasses(rt::Registry& registry) {
    tpl::registerTemplateClasses(registry);
    registerContentClasses(registry);
    rt::Timeline panel = tpl::panelTimeline(kPanelPages);
    addPanelPages(panel);
    tpl::registerRoomGame<NHouseMc3>(registry, "NHouseMc3", config(), classNames(), std::move(panel), addContentPlacements);
    rt::SoundDef loop;
    loop.durationMs = 60000;
    loop.pitchHz = 196;
    loop.music = true;
    registry.addSound("gameSound", loop);
    registry.addSound("Button", rt::SoundDef{});
    rt::SoundDef object;
    object.pitchHz = 660;
    registry.addSound("object", object);
}

}  // namespace game3
