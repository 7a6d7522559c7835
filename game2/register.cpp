// Game 2's classes, by file:
//  class                        role                                         file
//  NHouseMc2                    the document: views, close-ups, moves         NHouseMc2
//  MyVar2                       the globals and the save record               MyVar2, Game2Tables
//  Symbol1copy14_453, PathDot   the dot path of "f17" and its dots            DotPath, PathDot
//  yeruh_200                    the phone of panel page 6                     Phone
//  dials, dial locks            ten locks and their twins                     Game2Locks
//  props, targets, doors        tap props, drop targets, ball board, doors    Game2Props
//  panel pages                  the item panel's pages 2 to 6                 Game2Panel
//  (drop table)                 what each item does where                     Game2Tables
//  (placements)                 what each view and close-up places            Game2Content
//  (looks)                      colours, words and part builders              Game2Looks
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
    // The pages must go in before the next call, which moves the timeline away and leaves panel
    // with nothing to add to.
    addPanelPages(panel);
    tpl::registerRoomGame<NHouseMc2>(registry, "NHouseMc2", config(), classNames(), std::move(panel),
                                     addContentPlacements);
    // The background loop and the one effect game 2 plays.
    registry.addSound("gameSound", rt::SoundDef{.durationMs = 60000, .pitchHz = 247, .music = true});
    registry.addSound("Button", rt::SoundDef{});
}

}  // namespace game2
