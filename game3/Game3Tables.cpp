#include "game3/Game3Tables.h"

#include "game3/BombPage.h"
#include "game3/Game3Content.h"
#include "game3/Game3Flags.h"
#include "game3/NHouseMc3.h"
#include "template/room/LockRow.h"

namespace game3 {

namespace {

// What the room views and the door, which no hotspot opens, show in the player's words (the
// title written on the frame); the close-ups the hotspots open are titled by their lock rows.
const std::map<std::string, std::string> kTitles = {
    {"main", "Room 1: the door wall"}, {"f1", "Room 2"}, {"f2", "Room 3"}, {"f3", "Room 4"}, {"f5", "The door"},
};

// Where a hotspot stands: its place in the view's row of hotspots. Places 0..4 lie inside the
// open item panel's card (x 232..792), which covers them whole; place 5 lies right of it, so
// nothing live straddles the card's edges.
rt::Rect place(int n) {
    static constexpr double kPlaces[] = {284, 398, 512, 626, 740, 880};
    return {kPlaces[n] - 50, 120, 100, 80};
}

// The state twins stand at their hotspot's x: the small ones in a row just under the
// hotspots, the net's door and the two twins that offer rewards (larger, so their pick-ups
// can be tapped) in a row of their own lower down.
constexpr double kTwinRow = 262, kLowRow = 420;
tpl::RoomTwin twin(const char* name, double scale, double y = kTwinRow) { return {.name = name, .scale = scale, .y = y}; }

// The locks and whatever else a hotspot opens: each hotspot at its place on its view, the
// close-up it opens and its title, the flags that retire it (all of them set), and the state
// twins under it (the door's twin under the net's, whose close-up leads to it).
std::vector<tpl::LockRow> lockTable() {
    return {
        {.hotspot = "m1", .view = "main", .closeUp = "f8", .title = "Roman button board",
         .inertWhenAll = {"balls_arranged"}, .area = place(0), .twins = {twin("eresrfsfdsf_64", 0.16)}},
        {.hotspot = "m2", .view = "main", .closeUp = "f4", .title = "Net over the door", .inertWhenAll = {"door_opened"},
         .area = place(1), .twins = {twin("Symbol8_99", 0.2), twin("Symbol10_96", 0.25, kLowRow)}},
        {.hotspot = "m3", .view = "main", .closeUp = "f10", .title = "Drum lock", .inertWhenAll = {"blue_paper_taken"},
         .area = place(2), .twins = {twin("sfsdfsfg_54", 0.22)}},
        {.hotspot = "m4", .view = "main", .closeUp = "f6", .title = "Screw lock", .inertWhenAll = {"screw_taken"},
         .area = place(3), .twins = {twin("eresrfsdfdf_88", 0.25)}},
        {.hotspot = "m5", .view = "main", .closeUp = "f18", .title = "Wood box", .inertWhenAll = {"paper_taken1"},
         .area = place(4), .twins = {twin("tgtfhfghg_49", 0.27)}},
        {.hotspot = "m6", .view = "main", .closeUp = "f23", .title = "Basket", .inertWhenAll = {"rose_btn_taken1"},
         .area = place(5), .twins = {twin("qwewqwd_52", 0.27)}},
        {.hotspot = "m7", .view = "f1", .closeUp = "f7", .title = "Sliding blocks", .inertWhenAll = {"safeguard_taken"},
         .area = place(0), .twins = {twin("Symbol7copy5_280", 0.3, kLowRow)}},
        {.hotspot = "m8", .view = "f1", .closeUp = "f14", .title = "Arrows lock", .inertWhenAll = {"brown_paper_taken"},
         .area = place(1), .twins = {twin("wqeaasr_283", 0.22)}},
        {.hotspot = "m9", .view = "f1", .closeUp = "f12", .title = "Faces lock", .inertWhenAll = {"sandle_paper_taken"},
         .area = place(2), .twins = {twin("dadasd_293", 0.22)}},
        {.hotspot = "m10", .view = "f1", .closeUp = "f22", .title = "Tile swap",
         .inertWhenAll = {"paper_roll", "key_taken"}, .area = place(3), .twins = {twin("eeertgrdtgdf_300", 0.33, kLowRow)}},
        {.hotspot = "m11", .view = "f1", .closeUp = "f24", .title = "Screw box", .inertWhenAll = {"soft_paper_taken"},
         .area = place(4), .twins = {twin("esadsfs_291", 0.27)}},
        {.hotspot = "m12", .view = "f1", .closeUp = "f15", .title = "Colours lock",
         .inertWhenAll = {"round_paper_taken4"}, .area = place(5), .twins = {twin("fghfghfgh_271", 0.22)}},
        {.hotspot = "m13", .view = "f2", .closeUp = "f11", .title = "Dots lock",
         .inertWhenAll = {"yellow_paper_taken", "paper_taken2"}, .area = place(0), .twins = {twin("afdsfdff_315", 0.25)}},
        {.hotspot = "m14", .view = "f2", .closeUp = "f13", .title = "Letters lock", .inertWhenAll = {"gold_paper_taken"},
         .area = place(1), .twins = {twin("gfgh_307", 0.22)}},
        {.hotspot = "m15", .view = "f2", .closeUp = "f17", .title = "Lined door", .inertWhenAll = {"round_paper_taken2"},
         .area = place(2), .twins = {twin("gfhfhfg_331", 0.27)}},
        {.hotspot = "m21", .view = "f2", .closeUp = "f19", .title = "Number box",
         .inertWhenAll = {"paper_taken5", "red_dots_used"}, .area = place(3)},
        {.hotspot = "m16", .view = "f3", .closeUp = "f16", .title = "Cap", .inertWhenAll = {"round_paper_taken3"},
         .area = place(0), .twins = {twin("sdszfdfg_338", 0.27)}},
        {.hotspot = "m17", .view = "f3", .closeUp = "f20", .title = "Red boxes lock", .inertWhenAll = {"rose_paper_taken"},
         .area = place(1), .twins = {twin("dfdxgfghfh_348", 0.22)}},
        {.hotspot = "m18", .view = "f3", .closeUp = "f25", .title = "Box", .inertWhenAll = {"bag_taken"}, .area = place(2),
         .twins = {twin("zfdfdfgg_359", 0.27)}},
        {.hotspot = "m19", .view = "f3", .closeUp = "f9", .title = "Balls lock", .inertWhenAll = {"puzzle_paper_taken"},
         .area = place(3), .twins = {twin("dgdfgfg_340", 0.22)}},
        {.hotspot = "m20", .view = "f3", .closeUp = "f21", .title = "Key box",
         .inertWhenAll = {"rose_btn_taken2", "paper_taken4"}, .area = place(4), .twins = {twin("esfrsfg_335", 0.27)}},
    };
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
    for (auto& v : views)
        if (auto it = kTitles.find(v.label); it != kTitles.end()) v.title = it->second;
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
    // The locks give the hotspots, the close-ups' titles, the twins and each close-up's down
    // arrow back to the view of the hotspot that opens it; the door's close-up "f5", which no
    // hotspot opens, returns to "main".
    tpl::addLocks(c, lockRows());
    c.arrows.push_back({"Down_btn", "f5", "main", {}, true});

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
    const auto papers = tpl::numberedFlags("paper_hitted", 1, 5);
    const auto roundPapers = tpl::numberedFlags("round_paper_hitted", 1, 4);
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

const std::vector<tpl::LockRow>& lockRows() {
    static const std::vector<tpl::LockRow> rows = lockTable();
    return rows;
}

}  // namespace game3
