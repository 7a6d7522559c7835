// Game 5's classes, by file:
//  class                        role                                         file
//  NHouseMc5                    the document: rooms, spots, moves             NHouseMc5
//  MyVar5                       the globals and the save record               MyVar5, Game5Tables
//  RoomController, DownWrapper  a room's hotspots, its Down button            RoomController, DownWrapper
//  wdrfawg_62, Symbol57_92      the picture board spot and its board          PictureBoardSpot, PictureBoard
//  Symbol115_309                the sliding puzzle                            SlidingPuzzle
//  darf_154                     the reveal clue of room main                  RevealClue
//  darf_182                     an input-blocking animation                   InputBlocker
//  dial locks                   the rooms' locks                              Game5Locks
//  tile puzzles                 the sliding and swap puzzles' spots           Game5Puzzles
//  boards, their slots          boards filled piece by piece                  Game5Boards
//  small spots                  pick-ups, openables, targets, clues           Game5Spots
//  (views, placements)          rooms, lying clips, what the document places  Game5Views
//  panel, bar, proxy, time      the item panel and its pages, the bar          Game5Panel
//  (looks)                      colours, words and look builders              Game5Looks
#include "game5/register.h"

#include "game5/Game5Content.h"
#include "game5/Game5Tables.h"
#include "game5/NHouseMc5.h"
#include "template/document/DocumentClasses.h"

namespace game5 {

void registerClasses(rt::Registry& registry) {
    tpl::registerTemplateClasses(registry);
    registerSpotClasses(registry);
    registerViewClasses(registry);
    tpl::noteMemberNames(registry, [](tpl::NameCheck& check) { checkSpotNames(check, spotPlaces()); });
    rt::Timeline timeline = tpl::documentTimeline(config());
    addDocumentPlacements(timeline);
    tpl::registerGame<NHouseMc5>(registry, "NHouseMc5", config(), std::move(timeline));
    // The loop of the run, and the effects of a button and of a take.
    registry.addSound("gameSound", rt::SoundDef{.durationMs = 60000, .pitchHz = 262, .music = true});
    registry.addSound("Button", rt::SoundDef{});
    registry.addSound("obj", rt::SoundDef{.pitchHz = 660});
}

}  // namespace game5
