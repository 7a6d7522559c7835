/*
 * Builds a family of dial locks from one table: each row gives a lock's answers, flags, items and
 * rewards. dialLockSpec turns a row into the lock's rules and dialLockTimeline into its frames,
 * and registerDialLocks joins the two under the row's class. Locks with the same number of dials
 * share one close-up face, so a new lock is mostly a new row.
 */
#include "game4/DialLocks.h"
#include "game4/Game4Looks.h"

#include "game4/Game4Actions.h"
#include "game4/Game4Hotspots.h"
#include "game4/Game4Tables.h"
#include "game4/CloseUpContent.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"

namespace game4 {

namespace {

using tpl::atFrame;
using tpl::atLabel;

constexpr int kFaces = 12;
constexpr double kDialPitch = 84, kDialY = -10;

// Two cups with consecutive numbers: cups(1) gives goldencup1 and goldencup2. They are the same
// item but have separate markers, so each can be taken once.
std::vector<LockReward> cups(int first) {
    return {{"goldencup" + std::to_string(first), "goldencup" + std::to_string(first) + "Num", kGoldencups, "Golden cup"},
            {"goldencup" + std::to_string(first + 1), "goldencup" + std::to_string(first + 1) + "Num", kGoldencups,
             "Golden cup"}};
}

std::vector<DialLockRow> build() {
    // Like the cups, the four arrows are one item with a marker each.
    std::vector<LockReward> arrows;
    for (int k = 1; k <= 4; ++k) arrows.push_back({"arrow" + std::to_string(k), "arrow" + std::to_string(k) + "Num", kArrowsItem, "Arrow"});
    std::vector<LockReward> colour = cups(1);
    colour.push_back({"wood2", "wood2Num", kWood2, "Wood 2"});
    // A row holds the hotspot number, class, flag stem, answers, flags to retire, item used up (0
    // for none) and rewards, and for some a last number, the frame on which input comes back. The
    // number of answers is the number of dials, and each answer must be a face from 1 to 12.
    return {
        {4, "quor426_41", "Flower", {3, 2, 5, 4}, {"mv33Done"}, 0,
         {{"round1", "round1Num", kRounds, "Round"}, {"round2", "round2Num", kRounds, "Round"}}},
        {3, "quor442_56", "Direction", {3, 2, 3, 3, 2, 3}, {"mv16Done"}, 0, {{"paper1", "paper1Num", kPaper1, "Paper 1"}}},
        {1, "quor457_60", "Star", {9, 7, 7, 9}, {"mv11Done"}, 0, {{"laserpen", "laserpenNum", 3, "Laser pen"}}},
        {12, "quor504_287", "Book", {4, 3, 1, 2}, {}, kBook, {{"paper2", "paper2Num", kPaper2, "Paper 2"}}},
        {21, "quor527_354", "Line", {8, 8, 8, 5}, {}, kPaper3, {{"toykey", "toykeyNum", kToyKey, "Toy key"}}},
        {24, "quor536_405", "Arrow", {10, 5, 8, 3}, {"mv14Done"}, kArrowsItem, cups(3)},
        {25, "quor821_410", "Color", {4, 2, 3, 1}, {"mv19Done"}, 0, colour, 9},
        {27, "quor544_492", "Soap", {7, 2, 9, 7, 6, 10}, {"mv18Done"}, 0,
         {{"icon3", "icon3Num", 25, "Icon 3"}, {"icon4", "icon4Num", 26, "Icon 4"}}, 15},
        {29, "quor545_508", "Dot", {11, 4, 2, 6}, {}, kWood2, arrows},
        {32, "quor549_532", "Apple", {10, 3, 1, 7, 1, 2, 1, 1}, {"mv6Done"}, 0,
         {{"key1", "key1Num", 17, "Key 1"}, {"paper3", "paper3Num", kPaper3, "Paper 3"}}},
        {34, "quor846_541", "Paper", {6, 10, 4, 2, 9}, {}, kPaper1, {{"cellotape", "cellotapeNum", kCellotape, "Cellotape"}}},
        {31, "quor552_545", "ColorFlower", {2, 4, 3, 5, 1}, {"mv5Done"}, 0, {{"knife", "knifeNum", kKnife, "Knife"}}, 13},
    };
}

}  // namespace

// The table is built at the first call and kept until the program ends, so pointers and references
// to its rows stay valid.
const std::vector<DialLockRow>& dialLocks() {
    static const std::vector<DialLockRow> rows = build();
    return rows;
}

// Gives null for a hotspot that has no dial lock, so callers must test the result.
const DialLockRow* dialLock(int hotspot) {
    for (const auto& r : dialLocks())
        if (r.hotspot == hotspot) return &r;
    return nullptr;
}

std::shared_ptr<tpl::DialLockSpec> dialLockSpec(const DialLockRow& row) {
    auto s = std::make_shared<tpl::DialLockSpec>();
    s->answers = row.answers;
    // Flag names come from the stem: Flower gives FlowerClue as the gate and FlowerDone as the
    // solved flag. Changing a stem therefore changes both.
    s->gates = {row.stem + "Clue"};
    s->solvedFlag = row.stem + "Done";
    // Solving turns input off first, then takes the used item from the bar if the row names one,
    // then sets the flags of the hotspots it retires.
    std::vector<tpl::FamilyAction> solve = {inputOff()};
    if (row.removes) solve.push_back(tpl::removesFromBar(row.removes));
    solve.push_back(sets(row.retires));
    s->onSolve = all(std::move(solve));
    s->onTurn = sounds("numtext");
    s->delayMs = 300;
    s->dialHolder = "MClip1";
    s->dialFrame = 2;
    s->openFrom = atLabel("a3");
    s->offFrame = 3;
    // The animation ends one frame after input returns: hotspot 25 has 9, so its last frame is 10,
    // and hotspot 27 has 15 and 16.
    s->onFrame = row.inputOn;
    s->lastFrame = row.inputOn + 1;
    s->retestOnDialFrame = true;
    s->solvedRestoresLast = false;
    std::vector<std::string> markers;
    for (const auto& r : row.rewards) markers.push_back(r.marker);
    // All rewards of a lock share this action: hotspot 4 sets mv4Done only when both round1Num and
    // round2Num are set.
    const tpl::FamilyAction done = doneWhenAll(markers, "mv" + std::to_string(row.hotspot) + "Done");
    for (const auto& r : row.rewards) s->rewards.push_back({r.instance, r.marker, r.item, done});
    s->clip.frames[3].call = closeUpEnds();
    s->clip.frames[s->lastFrame].call = showsArrows();
    return s;
}

// The length, inputOn + 1, has to equal lastFrame in dialLockSpec, or the call set for the last
// frame would not fall on the end of the timeline.
rt::Timeline dialLockTimeline(const DialLockRow& row, const std::string& content) {
    rt::Timeline tl = hotspotTimeline(row.hotspot, row.inputOn + 1, content);
    std::vector<std::pair<std::string, std::string>> rewards;
    for (const auto& r : row.rewards) rewards.emplace_back(r.instance, r.caption);
    placeRewards(tl, row.hotspot, rewards);
    return tl;
}

std::string dialContent(int dials) { return "Game4Dials" + std::to_string(dials); }

// Centres the row on x 0: four dials stand at -126, -42, 42 and 126. Dividing by 2.0 keeps the
// half step that an even number of dials needs.
void placeDials(rt::Timeline& content, int dials, int from, int to) {
    for (int k = 1; k <= dials; ++k) {
        rt::Placement d = rt::place(kDialClass, "d" + std::to_string(k), from, to, (k - 1 - (dials - 1) / 2.0) * kDialPitch, kDialY);
        d.control = true;
        content.placements.push_back(d);
    }
}

void registerDialLocks(rt::Registry& registry) {
    tpl::registerFaces(registry, kDialClass, kFaces, 64, 64, kFace);
    // These are the dial counts that occur in the table. A row with another number of answers, say
    // 7, needs its count added here, or its content class would not exist.
    for (int dials : {4, 5, 6, 8}) {
        rt::Timeline face = contentTimeline({rt::box(-370, -120, 740, 240, kContentFace),
                                             tpl::words(tpl::forwardDialWords(kDialReset), -370, -114, 740, 44, 15)});
        placeDials(face, dials, 1, 1);
        registry.add<quor444_52>(dialContent(dials), face);
    }
    for (const auto& row : dialLocks()) {
        // This row stays in the table, so dialLock(27) still finds it, but its class is not
        // registered by this loop.
        if (row.cls == "quor544_492") continue;
        tpl::addMember<tpl::DialLock>(registry, row.cls, dialLockSpec(row),
                                      dialLockTimeline(row, dialContent(static_cast<int>(row.answers.size()))));
    }
}

}  // namespace game4
