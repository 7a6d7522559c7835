// Game 4's classes, by file:
//  class                        role                                         file
//  NHouseMc4                    the document: views, close-ups, moves         NHouseMc4
//  MyVar4                       the globals and the save record               MyVar4, Game4Tables
//  quor444_52                   a close-up's plain content                    CloseUpContent
//  quor370_97                   the item panel with its nine pages            ItemPanel, Game4Panel
//  quor555_67                   the sliding tiles, mv2                        SlidingTiles
//  quor481_245, quor550_252,    the ball path, mv7: hotspot, content, rotor   BallPath, BallPathContent,
//    quor557_269                                                                BallPathRotor
//  quor490_271                  the rounds board, mv9                         RoundsBoard
//  quor514_304, quor832_331     the symbol slide, mv13, and its piece         SymbolSlide, SymbolSlider
//  quor803_346                  the arrow target, mv14                        ArrowTarget
//  quor581_369, quor810_370,    the exit door, mv22: hotspot, content,        ExitDoor, ExitDoorContent,
//    quor585_378, quor440_376     key slot, pass-through marker                 ExitDoorKeySlot, PassThrough
//  quor538_416                  the clock, mv23                               Clock
//  quor540_427                  the colour board, mv26                        ColourBoard
//  quor544_492                  the soap box, mv27                            SoapBox
//  quor542_444                  the block rotation, mv28                      BlockRotation
//  quor547_516                  the wood press order, mv30                    WoodPuzzle
//  quor425_92                   the button holder of view main                ButtonHolder
//  dial locks                   twelve locks                                  Game4Locks
//  containers, clue hotspots    the views' containers, clues, doors, boxes    Game4Props
//  HotspotPuzzle                what puzzle hotspots share                    HotspotPuzzle
//  (hotspot frames, check)      hotspot and container timelines, board slots  Game4Hotspots
//  (placements)                 what the views place                          Game4Content
//  (looks)                      colours and the finished look                 Game4Looks.h
#include "game4/register.h"

#include "game4/Game4Content.h"
#include "game4/Game4Hotspots.h"
#include "game4/Game4Tables.h"
#include "game4/NHouseMc4.h"
#include "template/document/DocumentClasses.h"

namespace game4 {

void registerClasses(rt::Registry& registry) {
    tpl::registerTemplateClasses(registry);
    registerContentClasses(registry);
    requireViewClasses(registry);
    tpl::noteMemberNames(registry, [](tpl::NameCheck& check) { checkViewNames(check, views(), finishedLooks()); });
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
