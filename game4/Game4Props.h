// Game 4's room props, members of the template's stage family (StageClip) drawn from tables:
//  - the view containers that hold pick-ups or props of their own besides their hotspots:
//    main (the cupboard quor465_64 with round 3, the button holder quor425_92), f1
//    (quor751_233: round 4, the book), f2 (quor752_282: the machine box `box1` quor495_283,
//    the cloth cupboard quor797_301), f3 (quor753_341: the ball, the Time clue box
//    quor804_350 with its `box1` quor571_351) and f7 (quor757_515: round 5); the containers
//    of f4, f5 and f6 hold only their hotspots;
//  - the seven clue hotspots, whose close-up marks their clue seen;
//  - the doors and boxes opened with items: the key door mv8 (key 1, the way to f2), the
//    scanner door mv10 (the machine, then the fingerprint; the way to f4), the Soap clue box
//    mv18 (its door, then the knife: the Soap clue), the Color clue cupboard mv19 (its door:
//    the Color clue) and the pipe box mv20 (the pipe: two golden cups).
// A door in a finished look leads on each time it is tapped; a pick-up answers a press.
#pragma once

#include "runtime/registry.h"

namespace game4 {

void registerRoomProps(rt::Registry& registry);

}  // namespace game4
