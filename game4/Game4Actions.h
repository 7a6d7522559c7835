// Calls into game 4 for the family tables of its hotspot clips (dial locks, props and
// puzzles built on the template's families), the steps the hotspot protocol repeats:
//  - the first frame of a finishing animation ("a3"): input off, the close-up ended (the
//    arrows back): `closeUpEnds`;
//  - its finished look ("a4"): the view's arrows shown: `showsArrows`;
//  - a reward taken: the hotspot done once all of its rewards are taken: `doneWhenAll`;
//  - a door in a finished look: input off and, 100 ms later, on and the game in the view
//    behind it: `doorTo`;
//  - a use animation's first frame: the selected item used up (tpl::consumesSelected).
#pragma once

#include <string>
#include <vector>

#include "template/families/FamilyHost.h"

namespace game4 {

tpl::FamilyAction closeUpEnds();
tpl::FamilyAction showsArrows();
tpl::FamilyAction doneWhenAll(std::vector<std::string> markers, std::string doneFlag);
tpl::FamilyAction doorTo(std::string label);

}  // namespace game4
