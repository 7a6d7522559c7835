#include "game2/Game2Tables.h"

#include <map>

#include "game2/Game2Content.h"
#include "game2/NHouseMc2.h"
#include "template/room/LockRow.h"

namespace game2 {

namespace {

using tpl::atFrame;
using tpl::DropEnd;
using tpl::DropRow;
using tpl::TargetChange;

// What each room view shows, in the player's words (written on the frame); the close-ups
// are titled by their lock rows.
const std::map<std::string, std::string> kViewTitles = {{"main", "Room 1"}, {"f1", "Room 2"}, {"f2", "Room 3"}};

tpl::RoomTwin twin(const char* name, double scale) { return {.name = name, .scale = scale}; }

// The locks and whatever else a hotspot opens: each hotspot on its station (column, row) of
// its room view, the close-up it opens and its title, the flags that retire it once all are
// set (m23, the exit door, is never retired), and the state twin drawn under it.
std::vector<tpl::LockRow> lockTable() {
    return {
        {.hotspot = "m1", .view = "main", .closeUp = "f22", .title = "Wall", .inertWhenAll = {"ball_taken4"},
         .area = station(0, 0), .twins = {twin("stfstgdgdfg_115", 0.2)}},
        {.hotspot = "m2", .view = "main", .closeUp = "f8", .title = "Box with a clock dial",
         .inertWhenAll = {"star_taken5"}, .area = station(1, 0)},
        {.hotspot = "m3", .view = "main", .closeUp = "f6", .title = "Door to room 2", .inertWhenAll = {"key_hitted1"},
         .area = station(2, 0)},
        {.hotspot = "m4", .view = "main", .closeUp = "f5", .title = "Box with 4 clock dials",
         .inertWhenAll = {"key_taken1"}, .area = station(3, 0), .twins = {twin("dftdgdfg_92", 0.3)}},
        {.hotspot = "m5", .view = "main", .closeUp = "f3", .title = "Box with 3 number dials",
         .inertWhenAll = {"paper_taken"}, .area = station(0, 1), .twins = {twin("rtyrt5_68", 0.3)}},
        {.hotspot = "m6", .view = "main", .closeUp = "f4", .title = "Box with 3 symbol dials",
         .inertWhenAll = {"arrow_taken"}, .area = station(1, 1), .twins = {twin("fghfhfj_78", 0.3)}},
        {.hotspot = "m7", .view = "f1", .closeUp = "f15", .title = "Chair picture", .inertWhenAll = {"chair_clue_used"},
         .area = station(0, 0)},
        {.hotspot = "m8", .view = "f1", .closeUp = "f11", .title = "Drawer with 3 number dials",
         .inertWhenAll = {"battery_taken1"}, .area = station(1, 0), .twins = {twin("werwrwer_379", 0.3)}},
        {.hotspot = "m9", .view = "f1", .closeUp = "f26", .title = "Box held by a screw",
         .inertWhenAll = {"tool_colors_used"}, .area = station(2, 0)},
        {.hotspot = "m10", .view = "f1", .closeUp = "f7", .title = "Clock", .inertWhenAll = {"clock_angle_used"},
         .area = station(3, 0)},
        {.hotspot = "m11", .view = "f1", .closeUp = "f13", .title = "Safe with 5 number dials",
         .inertWhenAll = {"battery_taken2"}, .area = station(4, 0), .twins = {twin("dsfgdxgdgg_322", 0.27)}},
        {.hotspot = "m12", .view = "f1", .closeUp = "f16", .title = "Chair", .inertWhenAll = {"paper_piece_taken2"},
         .area = station(0, 1), .twins = {twin("fgfhgh_338", 0.3)}},
        {.hotspot = "m13", .view = "f1", .closeUp = "f28", .title = "Ball board", .inertWhenAll = {"key_taken4"},
         .area = station(1, 1), .twins = {twin("gfghfghgf_249", 0.1)}},
        {.hotspot = "m14", .view = "f1", .closeUp = "f17", .title = "Dot board", .inertWhenAll = {"key_taken2"},
         .area = station(2, 1), .twins = {twin("_7657_383", 0.1)}},
        {.hotspot = "m15", .view = "f1", .closeUp = "f10", .title = "Calendar", .inertWhenAll = {"calender_used"},
         .area = station(3, 1)},
        {.hotspot = "m16", .view = "f1", .closeUp = "f14", .title = "Sack",
         .inertWhenAll = {"ball_taken1", "ball_taken2", "ball_taken3"}, .area = station(0, 2),
         .twins = {twin("_8u6ti8_276", 0.17)}},
        {.hotspot = "m17", .view = "f1", .closeUp = "f9", .title = "Bin", .inertWhenAll = {"paper_piece_taken1"},
         .area = station(1, 2), .twins = {twin("qweq43w54ew5_356", 0.2)}},
        {.hotspot = "m18", .view = "f1", .closeUp = "f12", .title = "Numbers on the wall",
         .inertWhenAll = {"num_74695_used"}, .area = station(2, 2)},
        {.hotspot = "m27", .view = "f1", .closeUp = "f27", .title = "Box with 3 colour dials",
         .inertWhenAll = {"ball_taken6"}, .area = station(3, 2), .twins = {twin("_74676_377", 0.3)}},
        {.hotspot = "m19", .view = "f2", .closeUp = "f19", .title = "Books", .inertWhenAll = {"star_taken3"},
         .area = station(0, 0), .twins = {twin("ardfewrwe_401", 0.2)}},
        {.hotspot = "m20", .view = "f2", .closeUp = "f18", .title = "Lamp", .inertWhenAll = {"star_taken4"},
         .area = station(1, 0), .twins = {twin("sfsfsfsd_426", 0.2)}},
        {.hotspot = "m21", .view = "f2", .closeUp = "f21", .title = "Star board", .inertWhenAll = {"ball_taken5"},
         .area = station(2, 0), .twins = {twin("rfsffg_431", 0.18)}},
        {.hotspot = "m22", .view = "f2", .closeUp = "f24", .title = "Case with 3 number dials",
         .inertWhenAll = {"mobile_taken"}, .area = station(3, 0), .twins = {twin("erfsdfsg_387", 0.3)}},
        {.hotspot = "m23", .view = "f2", .closeUp = "f29", .title = "Exit door", .area = station(4, 0)},
        {.hotspot = "m24", .view = "f2", .closeUp = "f23", .title = "Wall clock", .inertWhenAll = {"clock_num_used"},
         .area = station(0, 1)},
        {.hotspot = "m25", .view = "f2", .closeUp = "f20", .title = "Cushion", .inertWhenAll = {"star_taken2"},
         .area = station(1, 1), .twins = {twin("waewrererr_421", 0.2)}},
        {.hotspot = "m26", .view = "f2", .closeUp = "f25", .title = "Box with 7 letter dials",
         .inertWhenAll = {"tool_taken"}, .area = station(2, 1), .twins = {twin("ddsgd_386", 0.2)}},
    };
}

// After each paper piece: the icon of the assembled paper shows the pieces; with both on the
// board the board shows the whole paper.
tpl::GameAction piecesPlaced() {
    return tpl::inTurn([](NHouseMc2& game) { game.StarVis(); },
                       tpl::completesSet(tpl::numberedFlags("paper_piece_hitted", 1, 2), "all_paperpiece_hit",
                                         "panel/cc", atFrame(2)));
}

// After each star: with all five in, the star board plays on and reveals its ball.
tpl::GameAction starsPlaced() {
    return tpl::completesSet(tpl::numberedFlags("star_hitted", 1, 5), "all_stars_hit", "sst", atFrame(2), true);
}

// After each ball: with all six in, the ball board turns into its tile swap.
tpl::GameAction ballsPlaced() {
    return tpl::completesSet(tpl::numberedFlags("ball_hitted", 1, 6), "all_balls_hit", "pzx", atFrame(2), true);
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
                     .after = piecesPlaced()});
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
                     .after = starsPlaced()});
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
                     .to = atFrame(2), .after = ballsPlaced()});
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
    for (auto& v : views)
        if (auto it = kViewTitles.find(v.label); it != kViewTitles.end()) v.title = it->second;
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
    // The locks give the hotspots, the close-ups' titles, the twins and each close-up's down
    // arrow back to the view of the hotspot that opens it.
    tpl::addLocks(c, lockRows());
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
    const tpl::FrameRow* row = config().row(label);
    return row ? row->title : std::string();
}

const std::vector<tpl::LockRow>& lockRows() {
    static const std::vector<tpl::LockRow> rows = lockTable();
    return rows;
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
