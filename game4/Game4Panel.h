// The item panel's registration: the panel (quor370_97) with its nine pages, the holders and
// items of its four item puzzles, its five clue pages and its locks.
//
//  page  viewed item      content
//  2     paper 2 (9)      holder quor742_101 with the paper quor659_102; lock1: the fingerprint (11)
//  3     cellotape (8)    the cellotape quor743_108 and its door; lock2: the tape piece (10)
//  4     paper 3 (21)     clue page quor663_113 (LineClue)
//  5     toy (24)         holder quor744_114 with the toy quor665_115; lock4: symbols 3 and 4 (29, 30)
//  6     wood 1 (2)       clue page quor666_120 (WoodClue)
//  7     book (7)         clue page quor745_121 (BookClue)
//  8     ball (5)         holder quor746_122 with the ball quor897_123; lock3: symbol 1 (22)
//  9     wood 2 (13)      clue page quor747_128 (DotClue)
//  10    paper 1 (6)      clue page quor748_129 (PaperClue)
#pragma once

#include "runtime/registry.h"

namespace game4 {

inline constexpr const char* kPanelClass = "quor370_97";

void registerPanel(rt::Registry& registry);

}  // namespace game4
