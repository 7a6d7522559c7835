// Game 1's classes, by file:
//  class                        role                                         file
//  NHouseMc1                    the document: views, close-ups, moves         NHouseMc1
//  MyVar1                       the globals and the save record               MyVar1, Game1Tables
//  Timeline_277                 the tap of "f4"                               Tap
//  plimythnkjm_294              the flowers count of "f24"                    FlowersCount
//  plimgbfm_44                  the escape door of "f32"                      EscapeDoor
//  dial locks, click-to-reveal  seven locks, six covers, their twins          Game1Locks
//  drop targets, props          opener box, scale, bell holder, plant, ...    Game1Props
//  swap puzzles                 the circular and the oval puzzle              Game1Puzzles
//  feghrtjkm_128, fhmnj_130     the item panel's boat and paper pages         Game1Panel
//  (drop table)                 what each item does where                     Game1Drops
//  (placements)                 what each view and close-up places            Game1Content
//  (looks)                      colours, words and part builders              Game1Looks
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
    // The pages must go in here, because the next call moves the panel away.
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
