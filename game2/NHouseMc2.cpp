/*
 * Builds the room game from game 2's config and registers its flags as fields, then adds the
 * pick-ups of "main", marks clues as seen when their close-ups show, and matches the assembled
 * paper's icon to the placed pieces.
 */
#include "game2/NHouseMc2.h"

#include "game2/Game2Tables.h"
#include "runtime/player.h"

namespace game2 {

NHouseMc2::NHouseMc2() : RoomGame(game2::config()) {
    tpl::addFlagFields(*this, fields());
}

tpl::GameGlobals& NHouseMc2::globals() const { return MyVar2::of(*player()); }

// Runs after each paper piece drop and at the hand-out; without the icon or its "cc" clip it
// changes nothing. With only piece 2 placed, b1 is hidden and b2 stands on frame 2.
void NHouseMc2::StarVis() {
    rt::Clip* cc = icon(kAssembledPaper) ? icon(kAssembledPaper)->child("cc") : nullptr;
    if (!cc) return;
    const bool placed[] = {paper_piece_hitted1, paper_piece_hitted2};
    for (int k = 1; k <= 2; ++k) {
        rt::Clip* b = cc->child("b" + std::to_string(k));
        if (!b) continue;
        b->visible = placed[k - 1];
        if (placed[k - 1]) b->gotoAndStop(2);
    }
}

void NHouseMc2::viewExtras(const std::string& label) {
    if (label != "main") return;
    // shoe_fun_1 and kn_fun_1: the shoe (item 1) and the knife (item 6) lying in the room.
    armPickup(child("shoe"), "shoe_taken", 1);
    armPickup(child("kn"), "knife_taken", 6);
}

void NHouseMc2::closeupExtras(const std::string& label) {
    // Clue close-ups: showing one is reading its clue.
    if (label == "f7") clock_angle_seen = true;
    else if (label == "f10") calender_seen = true;
    else if (label == "f12") num_74695_seen = true;
    else if (label == "f15") chair_clue_seen = true;
    else if (label == "f23") clock_num_seen = true;
}

}  // namespace game2
