/*
 * Compares a growing string of tapped button names with a fixed target and lights lamps by how
 * much of its start has been matched. Frame 1 clears the string and arms the buttons through fun1
 * once the papers are in place. fun2 then does the matching and, on the full target, sets the
 * game's flag, disarms the buttons and jumps to frame 2 after a delay. A board already solved goes
 * to frame 2 at once.
 */
#include "game3/RomanButtons.h"

#include "game3/Game3Looks.h"
#include "game3/NHouseMc3.h"
#include "runtime/button.h"

namespace game3 {

Symbol19_404::Symbol19_404() {
    fields().add("str", str);
    fields().add("str1", str1);
}

NHouseMc3* Symbol19_404::game() const { return dynamic_cast<NHouseMc3*>(tpl::RoomGame::of(*this)); }

rt::Timeline Symbol19_404::timeline() {
    rt::Timeline tl = stills(2, 2);
    tl.look = {rt::box(-300, -170, 600, 340, kRomanBoard), words(wordsOf("Symbol19_404"), 0, -150, 580, 24, 16)};
    tl.frameLooks[1] = {words(wordsOf("Symbol19_404", 1), 0, 150, 580, 22, 12)};
    // The solved look carries the order of the balls lock.
    tl.frameLooks[2] = {backing(0, 10, 560, 260, kOpenColour), words(wordsOf("Symbol19_404", 2), 0, 10, 560, 40, 22)};
    for (int k = 1; k <= kButtons; ++k) {
        const double x = -250 + (k - 1) * 100;
        const std::string name = "m" + std::to_string(k);
        tl.placements.push_back(part(name, 1, 1, x, 40, 80, 80, kRomanButton, wordsOf("Symbol19_404/" + name)));
    }
    for (int k = 1; k <= kLamps; ++k) {
        rt::Placement lamp = rt::place("G3Lamp", "s" + std::to_string(k), 1, 1, -200 + (k - 1) * 100, -80);
        tl.placements.push_back(lamp);
    }
    return tl;
}

void Symbol19_404::frameScript(int frame) {
    stop();
    if (frame != 1) return;
    str.clear();
    str1 = kTarget;
    NHouseMc3* g = game();
    if (!g) return;
    if (g->roman_paper_solved) {
        gotoAndStop(2);
    } else if (g->all_papers_hitted) {
        fun1();
    }
}

void Symbol19_404::fun1() {
    // The five-papers holder calls this too, so the frame test keeps the buttons unarmed under the
    // solved look.
    if (currentFrame() != 1) return;
    for (int k = 1; k <= kButtons; ++k)
        rt::armButton(child("m" + std::to_string(k)), rt::Event::Click, "fun2", [this](const rt::PointerEvent& e) {
            if (e.currentTarget) fun2(*e.currentTarget);
        }, {false, this});
}

void Symbol19_404::fun2(rt::Clip& button) {
    str += button.name();
    // Each correct pair lights one more lamp; a wrong tap can never match again.
    const std::string target = str1;
    for (int lit = 1; lit <= kLamps; ++lit) {
        // A button name is two characters and a pair four: after "m1m6" the text equals the first
        // 4 characters and lamp 1 lights, while half a pair, as in "m1m6m4", matches no length and
        // changes no lamp.
        if (str != target.substr(0, static_cast<std::size_t>(lit) * 4)) continue;
        for (int k = 1; k <= lit; ++k)
            if (rt::Clip* lamp = child("s" + std::to_string(k))) lamp->gotoAndStop(2);
    }
    NHouseMc3* g = game();
    if (!g || str != target || !g->all_papers_hitted || g->roman_paper_solved) return;
    g->roman_paper_solved = true;
    g->all_papers_used_fun();
    for (int k = 1; k <= kButtons; ++k) rt::disarmButton(child("m" + std::to_string(k)), rt::Event::Click, "fun2");
    // The flag is set before this wait, so a board left during it opens solved when entered again.
    setTimeout(kSolveDelayMs, [this] { gotoAndStop(2); });
}

}  // namespace game3

namespace game3 {

void Symbol19_404::registerClasses(rt::Registry& registry) {
    registry.addPlain("G3Lamp", roundStates(40, kLampOff, wordsOf("G3Lamp", 1), kLampOn, wordsOf("G3Lamp", 2)));
    registry.add<Symbol19_404>("Symbol19_404", timeline());
}

}  // namespace game3
