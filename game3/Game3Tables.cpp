#include "game3/Game3Tables.h"

#include "game3/BombPage.h"
#include "game3/Game3Content.h"
#include "game3/Game3Flags.h"
#include "game3/NHouseMc3.h"

namespace game3 {

namespace {

// What each view and close-up shows, in the player's words (the title written on the frame;
// a hotspot says what it opens the same way).
const std::map<std::string, std::string> kTitles = {
    {"main", "Room 1: the door wall"}, {"f1", "Room 2"},          {"f2", "Room 3"},
    {"f3", "Room 4"},                  {"f4", "Net over the door"}, {"f5", "The door"},
    {"f6", "Screw lock"},              {"f7", "Sliding blocks"},  {"f8", "Roman button board"},
    {"f9", "Balls lock"},              {"f10", "Drum lock"},      {"f11", "Dots lock"},
    {"f12", "Faces lock"},             {"f13", "Letters lock"},   {"f14", "Arrows lock"},
    {"f15", "Colours lock"},           {"f16", "Cap"},            {"f17", "Lined door"},
    {"f18", "Wood box"},               {"f19", "Number box"},     {"f20", "Red boxes lock"},
    {"f21", "Key box"},                {"f22", "Tile swap"},      {"f23", "Basket"},
    {"f24", "Screw box"},              {"f25", "Box"},
};

std::string title(const std::string& label) {
    auto it = kTitles.find(label);
    return it == kTitles.end() ? std::string() : it->second;
}

// A hotspot: its view, the close-up it opens, the flags that retire it (all of them set) and
// its place in the view's row of hotspots. Places 0..4 lie inside the open item panel's card
// (x 232..792), which covers them whole; place 5 lies right of it, so nothing live straddles
// the card's edges.
tpl::HotspotRow hotspot(std::string name, std::string view, std::string opens, std::vector<std::string> inert, int place) {
    static constexpr double kPlaces[] = {284, 398, 512, 626, 740, 880};
    tpl::HotspotRow r;
    r.name = std::move(name);
    r.view = std::move(view);
    r.caption = title(opens);
    r.opens = std::move(opens);
    r.inertWhenAll = std::move(inert);
    r.area = rt::Rect{kPlaces[place] - 50, 120, 100, 80};
    return r;
}

const std::vector<tpl::HotspotRow> kHotspots = {
    hotspot("m1", "main", "f8", {"balls_arranged"}, 0),
    hotspot("m2", "main", "f4", {"door_opened"}, 1),
    hotspot("m3", "main", "f10", {"blue_paper_taken"}, 2),
    hotspot("m4", "main", "f6", {"screw_taken"}, 3),
    hotspot("m5", "main", "f18", {"paper_taken1"}, 4),
    hotspot("m6", "main", "f23", {"rose_btn_taken1"}, 5),
    hotspot("m7", "f1", "f7", {"safeguard_taken"}, 0),
    hotspot("m8", "f1", "f14", {"brown_paper_taken"}, 1),
    hotspot("m9", "f1", "f12", {"sandle_paper_taken"}, 2),
    hotspot("m10", "f1", "f22", {"paper_roll", "key_taken"}, 3),
    hotspot("m11", "f1", "f24", {"soft_paper_taken"}, 4),
    hotspot("m12", "f1", "f15", {"round_paper_taken4"}, 5),
    hotspot("m13", "f2", "f11", {"yellow_paper_taken", "paper_taken2"}, 0),
    hotspot("m14", "f2", "f13", {"gold_paper_taken"}, 1),
    hotspot("m15", "f2", "f17", {"round_paper_taken2"}, 2),
    hotspot("m21", "f2", "f19", {"paper_taken5", "red_dots_used"}, 3),
    hotspot("m16", "f3", "f16", {"round_paper_taken3"}, 0),
    hotspot("m17", "f3", "f20", {"rose_paper_taken"}, 1),
    hotspot("m18", "f3", "f25", {"bag_taken"}, 2),
    hotspot("m19", "f3", "f9", {"puzzle_paper_taken"}, 3),
    hotspot("m20", "f3", "f21", {"rose_btn_taken2", "paper_taken4"}, 4),
};

std::vector<std::string> numbered(const std::string& stem, int from, int to) {
    std::vector<std::string> out;
    for (int k = from; k <= to; ++k) out.push_back(stem + std::to_string(k));
    return out;
}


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
    std::vector<tpl::FrameRow> views = tpl::roomViewFrames({"main", "f1", "f2", "f3"}, 22);
    for (auto& v : views) v.title = title(v.label);
    c.frameRows = tpl::documentFrames(std::move(views), kFinalFrame);

    // Words for the player: the game's name, how to play (items are dragged), the items.
    c.title = "Escape Game 3";
    c.itemUse = tpl::ItemUse::Drag;
    c.itemNames = {{1, "Screwdriver"},    {2, "Rose"},          {3, "Safeguard"},     {4, "Puzzle paper"},
                   {5, "Soft paper"},     {6, "Paper 1"},       {7, "Paper 2"},       {8, "Paper 3"},
                   {9, "Paper 4"},        {10, "Paper 5"},      {11, "Papers holder"}, {12, "Round paper 1"},
                   {13, "Round paper 2"}, {14, "Round paper 3"}, {15, "Round paper 4"}, {16, "Round holder"},
                   {17, "Gold paper"},    {18, "Bag"},          {19, "Yellow paper"}, {20, "Brown paper"},
                   {21, "Sandle paper"},  {22, "Rose paper"},   {23, "Blue paper"},   {24, "Paper roll"},
                   {25, "Key"},           {26, "Bomb"},         {27, "Cutter"},       {28, "Full round"}};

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
    // Each close-up's down arrow returns to the view of the hotspot that opens it; the door's
    // close-up "f5", which no hotspot opens, returns to "main".
    c.hotspots = kHotspots;
    for (auto& back : tpl::backArrows(c.hotspots)) c.arrows.push_back(std::move(back));
    c.arrows.push_back({"Down_btn", "f5", "main", {}, true});
    c.miniatures = miniatures();

    c.loopSound = "gameSound";
    c.firstViewResetsScore = false;
    c.cleanupRunsFinReset = true;
    c.resetClearsSoundSwitches = true;
    c.layoutSetsAlpha = false;

    // Items: the roses are counted; the two holders go into the bar without a flight.
    c.counted = {{kRose, "IconCount1"}};
    c.take.sound = "object";
    c.take.zoomScale = 1;
    c.take.flights = {{kPapersHolder, tpl::Flight::Instant}, {kRoundHolder, tpl::Flight::Instant}};
    c.iconClasses = {{kPapersHolder, "G3PapersIcon"}, {kRoundHolder, "G3RoundIcon"}};
    c.drag.flyBackMs = 300;
    c.drag.releaseOnStage = false;
    c.drag.watchUnlocksInput = false;
    c.drag.guardEndUnhooksRelease = true;

    // The bar: five pages of 390 with the strip placed at y 0, four slots a page, across the
    // bar's middle.
    c.bar.step = 390;
    c.bar.first = 0;
    c.bar.pages = 5;
    c.bar.slotAcross = 50;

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
    for (auto& f : TPL_FLAG_NAMES(GAME3_PROGRESS_FLAGS)) c.progressFlags.push_back(f);
    c.keysAfterHeader.push_back(tpl::SaveKey::number("TopCount").inGlobals());
    for (auto& k : tpl::flagKeys(TPL_FLAG_NAMES(GAME3_FLAGS_BEFORE_LATCH))) c.keysAfterHeader.push_back(k);
    c.keysAfterHeader.push_back(tpl::SaveKey::flag("my_papers_hit").inGlobals());
    for (auto& k : tpl::flagKeys(TPL_FLAG_NAMES(GAME3_FLAGS_AFTER_LATCH))) c.keysAfterHeader.push_back(k);
    for (const char* dial : {"cf", "cg"}) c.keysAfterHeader.push_back(Symbol59_164::dialKey(dial));
    for (auto& k : tpl::RoomGame::counterKeys()) c.keysAfterHeader.push_back(k);
    c.itemFlags = kItemFlags;
    // The items the clue close-ups, the panel pages and the takes that replace them use up;
    // the drop table says how the others go.
    c.itemLastUses = {{3, {"timebomb_taken"}},      {4, {"puzzle_solved"}},       {5, {"dots_count_used"}},
                      {11, {"roman_paper_solved"}}, {17, {"men_faces_used"}},     {18, {"paper_taken3"}},
                      {19, {"arrows_clue_used"}},   {20, {"alpha_first_used"}},   {21, {"red_dots_used"}},
                      {22, {"color_nums_used"}},    {23, {"colours_byvrg_used"}}, {24, {"num_58396_used"}}};
    // The bomb's wire cut.
    c.wonFlags = {"cutter_hitted"};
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

std::string itemName(int item) { return config().itemName(item); }

}  // namespace game3
