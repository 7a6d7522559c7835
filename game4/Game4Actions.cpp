#include "game4/Game4Actions.h"

#include "game4/NHouseMc4.h"
#include "runtime/button.h"

namespace game4 {

namespace {

NHouseMc4* game4Of(tpl::FamilyHost& h) { return dynamic_cast<NHouseMc4*>(&h); }

}  // namespace

tpl::GameAction closeUpEnds() {
    return [](tpl::FamilyHost& h) {
        if (NHouseMc4* g = game4Of(h)) {
            g->DisabledFunc();
            g->closeUps().ended();
        }
    };
}

tpl::GameAction showsArrows() {
    return [](tpl::FamilyHost& h) {
        if (NHouseMc4* g = game4Of(h)) g->BtnVisible_Fun();
    };
}

tpl::GameAction doneWhenAll(std::vector<std::string> markers, std::string doneFlag) {
    return [markers = std::move(markers), doneFlag = std::move(doneFlag)](tpl::FamilyHost& h) {
        for (const auto& m : markers)
            if (!h.flag(m)) return;
        h.setFlag(doneFlag, true);
    };
}

tpl::GameAction doorTo(std::string label) {
    return [label = std::move(label)](tpl::FamilyHost& h) {
        if (NHouseMc4* g = game4Of(h)) g->moveTo(label);
    };
}

tpl::GameAction sounds(std::string name) {
    return [name = std::move(name)](tpl::FamilyHost& h) {
        if (NHouseMc4* g = game4Of(h)) g->playSound(name);
    };
}

tpl::GameAction inputOff() {
    return [](tpl::FamilyHost& h) { h.DisabledFunc(); };
}

tpl::GameAction sets(std::vector<std::string> flags) {
    return [flags = std::move(flags)](tpl::FamilyHost& h) {
        for (const auto& f : flags) h.setFlag(f, true);
    };
}

tpl::GameAction all(std::vector<tpl::GameAction> actions) {
    return [actions = std::move(actions)](tpl::FamilyHost& h) {
        for (const auto& a : actions)
            if (a) a(h);
    };
}

void armDoor(rt::Clip* door, const std::string& label, const rt::Clip& owner) {
    if (!door) return;
    const rt::Clip* at = &owner;
    rt::armButton(door, rt::Event::Click, "door1fun",
                  [door, label, at](const rt::PointerEvent&) {
                      rt::disarmButton(door, rt::Event::Click, "door1fun");
                      if (NHouseMc4* g = NHouseMc4::of(*at)) g->moveTo(label);
                  },
                  {false, &owner});
}

}  // namespace game4
