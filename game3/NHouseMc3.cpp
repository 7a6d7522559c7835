#include "game3/NHouseMc3.h"

#include <map>

#include "game3/BombPage.h"
#include "game3/Game3Tables.h"
#include "runtime/button.h"
#include "runtime/player.h"

namespace game3 {

NHouseMc3::NHouseMc3() : RoomGame(game3::config()) {
    tpl::addFlagFields(*this, fields());
    fields().add("cf", cf);
    fields().add("cg", cg);
}

tpl::GameGlobals& NHouseMc3::globals() const { return myVar(); }

MyVar3& NHouseMc3::myVar() const { return MyVar3::of(*player()); }

void NHouseMc3::resetvaribl() {
    RoomGame::resetvaribl();
    cf = cg = 1;
}

// ------------------------------------------------------------------ takes

void NHouseMc3::takeItem(int item) {
    // Taken item -> the item that gave it and leaves the bar with it.
    static const std::map<int, int> kGivenBy = {{kBomb, 3}, {8, 18}, {28, kRoundHolder}};
    if (auto it = kGivenBy.find(item); it != kGivenBy.end()) removeFromBar(it->second);
    RoomGame::takeItem(item);
}

// ------------------------------------------------------------------ views and close-ups

void NHouseMc3::viewExtras(const std::string& label) {
    if (label != "f3") return;
    rt::Clip* tc = child("tc");
    if (!tc) return;
    tc->tabEnabled = false;
    if (cutter_taken) tc->visible = false;
    else if (text_seen) cutter_fun();
}

void NHouseMc3::closeupExtras(const std::string& label) {
    if (label == "f4") {
        // The close-up shows the screw lock's line.
        screw_line_seen = true;
        // All four screws out but the door never reached (left, or saved, before the net came
        // away): the net comes away now and leads on to the door.
        if (all_net_removed && !door_opened) netAway();
    } else if (label == "f5") {
        if (!door_opened)
            if (rt::Clip* drs = child("drs")) drs->gotoAndPlay(2);
    }
}

void NHouseMc3::netAway() {
    if (currentLabel() != "f4") return;
    if (rt::Clip* net = child("wbx")) net->gotoAndPlay(2);
}

void NHouseMc3::netStepLater() {
    // Bound to the net: leaving "f4" drops it with the net.
    if (rt::Clip* net = child("wbx")) net->setTimeout(kNetStepMs, [this] { netAway(); });
}

// ------------------------------------------------------------------ the cutter

void NHouseMc3::cutter_fun() {
    rt::Clip* tc = child("tc");
    if (!tc) return;
    tc->visible = true;
    tc->gotoAndStop(2);
    rt::armButton(tc, rt::Event::Press, "tc_fun_2", [this](const rt::PointerEvent&) { tc_fun_2(); }, {false, this});
}

void NHouseMc3::tc_fun_2() {
    cutter_taken = true;
    if (rt::Clip* tc = child("tc")) {
        tc->visible = false;
        rt::disarmButton(tc, rt::Event::Press, "tc_fun_2");
    }
    subtakeInv(kCutter);
}

// ------------------------------------------------------------------ holders' icons

void NHouseMc3::marks(int holder, const std::string& marksName, const std::string& flagStem, int count) {
    rt::Clip* i = icon(holder);
    rt::Clip* h = i ? i->child(marksName) : nullptr;
    if (!h) return;
    for (int k = 1; k <= count; ++k) {
        rt::Clip* b = h->child("b" + std::to_string(k));
        if (!b) continue;
        const bool placed = flag(flagStem + std::to_string(k));
        b->visible = placed;
        if (placed) b->gotoAndStop(2);
    }
}

void NHouseMc3::StarVis() { marks(kPapersHolder, "cc", "paper_hitted", 5); }

void NHouseMc3::StarVis1() { marks(kRoundHolder, "ss", "round_paper_hitted", 4); }

// ------------------------------------------------------------------ the item panel

void NHouseMc3::panelOpening(int page) {
    // The bomb page opens over room "main".
    if (page == kBombPage && currentLabel() != "main") gotoAndStop(std::string_view("main"));
}

void NHouseMc3::panelClosing(int page) {
    if (page != kBombPage) return;
    auto* bomb = dynamic_cast<Symbol59_164*>(path("panel/bomb"));
    if (!bomb) return;
    if (bomb->currentFrame() <= 2) bomb->clears();
    else if (bomb->currentFrame() >= 5) bomb->clear_green();
}

}  // namespace game3
