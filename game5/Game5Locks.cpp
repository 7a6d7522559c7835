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
#include "template/families/DialLock.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"

namespace game5 {

namespace {

using tpl::addMember;
using tpl::atFrame;
using tpl::GameAction;
using tpl::FamilyHost;

const char* const kDialClass = "G5Dial";  // ten faces: every answer of game 5 fits

// One lock as data; registerLocks() turns each row into a timeline and a lock description, which
// must agree on the frame numbers given here.
struct LockRow {
    std::string cls;
    int room, spot;
    std::vector<int> answers;
    std::vector<std::string> gates;
    std::string solved;
    GameAction onSolve;  // the input lock and the spots it retires
    // In these rows onFrame is either 0 or the frame just before rewardFrame. A row whose onSolve
    // includes inputOff() needs a nonzero onFrame, or nothing in its row names the frame that
    // gives input back.
    int offFrame, onFrame, rewardFrame;
    std::string rewardFlag;
    int item;
    bool waitsWithInputOn;  // its wait and opening leave input on: a close-up closed meanwhile stays shut
};

std::vector<LockRow> locks() {
    // Dial lock 2 retires the gold board only once the board's icon is taken: the board
    // holds one of the five icons the icon board needs.
    GameAction lock2 = [](FamilyHost& h) {
        // This covers the icon being taken before the lock is solved. In the other order the gold
        // board's own reward action finds puzzlesolved2 set and finishes that spot, so the two
        // conditions must be kept in step.
        if (NHouseMc5* g = NHouseMc5::of(h); g && g->myVar().icon5_taken) g->MarrSpliceFun3(1);
    };
    return {
        {.cls = "Symbol56_286", .room = 2, .spot = 2, .answers = {8, 7, 10, 3, 5}, .gates = {"open3"},
         .solved = "puzzlesolved1", .onSolve = retires(4, 1), .offFrame = 0, .onFrame = 0, .rewardFrame = 3,
         .rewardFlag = "piece6_taken", .item = 19, .waitsWithInputOn = true},
        {.cls = "Symbol134_330", .room = 2, .spot = 5, .answers = {2, 4, 1, 3}, .gates = {"gold4_hitted"},
         .solved = "puzzlesolved2", .onSolve = lock2, .offFrame = 3, .onFrame = 10, .rewardFrame = 11,
         .rewardFlag = "choco_taken", .item = 23, .waitsWithInputOn = true},
        {.cls = "Symbol71_366", .room = 3, .spot = 2, .answers = {3, 2, 4, 1, 5},
         .gates = {"cloth2_hitted"}, .solved = "puzzlesolved3", .onSolve = tpl::inTurn(inputOff(), retires(2, 3)),
         .offFrame = 0, .onFrame = 11, .rewardFrame = 12, .rewardFlag = "piece7_taken", .item = 13,
         .waitsWithInputOn = false},
        {.cls = "Symbol108_414", .room = 3, .spot = 3, .answers = {3, 4, 1, 5, 2},
         .gates = {"brush_hitted"}, .solved = "puzzlesolved4", .onSolve = tpl::inTurn(inputOff(), retires(1, 6)),
         .offFrame = 3, .onFrame = 22, .rewardFrame = 23, .rewardFlag = "icon1_taken", .item = 7,
         .waitsWithInputOn = false},
        {.cls = "Symbol95_95", .room = 1, .spot = 2, .answers = {6, 5, 2, 4}, .gates = {"butClue_saw"},
         .solved = "puzzlesolved5", .onSolve = inputOff(), .offFrame = 0, .onFrame = 13, .rewardFrame = 14,
         .rewardFlag = "gold1_taken", .item = 9, .waitsWithInputOn = false},
        {.cls = "Symbol82_396", .room = 3, .spot = 5, .answers = {2, 7, 5, 2, 7},
         .gates = {"open2", "MathClue_saw"}, .solved = "puzzlesolved6",
         .onSolve = tpl::inTurn(inputOff(), tpl::inTurn(retires(2, 1), retires(1, 7))), .offFrame = 0, .onFrame = 13,
         .rewardFrame = 14, .rewardFlag = "piece11_taken", .item = 28, .waitsWithInputOn = false},
    };
}

}  // namespace

// The state line and the dial faces are registered once, ahead of the loop, because the locks
// share them by class name.
void registerLocks(rt::Registry& registry) {
    registerStateLine(registry, "G5LockState", 2, {{"a2", 2}});
    tpl::registerFaces(registry, kDialClass, 10, 64, 64, kDialFill);
    for (const LockRow& l : locks()) {
        const rt::Point p = at(l.room, l.spot);
        // One frame past the reward holds the emptied look: a rewardFrame of 14 gives 15 frames.
        const int last = l.rewardFrame + 1;
        const int dials = static_cast<int>(l.answers.size());
        rt::Timeline tl = spotTimeline(last, p, "", withNumber(words()(l.cls, 2), dials));
        tl.labels = {{"a2", l.rewardFrame}};
        // With rewardFrame 3, as in Symbol56_286, frame 3 is the reward frame itself and gets its
        // look from the next statement.
        if (l.rewardFrame > 3) tl.frameLooks[3] = closeUpLook(words()(l.cls, 3));
        tl.frameLooks[l.rewardFrame] = closeUpLook(words()(l.cls, l.rewardFrame));
        emptiedLook(tl, last, p, words()(l.cls, last));
        tl.placements.push_back(stateLine("G5LockState", p));
        for (int k = 1; k <= dials; ++k) {
            // The dials leave the stage one frame before the reward shows; with rewardFrame 3 they
            // stand on frame 2 alone. The row is centred on kCX at a spacing of 84: four dials sit
            // at offsets -126, -42, 42 and 126, five at -168 to 168.
            rt::Placement d = rt::place(kDialClass, "d" + std::to_string(k), 2, std::max(2, l.rewardFrame - 1),
                                        kCX + (k - 1 - (dials - 1) / 2.0) * 84, kCY + 20);
            d.control = true;
            tl.placements.push_back(d);
        }
        tl.placements.push_back(reward("pt1", l.rewardFrame, l.rewardFrame, kCX, kCY, l.item));

        auto s = std::make_shared<tpl::DialLockDesc>();
        // Keyed to the reward flag, not the solved flag: a lock that is solved but still holds its
        // item must not come back emptied.
        s->clip.restores = {{{l.rewardFlag}, atFrame(last)}};
        // Frame 2 of the state line is the one labelled a2 at its registration above.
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
        // This is the reward frame, one less than the local `last`, which is the emptied frame.
        s->lastFrame = l.rewardFrame;
        // finishes() is tied to taking the item, while onSolve belongs to the solving, so a lock
        // can retire other spots before its own is finished.
        s->rewards = {{"pt1", l.rewardFlag, l.item, finishes(l.spot)}};
        s->retestOnDialFrame = true;
        s->wrap = true;
        s->solvedRestoresLast = false;
        // The 2 is the dial frame set above, so the two values have to change together.
        if (l.waitsWithInputOn) s->opensOnlyOn = 2;
        addMember<tpl::DialLock>(registry, l.cls, s, std::move(tl));
    }
}

}  // namespace game5
