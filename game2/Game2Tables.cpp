#include "game2/Game2Tables.h"

#include <map>

#include "game2/Game2Content.h"
#include "game2/NHouseMc2.h"

namespace game2 {

namespace {

using tpl::atFrame;
using tpl::DropEnd;
using tpl::DropRow;
using tpl::TargetChange;

// What each view and close-up shows, in the player's words (written on the frame; a
// hotspot says what it opens the same way).
const std::map<std::string, std::string> kTitles = {
    {"main", "Room 1"},
    {"f1", "Room 2"},
    {"f2", "Room 3"},
    {"f3", "Box with 3 number dials"},
    {"f4", "Box with 3 symbol dials"},
    {"f5", "Box with 4 clock dials"},
    {"f6", "Door to room 2"},
    {"f7", "Clock"},
    {"f8", "Box with a clock dial"},
    {"f9", "Bin"},
    {"f10", "Calendar"},
    {"f11", "Drawer with 3 number dials"},
    {"f12", "Numbers on the wall"},
    {"f13", "Safe with 5 number dials"},
    {"f14", "Sack"},
    {"f15", "Chair picture"},
    {"f16", "Chair"},
    {"f17", "Dot board"},
    {"f18", "Lamp"},
    {"f19", "Books"},
    {"f20", "Cushion"},
    {"f21", "Star board"},
    {"f22", "Wall"},
    {"f23", "Wall clock"},
    {"f24", "Case with 3 number dials"},
    {"f25", "Box with 7 letter dials"},
    {"f26", "Box held by a screw"},
    {"f27", "Box with 3 colour dials"},
    {"f28", "Ball board"},
    {"f29", "Exit door"},
};

// The hotspots: each on its station (column, row) of its room view, where it opens, and the
// flags that retire it once all are set (m23, the exit door, is never retired).
struct Spot {
    const char* name;
    const char* view;
    const char* opens;
    std::vector<std::string> inertWhenAll;
    int column, row;
};

const std::vector<Spot> kSpots = {
    {.name = "m1", .view = "main", .opens = "f22", .inertWhenAll = {"ball_taken4"}, .column = 0, .row = 0},
    {.name = "m2", .view = "main", .opens = "f8", .inertWhenAll = {"star_taken5"}, .column = 1, .row = 0},
    {.name = "m3", .view = "main", .opens = "f6", .inertWhenAll = {"key_hitted1"}, .column = 2, .row = 0},
    {.name = "m4", .view = "main", .opens = "f5", .inertWhenAll = {"key_taken1"}, .column = 3, .row = 0},
    {.name = "m5", .view = "main", .opens = "f3", .inertWhenAll = {"paper_taken"}, .column = 0, .row = 1},
    {.name = "m6", .view = "main", .opens = "f4", .inertWhenAll = {"arrow_taken"}, .column = 1, .row = 1},
    {.name = "m7", .view = "f1", .opens = "f15", .inertWhenAll = {"chair_clue_used"}, .column = 0, .row = 0},
    {.name = "m8", .view = "f1", .opens = "f11", .inertWhenAll = {"battery_taken1"}, .column = 1, .row = 0},
    {.name = "m9", .view = "f1", .opens = "f26", .inertWhenAll = {"tool_colors_used"}, .column = 2, .row = 0},
    {.name = "m10", .view = "f1", .opens = "f7", .inertWhenAll = {"clock_angle_used"}, .column = 3, .row = 0},
    {.name = "m11", .view = "f1", .opens = "f13", .inertWhenAll = {"battery_taken2"}, .column = 4, .row = 0},
    {.name = "m12", .view = "f1", .opens = "f16", .inertWhenAll = {"paper_piece_taken2"}, .column = 0, .row = 1},
    {.name = "m13", .view = "f1", .opens = "f28", .inertWhenAll = {"key_taken4"}, .column = 1, .row = 1},
    {.name = "m14", .view = "f1", .opens = "f17", .inertWhenAll = {"key_taken2"}, .column = 2, .row = 1},
    {.name = "m15", .view = "f1", .opens = "f10", .inertWhenAll = {"calender_used"}, .column = 3, .row = 1},
    {.name = "m16", .view = "f1", .opens = "f14", .inertWhenAll = {"ball_taken1", "ball_taken2", "ball_taken3"},
     .column = 0, .row = 2},
    {.name = "m17", .view = "f1", .opens = "f9", .inertWhenAll = {"paper_piece_taken1"}, .column = 1, .row = 2},
    {.name = "m18", .view = "f1", .opens = "f12", .inertWhenAll = {"num_74695_used"}, .column = 2, .row = 2},
    {.name = "m27", .view = "f1", .opens = "f27", .inertWhenAll = {"ball_taken6"}, .column = 3, .row = 2},
    {.name = "m19", .view = "f2", .opens = "f19", .inertWhenAll = {"star_taken3"}, .column = 0, .row = 0},
    {.name = "m20", .view = "f2", .opens = "f18", .inertWhenAll = {"star_taken4"}, .column = 1, .row = 0},
    {.name = "m21", .view = "f2", .opens = "f21", .inertWhenAll = {"ball_taken5"}, .column = 2, .row = 0},
    {.name = "m22", .view = "f2", .opens = "f24", .inertWhenAll = {"mobile_taken"}, .column = 3, .row = 0},
    {.name = "m23", .view = "f2", .opens = "f29", .inertWhenAll = {}, .column = 4, .row = 0},
    {.name = "m24", .view = "f2", .opens = "f23", .inertWhenAll = {"clock_num_used"}, .column = 0, .row = 1},
    {.name = "m25", .view = "f2", .opens = "f20", .inertWhenAll = {"star_taken2"}, .column = 1, .row = 1},
    {.name = "m26", .view = "f2", .opens = "f25", .inertWhenAll = {"tool_taken"}, .column = 2, .row = 1},
};

// A hotspot says what it opens.
std::vector<tpl::HotspotRow> hotspots() {
    std::vector<tpl::HotspotRow> out;
    for (const Spot& s : kSpots)
        out.push_back({.name = s.name, .view = s.view, .opens = s.opens, .inertWhenAll = s.inertWhenAll,
                       .caption = title(s.opens), .area = station(s.column, s.row)});
    return out;
}

bool allSet(const tpl::RoomGame& g, const std::string& prefix, int n) {
    for (int k = 1; k <= n; ++k)
        if (!g.flag(prefix + std::to_string(k))) return false;
    return true;
}

// After each paper piece: the icon of the assembled paper shows the pieces; with both on the
// board the board shows the whole paper.
void piecesPlaced(tpl::RoomGame& g) {
    auto& game = static_cast<NHouseMc2&>(g);
    game.StarVis();
    if (!game.paper_piece_hitted1 || !game.paper_piece_hitted2) return;
    game.all_paperpiece_hit = true;
    if (rt::Clip* cc = game.path("panel/cc")) cc->gotoAndStop(2);
}

// After each star: with all five in, the star board plays on and reveals its ball.
void starsPlaced(tpl::RoomGame& g) {
    if (!allSet(g, "star_hitted", 5)) return;
    g.setFlag("all_stars_hit", true);
    if (rt::Clip* sst = g.path("sst")) sst->gotoAndPlay(2);
}

// After each ball: with all six in, the ball board turns into its tile swap.
void ballsPlaced(tpl::RoomGame& g) {
    if (!allSet(g, "ball_hitted", 6)) return;
    g.setFlag("all_balls_hit", true);
    if (rt::Clip* pzx = g.path("pzx")) pzx->gotoAndPlay(2);
}

std::vector<DropRow> dropTable() {
    const auto Play = TargetChange::PlayFrom;
    const auto Show = TargetChange::ShowFrame;
    std::vector<DropRow> t;
    t.push_back({.item = 3, .where = "main", .hits = "hh", .state = atFrame(1), .flags = {{"arrow_hitted", false}},
                 .sets = "arrow_hitted", .change = Play, .to = atFrame(2)});
    t.push_back({.item = 5, .where = "f6", .hits = "drs1/dd", .stateOf = "drs1", .state = atFrame(1),
                 .flags = {{"key_hitted1", false}}, .sets = "key_hitted1", .change = Play, .to = atFrame(2)});
    // The knife serves two targets: it flies back after the first and leaves after the second.
    struct KnifeTarget {
        const char *where, *hits, *stateOf, *flag;
    };
    for (const KnifeTarget& k : {KnifeTarget{"f14", "spx/ss", "spx", "knife_hitted1"},
                                 KnifeTarget{"f20", "pbx", "", "knife_hitted2"}}) {
        t.push_back({.item = 6, .where = k.where, .hits = k.hits, .stateOf = k.stateOf, .state = atFrame(1),
                     .flags = {{k.flag, false}}, .sets = k.flag, .change = Play, .to = atFrame(2),
                     .end = DropEnd::Reusable, .reuseDelayMs = kKnifeWaitMs,
                     .leavesWhenAll = {"knife_hitted1", "knife_hitted2"}});
    }
    // The paper pieces onto the board of panel page 5: piece 8 fills b1, piece 9 fills b2.
    for (int k = 1; k <= 2; ++k) {
        const std::string f = "paper_piece_hitted" + std::to_string(k);
        t.push_back({.item = 7 + k, .panelPage = 5, .hits = "panel/cc", .state = atFrame(1), .flags = {{f, false}},
                     .sets = f, .changeOf = "panel/cc/b" + std::to_string(k), .change = Show, .to = atFrame(2),
                     .after = piecesPlaced});
    }
    t.push_back({.item = 11, .where = "f1", .hits = "drs2", .state = atFrame(1), .flags = {{"key_hitted2", false}},
                 .sets = "key_hitted2", .change = Play, .to = atFrame(2)});
    t.push_back({.item = 26, .where = "f22", .hits = "wbx", .state = atFrame(2),
                 .flags = {{"wall_click", true}, {"key_hitted3", false}}, .sets = "key_hitted3", .change = Play,
                 .to = atFrame(3)});
    // Stars 12 to 16 onto their own places s1 to s5 of the star board, in any order.
    for (int k = 1; k <= 5; ++k) {
        const std::string f = "star_hitted" + std::to_string(k);
        t.push_back({.item = 11 + k, .where = "f21", .hits = "sst", .state = atFrame(1), .flags = {{f, false}},
                     .sets = f, .changeOf = "sst/s" + std::to_string(k), .change = Show, .to = atFrame(2),
                     .after = starsPlaced});
    }
    // The batteries into the phone of panel page 6, once its back is open.
    t.push_back({.item = kBattery, .panelPage = 6, .hits = "panel/ph", .state = atFrame(3),
                 .flags = {{"mobile_back_click", true}, {"battery_hitted1", false}}, .sets = "battery_hitted1",
                 .change = Show, .to = atFrame(4), .end = DropEnd::CountedOne});
    t.push_back({.item = kBattery, .panelPage = 6, .hits = "panel/ph", .state = atFrame(4),
                 .flags = {{"battery_hitted1", true}, {"battery_hitted2", false}}, .sets = "battery_hitted2",
                 .change = Show, .to = atFrame(5), .end = DropEnd::CountedOne});
    t.push_back({.item = 18, .where = "f26", .hits = "bgx", .state = atFrame(1), .flags = {{"tool_hitted", false}},
                 .sets = "tool_hitted", .change = Play, .to = atFrame(2)});
    // Balls 19 to 24 into their own sockets s1 to s6 of the ball board, in any order.
    for (int k = 1; k <= 6; ++k) {
        const std::string f = "ball_hitted" + std::to_string(k);
        t.push_back({.item = 18 + k, .where = "f28", .hits = "pzx/pp", .stateOf = "pzx", .state = atFrame(1),
                     .flags = {{f, false}}, .sets = f, .changeOf = "pzx/s" + std::to_string(k), .change = Show,
                     .to = atFrame(2), .after = ballsPlaced});
    }
    t.push_back({.item = kExitKey, .where = "f29", .hits = "drs3", .state = atFrame(1),
                 .flags = {{"key_hitted4", false}}, .sets = "key_hitted4", .change = Play, .to = atFrame(2)});
    return t;
}

tpl::RoomConfig makeConfig() {
    tpl::RoomConfig c;
    // Three room views, 27 close-ups ("f3" to "f29" on frames 7 to 33), no escape frame, the
    // final page on frame 34; 26 items.
    auto views = tpl::roomViewFrames({"main", "f1", "f2"}, 27);
    for (auto& v : views) v.title = title(v.label);
    c.frameRows = tpl::documentFrames(std::move(views), kFinalFrame);
    c.frames = kFinalFrame;
    c.total = kItemCount;
    c.gameName = "game2";

    // Words for the player: the game's name, the items (dragged from the bar).
    c.title = "Escape Game 2";
    c.itemNames = {{1, "Shoe"},        {2, "Folded paper"}, {3, "Arrow"},       {4, "Coloured arrow"},
                   {5, "Door key"},    {6, "Knife"},        {7, "Battery"},     {8, "Left piece"},
                   {9, "Right piece"}, {10, "Paper"},       {11, "Door key 2"}, {12, "Star 1"},
                   {13, "Star 2"},     {14, "Star 3"},      {15, "Star 4"},     {16, "Star 5"},
                   {17, "Mobile"},     {18, "Tool"},        {19, "Ball 1"},     {20, "Ball 2"},
                   {21, "Ball 3"},     {22, "Ball 4"},      {23, "Ball 5"},     {24, "Ball 6"},
                   {25, "Exit key"},   {26, "Small key"}};

    // Moves lock input for 200 ms; no sound. Door 1 opens the way from "main" (and up from
    // its close-up "f6") to "f1", door 2 from "f1" to "f2".
    c.moveWaitMs = 200;
    c.arrows = {{"Right_btn", "main", "f1", {{"key_hitted1"}}},
                {"Right_btn", "f1", "f2", {{"key_hitted2"}}},
                {"Left_btn", "f1", "main"},
                {"Left_btn", "f2", "f1"},
                {"Up_btn", "f6", "f1", {{"key_hitted1"}}}};
    // Each close-up's down arrow returns to the view of the hotspot that opens it.
    c.hotspots = hotspots();
    for (auto& back : tpl::backArrows(c.hotspots)) c.arrows.push_back(std::move(back));
    c.miniatures = miniatures();
    // Every view and close-up records itself and runs the first view's set-up before its arrows.
    c.setupFirstOnEveryView = true;

    c.loopSound = "gameSound";
    c.cleanupRunsFinReset = true;
    c.againOutOfTab = true;

    c.counted = {{kBattery, "IconCount1"}};
    c.iconClasses = {{kAssembledPaper, "G2PaperIcon"}};
    // Viewable items: the shoe (page 2), the paper (3), the coloured arrow (4), a paper piece
    // while none is placed and the assembled paper (5), the mobile phone (6). A press on
    // another viewable item while a page is open drags it instead.
    c.panelRoutes = {{{1}, 2, {1, 2}, {}},
                     {{2}, 3, {1, 3}, {}},
                     {{4}, 4, {1, 4}, {}},
                     {{8, 9}, 5, {1}, {"paper_piece_hitted1", "paper_piece_hitted2"}},
                     {{kAssembledPaper}, 5, {1, 5}, {}},
                     {{17}, 6, {1, 6}, {}}};
    // The assembled paper is handed out once a piece lies on the board: when page 5 closes,
    // or at the first view of a run saved before that.
    c.handOuts = {{5,
                   {"paper_piece_hitted1", "paper_piece_hitted2"},
                   {},
                   "any_paperpiece_hit",
                   kAssembledPaper,
                   [](tpl::RoomGame& g) { static_cast<NHouseMc2&>(g).StarVis(); }}};
    c.drops = dropTable();

    // The take flight grows the item to 4 at the middle; the exit key flies straight to the bar.
    c.take.zoomScale = 4;
    c.take.presetIconY = 74.2;
    c.take.flights = {{kExitKey, tpl::Flight::Short}};
    // The guard's and the fly-back's ends unhook the release of the drag they ended.
    c.drag.guardEndUnhooksRelease = true;
    // The bar: seven pages of 347 with the strip placed at y 20, four slots a page, the first
    // 23.375 down the strip, so that the four icons of a page stand evenly inside the bar's
    // one-page window.
    c.bar.step = 347;
    c.bar.first = 20;
    c.bar.pages = 7;
    c.bar.slotInset = 23.375;
    c.bar.slotAcross = 50;

    // Save record after the header: the 87 flags in save order, then the five counters; game 2
    // writes no item count.
    c.progressFlags = TPL_FLAG_NAMES(GAME2_PROGRESS_FLAGS);
    c.keysAfterHeader = tpl::flagKeys(c.progressFlags);
    // Each item tied to the flag of its taking (the batteries one row each; the assembled
    // paper to its hand-out): a record holding an item none of whose flags is set is untrusted.
    c.itemFlags = {{1, "shoe_taken"},          {2, "paper_taken"},         {3, "arrow_taken"},
                   {4, "colored_arrow_taken"}, {5, "key_taken1"},          {6, "knife_taken"},
                   {7, "battery_taken1"},      {7, "battery_taken2"},      {8, "paper_piece_taken1"},
                   {9, "paper_piece_taken2"},  {10, "any_paperpiece_hit"}, {11, "key_taken2"},
                   {12, "star_taken1"},        {13, "star_taken2"},        {14, "star_taken3"},
                   {15, "star_taken4"},        {16, "star_taken5"},        {17, "mobile_taken"},
                   {18, "tool_taken"},         {19, "ball_taken1"},        {20, "ball_taken2"},
                   {21, "ball_taken3"},        {22, "ball_taken4"},        {23, "ball_taken6"},
                   {24, "ball_taken5"},        {25, "key_taken4"},         {26, "key_taken3"}};
    // The items the clue close-ups and panel pages use up; the drop table says how the others go.
    c.itemLastUses = {{1, {"shoe_stars_used"}},     {2, {"symbols_used"}},         {4, {"colored_arrow_used"}},
                      {10, {"paper_clue_used"}},    {17, {"alpha_welcome_used"}}};
    // The exit key in the exit door.
    c.wonFlags = {"key_hitted4"};
    const auto counters = tpl::RoomGame::counterKeys();
    c.keysAfterHeader.insert(c.keysAfterHeader.end(), counters.begin(), counters.end());
    return c;
}

const tpl::RoomClassNames kClassNames{"InventoryBar2", "BarStrip2", "ItemProxy2", "dornwick_188"};

}  // namespace

const tpl::RoomConfig& config() {
    static const tpl::RoomConfig built = makeConfig();
    return built;
}

const tpl::RoomClassNames& classNames() { return kClassNames; }

std::string title(const std::string& label) {
    auto it = kTitles.find(label);
    return it == kTitles.end() ? std::string() : it->second;
}

// Columns 0..3 stand inside the open item panel's card (x 232..792), column 4 right of it,
// clear of the right arrow; rows 0 and 1 inside the card's height (y 80..420), row 2 below it.
// The hotspot stands along the top of its station, the room view's copy of its close-up
// under it.
rt::Rect station(int column, int row) {
    static constexpr double kColumns[] = {240, 375, 510, 645, 805};
    static constexpr double kRows[] = {90, 220, 430};
    return {kColumns[column], kRows[row], 120, 80};
}

}  // namespace game2
