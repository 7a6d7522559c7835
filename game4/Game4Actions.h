// Calls into game 4 for the family tables of its hotspot clips (dial locks, props and
// puzzles built on the template's families), the steps the hotspot protocol repeats:
//  - the first frame of a finishing animation ("a3"): input off, the close-up ended (the
//    arrows back): `closeUpEnds`;
//  - its finished look ("a4"): the view's arrows shown: `showsArrows`;
//  - a reward taken: the hotspot done once all of its rewards are taken: `doneWhenAll`;
//  - a door in a finished look: input off and, 100 ms later, on and the game in the view
//    behind it: `doorTo`, or `armDoor` for a door a clip arms itself;
//  - a use animation's first frame: the selected item used up (tpl::consumesSelected);
//  - a tap on a puzzle's part: its sound (`sounds`); a solving step: input off (`inputOff`),
//    flags set (`sets`); several in turn (`all`).
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "template/document/FamilyHost.h"

namespace game4 {

tpl::GameAction closeUpEnds();
tpl::GameAction showsArrows();
tpl::GameAction doneWhenAll(std::vector<std::string> markers, std::string doneFlag);
tpl::GameAction doorTo(std::string label);
tpl::GameAction sounds(std::string name);
tpl::GameAction inputOff();
tpl::GameAction sets(std::vector<std::string> flags);
tpl::GameAction all(std::vector<tpl::GameAction> actions);

// Arms `door` (a clip of `owner`) as a way on: a tap unhooks it and moves the game to the
// view `label` after its wait, with input off meanwhile.
void armDoor(rt::Clip* door, const std::string& label, const rt::Clip& owner);

}  // namespace game4
