#include "game3/Game3Tables.h"

#include "game3/Game3Content.h"
#include "game3/Game3Flags.h"
#include "game3/NHouseMc3.h"
#include "game3/Symbol59_164.h"

namespace game3 {

namespace {

using tpl::FrameKind;

// Close-up label -> the view its down arrow returns to.
const std::vector<std::pair<std::string, std::vector<std::string>>> kDownTargets = {
    {"main", {"f4", "f5", "f6", "f8", "f10", "f18", "f23"}},
    {"f1", {"f7", "f12", "f14", "f15", "f22", "f24"}},
    {"f2", {"f11", "f13", "f17", "f19"}},
    {"f3", {"f9", "f16", "f20", "f21", "f25"}},
};

// Hotspot, its view, the close-up it opens and the flags that retire it (all of them set).
const std::vector<tpl::HotspotRow> kHotspots = {
    {"m1", "main", "f8", {"balls_arranged"}, false},
    {"m2", "main", "f4", {"door_opened"}, false},
    {"m3", "main", "f10", {"blue_paper_taken"}, false},
    {"m4", "main", "f6", {"screw_taken"}, false},
    {"m5", "main", "f18", {"paper_taken1"}, false},
    {"m6", "main", "f23", {"rose_btn_taken1"}, false},
    {"m7", "f1", "f7", {"safeguard_taken"}, false},
    {"m8", "f1", "f14", {"brown_paper_taken"}, false},
    {"m9", "f1", "f12", {"sandle_paper_taken"}, false},
    {"m10", "f1", "f22", {"paper_roll", "key_taken"}, false},
    {"m11", "f1", "f24", {"soft_paper_taken"}, false},
    {"m12", "f1", "f15", {"round_paper_taken4"}, false},
    {"m13", "f2", "f11", {"yellow_paper_taken", "paper_taken2"}, false},
    {"m14", "f2", "f13", {"gold_paper_taken"}, false},
    {"m15", "f2", "f17", {"round_paper_taken2"}, false},
    {"m21", "f2", "f19", {"paper_taken5", "red_dots_used"}, false},
    {"m16", "f3", "f16", {"round_paper_taken3"}, false},
    {"m17", "f3", "f20", {"rose_paper_taken"}, false},
    {"m18", "f3", "f25", {"bag_taken"}, false},
    {"m19", "f3", "f9", {"puzzle_paper_taken"}, false},
    {"m20", "f3", "f21", {"rose_btn_taken2", "paper_taken4"}, false},
};

std::vector<std::string> numbered(const std::string& stem, int from, int to) {
    std::vector<std::string> out;
    for (int k = from; k <= to; ++k) out.push_back(stem + std::to_string(k));
    return out;
}

const std::vector<std::string> kItemNames = {
    "",
    "Screwdriver",      "Rose",          "Safeguard",   "Puzzle paper", "Soft paper",        "Paper 1",
    "Paper 2",          "Paper 3",       "Paper 4",     "Paper 5",      "Five-papers holder", "Round paper 1",
    "Round paper 2",    "Round paper 3", "Round paper 4", "Round-papers holder", "Gold paper", "Bag",
    "Yellow paper",     "Brown paper",   "Sandle paper", "Rose paper",  "Blue paper",        "Paper roll",
    "Key",              "Bomb",          "Cutter",      "Full round",
};

// Each item and the flag that records its taking (the holders: the latch of their hand-out).
const std::vector<tpl::ItemFlag> kItemFlags = {
    {1, "screw_taken"},          {kRose, "rose_btn_taken1"},     {kRose, "rose_btn_taken2"},
    {3, "safeguard_taken"},      {4, "puzzle_paper_taken"},      {5, "soft_paper_taken"},
    {6, "paper_taken1"},         {7, "paper_taken2"},            {8, "paper_taken3"},
    {9, "paper_taken4"},         {10, "paper_taken5"},           {kPapersHolder, "my_papers_hit"},
    {12, "round_paper_taken1"},  {13, "round_paper_taken2"},     {14, "round_paper_taken3"},
    {15, "round_paper_taken4"},  {kRoundHolder, "any_round_paper_hitted"}, {17, "gold_paper_taken"},
    {18, "bag_taken"},           {19, "yellow_paper_taken"},     {20, "brown_paper_taken"},
    {21, "sandle_paper_taken"},  {22, "rose_paper_taken"},       {23, "blue_paper_taken"},
    {24, "paper_roll"},          {25, "key_taken"},              {kBomb, "timebomb_taken"},
    {kCutter, "cutter_taken"},   {28, "full_round_taken"},
};

tpl::RoomConfig build() {
    tpl::RoomConfig c;
    c.gameName = "game3";
    c.total = kItemCount;
    c.frames = kFinalFrame;
    std::vector<tpl::FrameRow> views = {{4, "main", FrameKind::RoomView},
                                        {5, "f1", FrameKind::RoomView},
                                        {6, "f2", FrameKind::RoomView},
                                        {7, "f3", FrameKind::RoomView}};
    for (int n = 4; n <= 25; ++n) views.push_back({closeUpFrame(n), "f" + std::to_string(n), FrameKind::CloseUp});
    c.frameRows = tpl::documentFrames(std::move(views), kFinalFrame);

    // Moves go at once, without the input lock; every arrow press plays "Button". The first
    // view's set-up runs on every entry before the arrows (it acts once per run).
    c.moveWaitMs = 0;
    c.arrowSound = "Button";
    c.setupFirstOnEveryView = true;
    c.arrows = {{"Right_btn", "main", "f1", {{"door_opened", true}}, true},
                {"Right_btn", "f1", "f2", {}, true},
                {"Right_btn", "f2", "f3", {}, true},
                // The door's opening shows it; later visits of "f5" leave it hidden.
                {"Right_btn", "f5", "f1", {}, false},
                {"Left_btn", "f1", "main", {}, true},
                {"Left_btn", "f2", "f1", {}, true},
                {"Left_btn", "f3", "f2", {}, true}};
    for (const auto& [room, closeUps] : kDownTargets)
        for (const auto& from : closeUps) c.arrows.push_back({"Down_btn", from, room, {}, true});
    c.hotspots = kHotspots;

    c.loopSound = "gameSound";
    c.firstViewResetsScore = false;
    c.cleanupRunsFinReset = true;
    c.resetClearsSoundSwitches = true;
    c.layoutSetsAlpha = false;

    // Items: the roses are counted; the two holders go into the bar without a flight.
    c.countedItem = kRose;
    c.take.sound = "object";
    c.take.zoomScale = 1;
    c.take.flights = {{kPapersHolder, tpl::Flight::Instant}, {kRoundHolder, tpl::Flight::Instant}};
    c.iconClasses = {{kPapersHolder, "G3PapersIcon"}, {kRoundHolder, "G3RoundIcon"}};
    c.drag.flyBackSeconds = 0.3;
    c.drag.releaseOnStage = false;
    c.drag.watchUnlocksInput = false;
    c.drag.guardEndUnhooksRelease = true;

    // The bar: five pages of 390 with the strip placed at y 0, four slots a page.
    c.bar.step = 390;
    c.bar.first = 0;
    c.bar.pages = 5;

    // Bar presses that open a panel page (first matching row).
    const auto papers = numbered("paper_hitted", 1, 5);
    const auto roundPapers = numbered("round_paper_hitted", 1, 4);
    c.panelRoutes = {{{3}, 2, {1, 2}, {}},
                     {{4}, 3, {1, 3}, {}},
                     {{5}, 5, {1, 5}, {}},
                     {{6, 7, 8, 9, 10}, 4, {1}, papers},
                     {{kPapersHolder}, 4, {1, 4}, {}},
                     {{12, 13, 14, 15}, 6, {1}, roundPapers},
                     {{kRoundHolder}, 6, {1, 6}, {}}};
    for (int item = 17; item <= 24; ++item) c.panelRoutes.push_back({{item}, item - 10, {1, item - 10}, {}});
    c.panelRoutes.push_back({{kBomb}, kBombPage, {1, kBombPage}, {}});

    // The holders, handed out when their page closes with a paper placed (and at the first
    // view, for a save made with the page open). The five-papers holder is not handed out
    // once the roman board it serves is solved; the round-papers one not once the full round
    // was taken.
    c.handOuts = {
        {4, papers, {"roman_paper_solved"}, "my_papers_hit", kPapersHolder,
         [](tpl::RoomGame& g) { static_cast<NHouseMc3&>(g).StarVis(); }},
        {6, roundPapers, {"full_round_taken"}, "any_round_paper_hitted", kRoundHolder,
         [](tpl::RoomGame& g) { static_cast<NHouseMc3&>(g).StarVis1(); }},
    };
    c.drops = dropTable();

    // Save record after the header: TopCount, the 103 progress keys (my_papers_hit from the
    // globals), the two bomb dials, the five counters.
#define GAME3_FLAG_NAME(name) c.progressFlags.push_back(#name);
    GAME3_PROGRESS_FLAGS(GAME3_FLAG_NAME)
#undef GAME3_FLAG_NAME
    c.keysAfterHeader.push_back(tpl::SaveKey::number("TopCount").inGlobals());
    std::vector<std::string> before, after;
#define GAME3_BEFORE(name) before.push_back(#name);
#define GAME3_AFTER(name) after.push_back(#name);
    GAME3_FLAGS_BEFORE_LATCH(GAME3_BEFORE)
    GAME3_FLAGS_AFTER_LATCH(GAME3_AFTER)
#undef GAME3_BEFORE
#undef GAME3_AFTER
    for (auto& k : tpl::flagKeys(before)) c.keysAfterHeader.push_back(k);
    c.keysAfterHeader.push_back(tpl::SaveKey::flag("my_papers_hit").inGlobals());
    for (auto& k : tpl::flagKeys(after)) c.keysAfterHeader.push_back(k);
    for (const char* dial : {"cf", "cg"}) c.keysAfterHeader.push_back(Symbol59_164::dialKey(dial));
    for (auto& k : tpl::RoomGame::counterKeys()) c.keysAfterHeader.push_back(k);
    c.itemFlags = kItemFlags;
    return c;
}

}  // namespace

const tpl::RoomConfig& config() {
    static const tpl::RoomConfig c = build();
    return c;
}

const tpl::RoomClassNames& classNames() {
    static const tpl::RoomClassNames n{"ambulance_186", "BarStrip3", "ItemProxy3", "ItemPanel3"};
    return n;
}

const std::string& itemName(int item) {
    static const std::string none;
    if (item < 1 || item >= static_cast<int>(kItemNames.size())) return none;
    return kItemNames[static_cast<std::size_t>(item)];
}

}  // namespace game3
