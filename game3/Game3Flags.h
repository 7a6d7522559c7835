// Game 3's progress flags in save order. The five-papers holder's latch `my_papers_hit`
// stands between the two runs and lives in MyVar3; every other flag is a Boolean field of
// NHouseMc3 under its own name, so the save record, resetvaribl, the families and the
// runner reach them all by name.
#pragma once

// Each entry hands one bare name to the macro passed as X, so the same list can yield a
// declaration (X declaring a bool) or a string (X using #name). Other code spells these names as
// strings, some built at run time: the drop table joins "paper_hitted" with 1 to 5 and
// "net_hitted" with 1 to 4. A rename here must be matched there by hand, as the compiler can't
// check those strings.
#define GAME3_FLAGS_BEFORE_LATCH(X)                                                                   \
    X(screw_line_seen) X(screw_line_used) X(screw_taken) X(net_hitted1) X(net_hitted2) X(net_hitted3) \
    X(net_hitted4) X(all_net_removed) X(door_opened) X(screw_hitted) X(soft_paper_taken)                \
    X(soft_paper_clicked) X(dots_count_seen) X(dots_count_used) X(cap_clicked) X(round_paper_taken3)     \
    X(lined_door_clicked) X(round_paper_taken2) X(sock_clicked) X(round_paper_taken1)                   \
    X(wood_box_clicked) X(paper_taken1) X(num_box_clicked) X(paper_taken5) X(box_clicked) X(bag_taken) \
    X(bag_clicked) X(paper_taken3) X(basket_clicked) X(rose_btn_taken1) X(paper_hitted1)                \
    X(paper_hitted2) X(paper_hitted3) X(paper_hitted4) X(paper_hitted5) X(all_papers_hitted)

// List position is not the order of play: all_roses_hitted stands before rose_hitted1 and
// rose_hitted2, yet rosePlaced sets it only once both are true. Every line but the last needs its
// closing backslash, or the list ends early.
#define GAME3_FLAGS_AFTER_LATCH(X)                                                                        \
    X(triangle_puzzle_solved) X(paper_roll) X(paper_roll_clicked) X(num_58396_seen) X(drum_clicked)        \
    X(num_58396_used) X(blue_paper_taken) X(blue_paper_clicked) X(colours_byvrg_seen)                      \
    X(colors_door_clicked) X(colours_byvrg_used) X(round_paper_taken4) X(round_paper_hitted1)              \
    X(round_paper_hitted2) X(round_paper_hitted3) X(round_paper_hitted4) X(all_round_papers_hitted)       \
    X(any_round_paper_hitted) X(full_round_taken) X(full_round_hitted) X(arrow_clicked) X(key_taken)      \
    X(key_hitted) X(paper_taken4) X(rose_btn_taken2) X(all_roses_hitted) X(rose_hitted1) X(rose_hitted2) \
    X(paper_taken2) X(yellow_paper_taken) X(yellow_paper_clicked) X(arrows_clue_seen) X(arrows_clue_used) \
    X(brown_paper_taken) X(brown_paper_clicked) X(alpha_first_seen) X(alpha_door_clicked)                 \
    X(alpha_first_used) X(gold_paper_taken) X(gold_paper_clicked) X(men_faces_seen)                       \
    X(mens_faces_clicked) X(men_faces_used) X(sandle_paper_taken) X(sandle_paper_clicked) X(red_dots_seen) \
    X(red_boxes_clicked) X(red_dots_used) X(numbers_seen) X(rose_paper_taken) X(rose_paper_clicked)       \
    X(color_nums_seen) X(color_nums_used) X(roman_paper_solved) X(balls_arranged) X(puzzle_paper_taken)   \
    X(puzzle_paper_clicked) X(puzzle_clue_seen) X(puzzle_solved) X(safeguard_taken) X(safeguard_clicked)  \
    X(timebomb_taken) X(bomb_arrow_clicked) X(text_seen) X(cutter_taken) X(cutter_hitted)

// The latch is absent from this joined list, so code that needs the full save order has to expand
// the two runs itself with the latch between them. Nothing separates the entries, so X must supply
// its own semicolon or comma.
#define GAME3_PROGRESS_FLAGS(X) GAME3_FLAGS_BEFORE_LATCH(X) GAME3_FLAGS_AFTER_LATCH(X)
