// Game 2's document class: the room-game template with game 2's config (Game2Tables), its 87
// progress flags, the pick-ups lying in "main" (shoe_fun_1, kn_fun_1), the clue flags its
// close-ups set, the bar removers its locks and its dot path call, and StarVis, which shows
// the paper pieces placed so far on the assembled paper's bar icon.
#pragma once

#include <string>

#include "game2/MyVar2.h"
#include "template/document/FlagList.h"
#include "template/room/RoomGame.h"

// Game 2's progress flags in save order. Each becomes a Boolean field of NHouseMc2 under its
// own name; the save record and resetvaribl read this one list.
#define GAME2_PROGRESS_FLAGS(X)                                                                       \
    X(shoe_taken) X(shoe_stars_seen) X(shoe_stars_used) X(paper_taken) X(paper_click) X(symbols_seen)  \
    X(symbols_used) X(arrow_taken) X(arrow_hitted) X(colored_arrow_taken) X(colored_arrow_seen)         \
    X(colored_arrow_used) X(key_taken1) X(key_hitted1) X(clock_angle_seen) X(clock_angle_used)          \
    X(star_taken5) X(trash_click) X(paper_piece_taken1) X(calender_seen) X(calender_used)               \
    X(battery_taken1) X(num_74695_seen) X(num_74695_used) X(battery_taken2) X(knife_taken)              \
    X(knife_hitted1) X(ball_taken1) X(ball_taken2) X(ball_taken3) X(chair_clue_seen) X(chair_clue_used) \
    X(paper_piece_taken2) X(paper_piece_hitted1) X(paper_piece_hitted2) X(any_paperpiece_hit)           \
    X(all_paperpiece_hit) X(paper_clue_used) X(key_taken2) X(key_hitted2) X(lamp_click) X(star_taken4)  \
    X(stull_click) X(star_taken1) X(cap_click) X(key_taken3) X(wall_click) X(key_hitted3)               \
    X(ball_taken4) X(clock_num_seen) X(clock_num_used) X(mobile_taken) X(books_click) X(star_taken3)    \
    X(knife_hitted2) X(star_taken2) X(star_hitted1) X(star_hitted2) X(star_hitted3) X(star_hitted4)     \
    X(star_hitted5) X(all_stars_hit) X(ball_taken5) X(mobile_click) X(mobile_back_click)                \
    X(battery_hitted1) X(battery_hitted2) X(mobile_again_back) X(mobile_again_click) X(btns_click)      \
    X(alpha_welcome_seen) X(alpha_welcome_used) X(tool_taken) X(tool_hitted) X(tool_colors_seen)        \
    X(tool_colors_used) X(ball_taken6) X(ball_hitted1) X(ball_hitted2) X(ball_hitted3) X(ball_hitted4)  \
    X(ball_hitted5) X(ball_hitted6) X(all_balls_hit) X(puzzle_solved) X(key_taken4) X(key_hitted4)

namespace game2 {

class NHouseMc2 : public tpl::RoomGame {
public:
    NHouseMc2();

    TPL_FLAG_LIST(NHouseMc2, GAME2_PROGRESS_FLAGS)

    tpl::GameGlobals& globals() const override;

    // Items that leave the bar when the puzzle that needed them as a clue is solved, and the
    // knife after its second use.
    void shoe_used_fun() { removeFromBar(1); }
    void paper_used_fun() { removeFromBar(2); }
    void arrow_used_fun() { removeFromBar(4); }
    void knife_usedfun() { removeFromBar(6); }
    void paperclue_used_fun() { removeFromBar(10); }
    void mobile_used_fun() { removeFromBar(17); }
    // The pieces placed so far shown on the assembled paper's bar icon (md10/cc/b1, b2).
    void StarVis();

protected:
    void viewExtras(const std::string& label) override;
    void closeupExtras(const std::string& label) override;
};

}  // namespace game2
