// Game 1's document class: the room-game template with game 1's config (Game1Tables),
// its 70 progress flags and the game's own operations (the plant hotspot m6, the document's
// pick-ups and the bar removers that game 1's puzzles call).
#pragma once

#include <string>

#include "game1/MyVar1.h"
#include "template/document/FlagList.h"
#include "template/room/RoomGame.h"

// Game 1's progress flags in save order. Each becomes a Boolean field of NHouseMc1 under
// its own name; the save record and resetvaribl read this one list.
#define GAME1_PROGRESS_FLAGS(X)                                                                      \
    X(towel_taken) X(tap_on) X(towel_hitted) X(tap_off) X(wet_towel_taken) X(wet_towel_hitted)        \
    X(num_64829_seen) X(num_64829_used) X(opener_taken) X(opener_hitted) X(green_taken)                \
    X(green_hitted) X(length_seen) X(length_used) X(basin_click) X(sofa_click) X(step_click)           \
    X(weight_taken1) X(weight_taken2) X(weight_taken3) X(weight_taken4) X(weight_hitted4)              \
    X(weight_hitted3) X(weight_hitted2) X(weight_hitted1) X(bell_taken1) X(bell_taken2)                \
    X(bell_taken3) X(bell_taken4) X(cloth_click) X(num_alpha_seen) X(num_alpha_used)                   \
    X(leaves_click) X(bell_hitted1) X(bell_hitted2) X(bell_hitted3) X(bell_hitted4)                    \
    X(fishfood_taken) X(fishfood_hitted) X(round_colours_seen) X(round_colours_used) X(blue_taken)     \
    X(bell_angle_seen) X(bell_angle_used) X(knife_taken) X(knife_hitted) X(springs_num_seen)           \
    X(springs_num_used) X(rose_taken) X(flowers_count_seen) X(flowers_count_used) X(designs_seen)      \
    X(designs_used) X(red_taken) X(boat_taken) X(boat_click) X(board_click) X(paper_taken)             \
    X(paper_click) X(round_puzzle_seen) X(round_puzzle_used) X(peacockgreen_taken) X(plant_click)      \
    X(oval_puzzle_seen) X(oval_puzzle_used) X(shape_hitted1) X(shape_hitted2) X(shape_hitted3)         \
    X(shape_hitted4) X(all_shapes_hit)

namespace game1 {

class NHouseMc1 : public tpl::RoomGame {
public:
    NHouseMc1();

    TPL_FLAG_LIST(NHouseMc1, GAME1_PROGRESS_FLAGS)

    tpl::GameGlobals& globals() const override;
    MyVar1& myVar() const;

    // Removers called by the circular and the oval puzzle when solved.
    void boat_used_fun() { removeFromBar(12); }
    void paper_used_fun() { removeFromBar(13); }

protected:
    void viewExtras(const std::string& label) override;
    void closeupExtras(const std::string& label) override;
    bool hotspotTap(const tpl::HotspotRow& row) override;
    void panelOpening(int page) override;
};

}  // namespace game1
