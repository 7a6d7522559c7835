/*
 * Turns a table of rows into dial locks: from each row, one builder derives the description the
 * template's lock works by, and another the timeline it plays on. The table is built once and
 * serves both registration and lookups by hotspot number. Registration makes the dial class and
 * one close-up content per dial count, then gives each plain lock the content whose count equals
 * the length of its answers. Description and timeline both take their last frame from the row's
 * inputOn, so a change to that rule must be made in both.
 */
#include "game4/Game4Locks.h"
#include "game4/Game4Looks.h"

#include "game4/CloseUpContent.h"
#include "game4/Game4Actions.h"
#include "game4/Game4Hotspots.h"
#include "game4/Game4Tables.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"

namespace game4 {

namespace {

using tpl::atFrame;
using tpl::atLabel;

// Answers in the table below are face numbers and must stay within this count; the highest in use
// is 11, in the Dot row.
constexpr int kFaces = 12;
constexpr double kDialPitch = 84, kDialY = -10;

// Gives two neighbouring cups: cups(3) yields goldencup3 and goldencup4 with the markers
// goldencup3Num and goldencup4Num.
std::vector<LockReward> cups(int first) {
    return {{"goldencup" + std::to_string(first), "goldencup" + std::to_string(first) + "Num", kGoldencups},
            {"goldencup" + std::to_string(first + 1), "goldencup" + std::to_string(first + 1) + "Num", kGoldencups}};
}

std::vector<DialLockRow> build() {
    std::vector<LockReward> arrows;
    for (int k = 1; k <= 4; ++k) arrows.push_back({"arrow" + std::to_string(k), "arrow" + std::to_string(k) + "Num", kArrowsItem});
    std::vector<LockReward> colour = cups(1);
    colour.push_back({"wood2", "wood2Num", kWood2});
    // Designated initializers must follow the order in which DialLockRow declares its fields. A
    // row that leaves out inputOn keeps 14 and finishes on frame 15; Color sets 9 and finishes on
    // 10.
    return {
        {.hotspot = 4, .cls = "quor426_41", .stem = "Flower", .answers = {3, 2, 5, 4}, .retires = {"mv33Done"},
         .removes = 0,
         .rewards = {{"round1", "round1Num", kRounds}, {"round2", "round2Num", kRounds}}},
        {.hotspot = 3, .cls = "quor442_56", .stem = "Direction", .answers = {3, 2, 3, 3, 2, 3}, .retires = {"mv16Done"},
         .removes = 0, .rewards = {{"paper1", "paper1Num", kPaper1}}},
        {.hotspot = 1, .cls = "quor457_60", .stem = "Star", .answers = {9, 7, 7, 9}, .retires = {"mv11Done"},
         .removes = 0, .rewards = {{"laserpen", "laserpenNum", 3}}},
        {.hotspot = 12, .cls = "quor504_287", .stem = "Book", .answers = {4, 3, 1, 2}, .retires = {}, .removes = kBook,
         .rewards = {{"paper2", "paper2Num", kPaper2}}},
        {.hotspot = 21, .cls = "quor527_354", .stem = "Line", .answers = {8, 8, 8, 5}, .retires = {},
         .removes = kPaper3, .rewards = {{"toykey", "toykeyNum", kToyKey}}},
        {.hotspot = 24, .cls = "quor536_405", .stem = "Arrow", .answers = {10, 5, 8, 3}, .retires = {"mv14Done"},
         .removes = kArrowsItem, .rewards = cups(3)},
        {.hotspot = 25, .cls = "quor821_410", .stem = "Color", .answers = {4, 2, 3, 1}, .retires = {"mv19Done"},
         .removes = 0, .rewards = colour, .inputOn = 9},
        {.hotspot = 27, .cls = "quor544_492", .stem = "Soap", .answers = {7, 2, 9, 7, 6, 10}, .retires = {"mv18Done"},
         .removes = 0, .rewards = {{"icon3", "icon3Num", 25}, {"icon4", "icon4Num", 26}},
         .inputOn = 15},
        {.hotspot = 29, .cls = "quor545_508", .stem = "Dot", .answers = {11, 4, 2, 6}, .retires = {}, .removes = kWood2,
         .rewards = arrows},
        {.hotspot = 32, .cls = "quor549_532", .stem = "Apple", .answers = {10, 3, 1, 7, 1, 2, 1, 1},
         .retires = {"mv6Done"}, .removes = 0,
         .rewards = {{"key1", "key1Num", 17}, {"paper3", "paper3Num", kPaper3}}},
        {.hotspot = 34, .cls = "quor846_541", .stem = "Paper", .answers = {6, 10, 4, 2, 9}, .retires = {},
         .removes = kPaper1, .rewards = {{"cellotape", "cellotapeNum", kCellotape}}},
        {.hotspot = 31, .cls = "quor552_545", .stem = "ColorFlower", .answers = {2, 4, 3, 5, 1}, .retires = {"mv5Done"},
         .removes = 0, .rewards = {{"knife", "knifeNum", kKnife}}, .inputOn = 13},
    };
}

}  // namespace

const std::vector<DialLockRow>& dialLocks() {
    // Built on the first call and never changed afterwards, so the row pointers dialLock hands out
    // stay valid while the program runs.
    static const std::vector<DialLockRow> rows = build();
    return rows;
}

const DialLockRow* dialLock(int hotspot) {
    for (const auto& r : dialLocks())
        if (r.hotspot == hotspot) return &r;
    // Hotspots without a dial lock, such as 5, end here, so a caller has to allow for null.
    return nullptr;
}

std::shared_ptr<tpl::DialLockDesc> dialLockDesc(const DialLockRow& row) {
    auto s = std::make_shared<tpl::DialLockDesc>();
    s->answers = row.answers;
    // The clue flag is matched by spelling: stem "Line" waits for "LineClue", which a clue page of
    // the item panel sets. Renaming a stem here alone would leave its lock waiting for a flag that
    // clue never sets.
    s->gates = {row.stem + "Clue"};
    s->solvedFlag = row.stem + "Done";
    std::vector<tpl::GameAction> solve = {inputOff()};
    if (row.removes) solve.push_back(tpl::removesFromBar(row.removes));
    solve.push_back(sets(row.retires));
    s->onSolve = all(std::move(solve));
    s->onTurn = sounds("numtext");
    s->delayMs = 300;
    s->dialHolder = "MClip1";
    s->dialFrame = 2;
    s->openFrom = atLabel("a3");
    s->offFrame = 3;
    s->onFrame = row.inputOn;
    s->lastFrame = row.inputOn + 1;
    s->retestOnDialFrame = true;
    s->solvedRestoresLast = false;
    std::vector<std::string> markers;
    for (const auto& r : row.rewards) markers.push_back(r.marker);
    // One action is shared by all the rewards, so they can be taken in any order. For Flower it
    // watches round1Num and round2Num and sets mv4Done.
    const tpl::GameAction done = doneWhenAll(markers, "mv" + std::to_string(row.hotspot) + "Done");
    for (const auto& r : row.rewards) s->rewards.push_back({r.instance, r.marker, r.item, done});
    s->clip.frames[3].call = closeUpEnds();
    s->clip.frames[s->lastFrame].call = showsArrows();
    return s;
}

rt::Timeline dialLockTimeline(const DialLockRow& row, const std::string& content) {
    // The length must equal lastFrame in dialLockDesc, or the finished look and its call would
    // fall on different frames.
    rt::Timeline tl = hotspotTimeline(row.hotspot, row.inputOn + 1, content);
    std::vector<std::string> rewards;
    for (const auto& r : row.rewards) rewards.push_back(r.instance);
    placeRewards(tl, row.hotspot, rewards);
    return tl;
}

std::string dialContent(int dials) { return "Game4Dials" + std::to_string(dials); }

void placeDials(rt::Timeline& content, int dials, int from, int to) {
    for (int k = 1; k <= dials; ++k) {
        // Centres the row on x 0. Four dials stand at -126, -42, 42 and 126; dividing by 2 instead
        // of 2.0 would shift an even row 42 units to the right.
        rt::Placement d = rt::place(kDialClass, "d" + std::to_string(k), from, to, (k - 1 - (dials - 1) / 2.0) * kDialPitch, kDialY);
        d.control = true;
        content.placements.push_back(d);
    }
}

void registerDialLocks(rt::Registry& registry) {
    tpl::registerFaces(registry, kDialClass, kFaces, 64, 64, kFace);
    // These counts must cover every answer length in the table. A lock with seven answers would
    // ask for "Game4Dials7", which this loop does not register.
    for (int dials : {4, 5, 6, 8}) {
        rt::Timeline face = contentTimeline({rt::box(-370, -120, 740, 240, kContentFace),
                                             tpl::words(tpl::forwardDialWords(say(kDialClass)), -370, -114, 740, 44, 15)});
        placeDials(face, dials, 1, 1);
        registry.add<quor444_52>(dialContent(dials), face);
    }
    for (const auto& row : dialLocks()) {
        // Only the registration is skipped: the row stays in the table, so dialLock(27) still
        // finds it.
        if (row.cls == "quor544_492") continue;
        tpl::addMember<tpl::DialLock>(registry, row.cls, dialLockDesc(row),
                                      dialLockTimeline(row, dialContent(static_cast<int>(row.answers.size()))));
    }
}

}  // namespace game4
