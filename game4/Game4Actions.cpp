/*
 * Wraps calls into the game document as actions that family tables can store and run later. An
 * action receives the family's host and casts it to the game where it needs more than flags.
 */
#include "game4/Game4Actions.h"

#include "game4/NHouseMc4.h"

namespace game4 {

namespace {

NHouseMc4* game4Of(tpl::FamilyHost& h) { return dynamic_cast<NHouseMc4*>(&h); }

}  // namespace

tpl::FamilyAction closeUpEnds() {
    return [](tpl::FamilyHost& h) {
        if (NHouseMc4* g = game4Of(h)) {
            g->DisabledFunc();
            g->closeUps().ended();
        }
    };
}

tpl::FamilyAction showsArrows() {
    return [](tpl::FamilyHost& h) {
        if (NHouseMc4* g = game4Of(h)) g->BtnVisible_Fun();
    };
}

// Stops at the first unset marker; an empty list sets the flag at once.
tpl::FamilyAction doneWhenAll(std::vector<std::string> markers, std::string doneFlag) {
    return [markers = std::move(markers), doneFlag = std::move(doneFlag)](tpl::FamilyHost& h) {
        for (const auto& m : markers)
            if (!h.flag(m)) return;
        h.setFlag(doneFlag, true);
    };
}

tpl::FamilyAction doorTo(std::string label) {
    return [label = std::move(label)](tpl::FamilyHost& h) {
        if (NHouseMc4* g = game4Of(h)) g->moveTo(label);
    };
}

}  // namespace game4
