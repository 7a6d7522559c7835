// Game 4's twelve dial locks, members of the template's dial-lock family: hotspots whose
// close-up content (MClip1) holds a row of dials d1..dN, each advanced one face per tap with
// the sound "numtext". Every dial on its answer once the lock's clue has been seen solves the
// lock: input off, the clue's source retired (its clue hotspot done, or the clue item off
// the bar), the dials unhooked, and 300 ms later the finishing animation from "a3" (the
// close-up ends there), input back on at frame E, and the finished look "a4" (frame E + 1)
// with the rewards; the last reward taken makes the hotspot done.
//
//  lock         hotspot  dials  answer                clue            also on solving
//  Flower       mv4      4      3 2 5 4               FlowerClue      mv33Done
//  Direction    mv3      6      3 2 3 3 2 3           DirectionClue   mv16Done
//  Star         mv1      4      9 7 7 9               StarClue        mv11Done
//  Book         mv12     4      4 3 1 2               BookClue        the book leaves the bar
//  Line         mv21     4      8 8 8 5               LineClue        paper 3 leaves
//  Arrow        mv24     4      10 5 8 3              ArrowClue       the arrows leave; mv14Done
//  Color        mv25     4      4 2 3 1               ColorClue       mv19Done
//  Soap box     mv27     6      7 2 9 7 6 10          SoapClue        mv18Done (gate: quor544_492)
//  Dot          mv29     4      11 4 2 6              DotClue         wood 2 leaves
//  Apple        mv32     8      10 3 1 7 1 2 1 1      AppleClue       mv6Done
//  Paper        mv34     5      6 10 4 2 9            PaperClue       paper 1 leaves
//  ColorFlower  mv31     5      2 4 3 5 1             ColorFlowerClue mv5Done
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/registry.h"
#include "runtime/timeline.h"
#include "template/families/DialLock.h"

namespace game4 {

// A reward of a lock; it says the words of its instance (Game4Looks).
struct LockReward {
    std::string instance;  // "round1"
    std::string marker;    // "round1Num"
    int item = 0;
};

struct DialLockRow {
    int hotspot = 0;
    std::string cls;
    std::string stem;                     // "Flower": FlowerClue, FlowerDone
    std::vector<int> answers;
    std::vector<std::string> retires;     // hotspot done flags set on solving
    int removes = 0;                      // the clue item leaving the bar on solving (0 none)
    std::vector<LockReward> rewards;
    int inputOn = 14;                     // E; the finished look is E + 1
};

const std::vector<DialLockRow>& dialLocks();
const DialLockRow* dialLock(int hotspot);
// The lock's family desc and its hotspot timeline (content class `content` as MClip1).
std::shared_ptr<tpl::DialLockDesc> dialLockDesc(const DialLockRow& row);
rt::Timeline dialLockTimeline(const DialLockRow& row, const std::string& content);
// The dials' class, and a content holding N of them (with the close-up's Down_btn). Closing a
// close-up and opening it again makes its content afresh, every dial on face 1, as the
// content's words tell.
inline constexpr const char* kDialClass = "Game4Dial";
std::string dialContent(int dials);
// The dial row of a content: placed on frames from..to.
void placeDials(rt::Timeline& content, int dials, int from, int to);

// Registers the dials, the contents and the eleven plain locks (the soap box is its own
// class, quor544_492).
void registerDialLocks(rt::Registry& registry);

}  // namespace game4
