/*
 * Ties game 1's config, progress flags and globals to the room-game template, whose overridden
 * hooks mostly hand the game object on to functions that do the work.
 */
#include "game1/NHouseMc1.h"

#include "game1/Game1Content.h"
#include "game1/Game1Tables.h"
#include "runtime/player.h"

namespace game1 {

NHouseMc1::NHouseMc1() : RoomGame(game1::config()) {
    tpl::addFlagFields(*this, fields());
}

tpl::GameGlobals& NHouseMc1::globals() const { return myVar(); }

// Needs a non-null player(), and so does globals(), which comes through here.
MyVar1& NHouseMc1::myVar() const { return MyVar1::of(*player()); }

void NHouseMc1::viewExtras(const std::string& label) { viewEntered(*this, label); }

void NHouseMc1::closeupExtras(const std::string& label) { closeupEntered(*this, label); }

bool NHouseMc1::hotspotTap(const tpl::HotspotRow& row) {
    // The plant: the first tap only moves it aside; later taps open its close-up.
    if (row.name != "m6" || plant_click) return false;
    // A saved progress flag, so once a game with it set is restored, even the first tap returns
    // false.
    plant_click = true;
    if (auto* pm = child("pm")) pm->gotoAndStop(2);
    plantWords(*this);
    return true;
}

void NHouseMc1::panelOpening(int page) { panelPageOpening(*this, page); }

}  // namespace game1
