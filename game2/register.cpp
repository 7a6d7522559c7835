#include "game2/register.h"

#include "game2/Game2Content.h"
#include "game2/Game2Tables.h"
#include "game2/NHouseMc2.h"
#include "template/room/RoomClasses.h"

namespace game2 {

void registerClasses(rt::Registry& registry) {
    tpl::registerTemplateClasses(registry);
    registerContentClasses(registry);
    rt::Timeline panel = tpl::panelTimeline(5);  // pages 2 to 6
    addPanelPages(panel);
    tpl::registerRoomGame<NHouseMc2>(registry, "NHouseMc2", config(), classNames(), std::move(panel),
                                     addContentPlacements);
    // The background loop and the one effect game 2 plays.
    registry.addSound("gameSound", rt::SoundDef{.durationMs = 60000, .pitchHz = 247, .music = true});
    registry.addSound("Button", rt::SoundDef{});
}

}  // namespace game2
