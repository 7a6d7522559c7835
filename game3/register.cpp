// Game 3's classes, by file:
//  class                        role                                         file
//  NHouseMc3                    the document: views, close-ups, moves         NHouseMc3
//  MyVar3                       the globals and the save record               MyVar3, Game3Tables
//  Symbol19_404                 the roman button board of "f8"                RomanButtons
//  Symbol7_370                  the sliding blocks of "f7"                    SlidingBlocks
//  Symbol59_164                 the bomb page (panel page 15)                 BombPage
//  NumberedPart                 a puzzle part with a number of its own        NumberedPart
//  dial locks                   nine locks and their twins                    Game3Locks
//  props, containers            covers, item boxes, the net, the tile swap    Game3Props
//  panel pages                  the item panel's pages 2 to 15                Game3Panel
//  (drop table)                 what each item does where                     Game3Drops
//  (placements)                 what each view and close-up places            Game3Content
//  (looks)                      colours, words and part builders              Game3Looks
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
    // The panel is moved away here, so its pages have to be added before this call.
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
