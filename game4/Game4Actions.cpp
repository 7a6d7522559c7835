/*
 * Builds small closures that clip tables store and run later against the game or its host.
 * Arguments are moved into each closure, so callers may pass temporaries; nothing happens until
 * the action is called.
 */
#include "game4/Game4Actions.h"

#include "game4/NHouseMc4.h"
#include "runtime/button.h"

namespace game4 {

tpl::GameAction closeUpEnds() {
    return [](NHouseMc4& g) {
        g.DisabledFunc();
        g.closeUps().ended();
    };
}

tpl::GameAction showsArrows() {
    return [](NHouseMc4& g) { g.BtnVisible_Fun(); };
}

tpl::GameAction doneWhenAll(std::vector<std::string> markers, std::string doneFlag) {
    return [markers = std::move(markers), doneFlag = std::move(doneFlag)](tpl::FamilyHost& h) {
        // The first unset marker ends the check, so the action can run after each reward and takes
        // effect with the last. An empty list sets doneFlag at once.
        for (const auto& m : markers)
            if (!h.flag(m)) return;
        h.setFlag(doneFlag, true);
    };
}

tpl::GameAction doorTo(std::string label) {
    return [label = std::move(label)](NHouseMc4& g) { g.moveTo(label); };
}

tpl::GameAction sounds(std::string name) {
    return [name = std::move(name)](NHouseMc4& g) { g.playSound(name); };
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
        // Actions run in list order, and empty entries are skipped.
        for (const auto& a : actions)
            if (a) a(h);
    };
}

void armDoor(rt::Clip* door, const std::string& label, const rt::Clip& owner) {
    if (!door) return;
    const rt::Clip* at = &owner;
    // `door` and `owner` are held by pointer and must still exist when the click comes, while
    // `label` is copied. The handler is removed first, so a second tap cannot ask for the move
    // again.
    rt::armButton(door, rt::Event::Click, "door1fun",
                  [door, label, at](const rt::PointerEvent&) {
                      rt::disarmButton(door, rt::Event::Click, "door1fun");
                      if (NHouseMc4* g = NHouseMc4::of(*at)) g->moveTo(label);
                  },
                  {false, &owner});
}

}  // namespace game4
