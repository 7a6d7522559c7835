// Game 5's dial locks, members of the template's dial lock family: each spot's room look with
// its state line, its close-up with the dials, and what solving it hands out or retires.
#include <memory>
#include <string>
#include <vector>

#include "game5/Game5Content.h"
#include "game5/Game5Looks.h"
#include "game5/Game5SpotParts.h"
#include "game5/Game5Tables.h"
#include "game5/NHouseMc5.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/DialLock.h"

namespace game5 {

namespace {

using tpl::addMember;
using tpl::atFrame;
using tpl::FamilyAction;
using tpl::FamilyHost;

const char* const kDialClass = "G5Dial";  // ten faces: every answer of game 5 fits

struct LockRow {
    std::string cls;
    int room, spot, number;
    std::vector<int> answers;
    std::vector<std::string> gates;
    std::string solved;
    FamilyAction onSolve;  // the input lock and the spots it retires
    int offFrame, onFrame, rewardFrame;
    std::string rewardFlag;
    int item;
    bool waitsWithInputOn;  // its wait and opening leave input on: a close-up closed meanwhile stays shut
};

std::vector<LockRow> locks() {
    // Dial lock 2 retires the gold board only once the board's icon is taken: the board
    // holds one of the five icons the icon board needs.
    FamilyAction lock2 = [](FamilyHost& h) {
        if (NHouseMc5* g = NHouseMc5::of(h); g && g->myVar().icon5_taken) g->MarrSpliceFun3(1);
    };
    return {
        {"Symbol56_286", 2, 2, 1, {8, 7, 10, 3, 5}, {"open3"}, "puzzlesolved1", retires(4, 1), 0, 0, 3, "piece6_taken", 19,
         true},
        {"Symbol134_330", 2, 5, 2, {2, 4, 1, 3}, {"gold4_hitted"}, "puzzlesolved2", lock2, 3, 10, 11, "choco_taken", 23, true},
        {"Symbol71_366", 3, 2, 3, {3, 2, 4, 1, 5}, {"cloth2_hitted"}, "puzzlesolved3", both(inputOff(), retires(2, 3)), 0, 11,
         12, "piece7_taken", 13, false},
        {"Symbol108_414", 3, 3, 4, {3, 4, 1, 5, 2}, {"brush_hitted"}, "puzzlesolved4", both(inputOff(), retires(1, 6)), 3, 22,
         23, "icon1_taken", 7, false},
        {"Symbol95_95", 1, 2, 5, {6, 5, 2, 4}, {"butClue_saw"}, "puzzlesolved5", inputOff(), 0, 13, 14, "gold1_taken", 9, false},
        {"Symbol82_396", 3, 5, 6, {2, 7, 5, 2, 7}, {"open2", "MathClue_saw"}, "puzzlesolved6",
         both(inputOff(), both(retires(2, 1), retires(1, 7))), 0, 13, 14, "piece11_taken", 28, false},
    };
}

}  // namespace

void registerLocks(rt::Registry& registry) {
    registerStateLine(registry, "G5LockState", {"locked", "open"}, {{"a2", 2}});
    tpl::registerFaces(registry, kDialClass, 10, 64, 64, kDialFill);
    for (const LockRow& l : locks()) {
        const rt::Point p = at(l.room, l.spot);
        const int last = l.rewardFrame + 1;
        const std::string name = "Lock " + std::to_string(l.number);
        const int dials = static_cast<int>(l.answers.size());
        rt::Timeline tl = spotTimeline(last, p, "", name + " (" + std::to_string(dials) + " dials): tap a dial to turn it");
        tl.labels = {{"a2", l.rewardFrame}};
        if (l.rewardFrame > 3) tl.frameLooks[3] = closeUpLook(name + ": opening...");
        tl.frameLooks[l.rewardFrame] = closeUpLook(name + ": open");
        emptiedLook(tl, last, p, "open, empty");
        tl.placements.push_back(stateLine("G5LockState", p));
        for (int k = 1; k <= dials; ++k) {
            rt::Placement d = rt::place(kDialClass, "d" + std::to_string(k), 2, std::max(2, l.rewardFrame - 1),
                                        kCX + (k - 1 - (dials - 1) / 2.0) * 84, kCY + 20);
            d.control = true;
            tl.placements.push_back(d);
        }
        tl.placements.push_back(reward("pt1", l.rewardFrame, l.rewardFrame, kCX, kCY, l.item));

        auto s = std::make_shared<tpl::DialLockSpec>();
        s->clip.restores = {{{l.rewardFlag}, atFrame(last)}};
        s->clip.frames[1].children = {{"g1", {l.solved}, false, false, 2}};
        s->clip.frames[last].stop = true;
        s->answers = l.answers;
        s->gates = l.gates;
        s->solvedFlag = l.solved;
        s->onSolve = l.onSolve;
        s->delayMs = 200;
        s->dialFrame = 2;
        s->openFrom = atFrame(3);
        s->offFrame = l.offFrame;
        s->onFrame = l.onFrame;
        s->lastFrame = l.rewardFrame;
        s->rewards = {{"pt1", l.rewardFlag, l.item, finishes(l.spot)}};
        s->retestOnDialFrame = true;
        s->wrap = true;
        s->solvedRestoresLast = false;
        if (l.waitsWithInputOn) s->opensOnlyOn = 2;
        addMember<tpl::DialLock>(registry, l.cls, s, std::move(tl));
    }
}

}  // namespace game5
