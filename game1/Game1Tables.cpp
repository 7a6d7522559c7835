#include "game1/Game1Tables.h"

#include "game1/Game1Content.h"
#include "game1/NHouseMc1.h"
#include "template/room/LockRow.h"

namespace game1 {

namespace {

using tpl::FrameKind;

// What the room views, the close-up no hotspot opens and the escape frame show, in the
// player's words (the title written on the frame); the close-ups the hotspots open are titled
// by their lock rows.
const std::map<std::string, std::string> kTitles = {
    {"main", "Room 1"}, {"f1", "Room 2"}, {"f2", "Room 3"}, {"f19", "Nothing here"}, {"f32", "The door"},
};

// Each item and the flag its taking sets (the bell, counted, has one per piece).
const std::vector<tpl::ItemFlag> kItemFlags = {
    {1, "towel_taken"},      {2, "wet_towel_taken"}, {3, "opener_taken"},       {4, "green_taken"},
    {5, "weight_taken1"},    {6, "weight_taken2"},   {7, "weight_taken3"},      {8, "weight_taken4"},
    {kBell, "bell_taken1"},  {kBell, "bell_taken2"}, {kBell, "bell_taken3"},    {kBell, "bell_taken4"},
    {10, "fishfood_taken"},  {11, "knife_taken"},    {kBoat, "boat_taken"},     {kPaper, "paper_taken"},
    {14, "peacockgreen_taken"}, {15, "rose_taken"},  {16, "blue_taken"},        {17, "red_taken"},
};

// Where a hotspot stands on its room view: the top strip of its station (column 0..3, row
// 0..2), the room view's copy of its close-up (or the picture of what lies there) under it.
// Rows 0 and 1 of columns 0..2 lie inside the open item panel's card, which covers them
// whole; nothing live straddles its edges.
rt::Rect strip(int column, int row) {
    const rt::Rect s = stationArea(column, row);
    return {s.x, s.y, s.w, kHotspotStrip};
}

// The locks and whatever else a hotspot opens: each hotspot on its station's strip, the
// close-up it opens and its title, the flags that retire it, and the state twins under it,
// each scaled to fit its station. Locks with as many dials are told apart by their room, the
// two of the second room by their clues.
std::vector<tpl::LockRow> lockTable() {
    std::vector<tpl::LockRow> l = {
        {.hotspot = "m1", .view = "main", .closeUp = "f27", .title = "Round puzzle",
         .inertWhenAll = {"peacockgreen_taken"}, .area = strip(0, 0), .twins = {{"dfgdgfdggffg_113", 0.2}}},
        {.hotspot = "m2", .view = "main", .closeUp = "f15", .title = "Lock with 8 dials", .inertWhenAll = {"bell_taken2"},
         .area = strip(1, 0), .twins = {{"fghfghfgj_89", 0.25}}},
        {.hotspot = "m3", .view = "main", .closeUp = "f21", .title = "Lock with 4 dials (room 1)",
         .inertWhenAll = {"knife_taken"}, .area = strip(2, 0), .twins = {{"plimweegdfgfdh_102", 0.45}}},
        {.hotspot = "m4", .view = "main", .closeUp = "f12", .title = "Step", .inertWhenAll = {"weight_taken4"},
         .area = strip(3, 0), .twins = {{"dfgdhfjgfj_87", 0.48}}},
        {.hotspot = "m5", .view = "main", .area = strip(0, 2), .caption = "Nothing here", .neverArmed = true},
        // The plant: its first tap moves it (NHouseMc1::hotspotTap); it lies on the whole
        // plant, not on a strip above it.
        {.hotspot = "m6", .view = "main", .closeUp = "f31", .title = "Oval board", .area = stationArea(3, 2),
         .caption = "Plant"},
        {.hotspot = "m7", .view = "main", .closeUp = "f11", .title = "Sofa", .inertWhenAll = {"weight_taken3"},
         .area = strip(0, 1), .twins = {{"plimjgjkhjl_84", 0.48}}},
        {.hotspot = "m8", .view = "main", .closeUp = "f5", .title = "Towel box", .inertWhenAll = {"num_64829_used"},
         .area = strip(1, 1)},
        {.hotspot = "m9", .view = "main", .closeUp = "f22", .title = "Knife target",
         .inertWhenAll = {"springs_num_used"}, .area = strip(2, 1)},
        {.hotspot = "m29", .view = "main", .closeUp = "f23", .title = "Flowers picture",
         .inertWhenAll = {"flowers_count_used"}, .area = strip(3, 1)},
        {.hotspot = "m10", .view = "f1", .closeUp = "f14", .title = "Cloth", .inertWhenAll = {"num_alpha_used"},
         .area = strip(3, 0), .twins = {{"plimsfddxfdg_201", 0.48}}},
        {.hotspot = "m11", .view = "f1", .closeUp = "f9", .title = "Lock with 5 dials (room 2)",
         .inertWhenAll = {"weight_taken1"}, .area = strip(0, 1), .twins = {{"fghgfjj_210", 0.37}}},
        {.hotspot = "m12", .view = "f1", .closeUp = "f29", .title = "Lock with 4 dials (colours)",
         .inertWhenAll = {"blue_taken"}, .area = strip(1, 1), .twins = {{"plimwedrewfsf_173", 0.45}}},
        {.hotspot = "m13", .view = "f1", .closeUp = "f25", .title = "Boat", .inertWhenAll = {"boat_taken"},
         .area = strip(3, 1)},
        {.hotspot = "m14", .view = "f1", .closeUp = "f30", .title = "Lock with 4 dials (designs)",
         .inertWhenAll = {"red_taken"}, .area = strip(2, 1), .twins = {{"fgchgjnvn_216", 0.45}}},
        {.hotspot = "m15", .view = "f1", .closeUp = "f4", .title = "Tap", .inertWhenAll = {"wet_towel_taken"},
         .area = strip(1, 0), .twins = {{"dfdgdffh_180", 0.45}}},
        {.hotspot = "m16", .view = "f1", .closeUp = "f10", .title = "Basin", .inertWhenAll = {"weight_taken2"},
         .area = strip(2, 0), .twins = {{"plimtfhgfhgjgj_214", 0.48}}},
        {.hotspot = "m17", .view = "f1", .closeUp = "f3", .title = "Towel", .inertWhenAll = {"towel_taken"},
         .area = strip(0, 0)},
        {.hotspot = "m18", .view = "f2", .closeUp = "f16", .title = "Leaves", .inertWhenAll = {"bell_taken3"},
         .area = strip(3, 1), .twins = {{"dtryfhjfgj_259", 0.48}}},
        {.hotspot = "m19", .view = "f2", .closeUp = "f7", .title = "Opener box", .inertWhenAll = {"green_taken"},
         .area = strip(1, 0), .twins = {{"plimvcxcvvjv_235", 0.5}}},
        {.hotspot = "m20", .view = "f2", .closeUp = "f13", .title = "Scale", .inertWhenAll = {"bell_taken1"},
         .area = strip(0, 1), .twins = {{"plimyfuhjgjghjhj_251", 0.48}}},
        {.hotspot = "m21", .view = "f2", .closeUp = "f28", .title = "Lock with 4 dials (room 3)",
         .inertWhenAll = {"rose_taken"}, .area = strip(2, 1), .twins = {{"gfjghjjh_266", 0.45}}},
        {.hotspot = "m22", .view = "f2", .closeUp = "f8", .title = "Green target", .inertWhenAll = {"length_used"},
         .area = strip(2, 0)},
        {.hotspot = "m23", .view = "f2", .closeUp = "f20", .title = "Fish food target",
         .inertWhenAll = {"round_colours_used"}, .area = strip(3, 0)},
        {.hotspot = "m24", .view = "f2", .closeUp = "f18", .title = "Bell holder",
         .inertWhenAll = {"fishfood_taken", "bell_angle_used"}, .area = strip(1, 1),
         .twins = {{"plimsfsddghfhh_254", 0.48}}},
        {.hotspot = "m25", .view = "f2", .closeUp = "f6", .title = "Lock with 5 dials (room 3)",
         .inertWhenAll = {"opener_taken"}, .area = strip(0, 0), .twins = {{"dfdxvxvxcv_237", 0.37}}},
        {.hotspot = "m26", .view = "f2", .closeUp = "f24", .title = "Flowers count", .inertWhenAll = {"designs_used"},
         .area = strip(0, 2), .twins = {{"asfsfdf_261", 0.38}}},
        {.hotspot = "m27", .view = "f2", .closeUp = "f26", .title = "Board", .inertWhenAll = {"paper_taken"},
         .area = strip(1, 2), .twins = {{"plimsfdgfh_273", 0.42}}},
        {.hotspot = "m28", .view = "f2", .closeUp = "f17", .title = "Bell", .inertWhenAll = {"bell_taken4"},
         .area = strip(2, 2)},
    };
    return l;
}

tpl::RoomConfig build() {
    tpl::RoomConfig c;
    c.gameName = "game1";
    c.total = kItemCount;
    c.frames = kFinalFrame;
    auto framesTitle = [](const std::string& label) {
        auto it = kTitles.find(label);
        return it == kTitles.end() ? std::string() : it->second;
    };
    std::vector<tpl::FrameRow> views = {{4, "main", FrameKind::RoomView, framesTitle("main")},
                                        {5, "f1", FrameKind::RoomView, framesTitle("f1")},
                                        {6, "f2", FrameKind::RoomView, framesTitle("f2")}};
    for (int f = 7; f <= 35; ++f) {
        const std::string label = "f" + std::to_string(f - 4);
        views.push_back({f, label, FrameKind::CloseUp, framesTitle(label)});
    }
    views.push_back({kEscapeFrame, "f32", FrameKind::Escape, framesTitle("f32")});
    c.frameRows = tpl::documentFrames(std::move(views), kFinalFrame);

    // Words for the player: the game's name, how to play (items are dragged), the items.
    c.title = "Escape Game 1";
    c.itemUse = tpl::ItemUse::Drag;
    c.itemNames = {{1, "Towel"},     {2, "Wet towel"},  {3, "Opener"},       {4, "Green"},    {5, "Weight 5"},
                   {6, "Weight 6"},  {7, "Weight 7"},   {8, "Weight 8"},     {9, "Bell"},     {10, "Fish food"},
                   {11, "Knife"},    {12, "Boat"},      {13, "Paper"},       {14, "Peacock green"},
                   {15, "Rose"},     {16, "Blue"},      {17, "Red"}};

    c.moveWaitMs = 10;
    c.arrows = {{"Right_btn", "main", "f1", {}, true},
                {"Right_btn", "f1", "f2", {}, true},
                {"Left_btn", "f1", "main", {}, true},
                {"Left_btn", "f2", "f1", {}, true}};
    // The locks give the hotspots, the close-ups' titles, the twins and each close-up's down
    // arrow back to the view of the hotspot that opens it; "f19", which no hotspot opens,
    // shows one that leads nowhere.
    tpl::addLocks(c, lockRows());
    c.arrows.push_back({"Down_btn", "f19", "", {}, true});

    c.loopSound = "bgSound";
    c.firstViewResetsScore = true;
    c.setupFirstOn = {"main"};
    c.counted = {{kBell, "IconCount1"}};
    c.panelRoutes = {{{kBoat}, 2, {1, 2}, {}}, {{kPaper}, 3, {1, 3}, {}}};
    c.drops = dropTable();
    c.escapeDoor = "drs";

    // The take flight grows the item to 4 at the middle; the taken icon waits at y 74.2.
    c.take.zoomScale = 4;
    c.take.presetIconY = 74.2;
    // The bar: five pages of 347 with the strip placed at y 20, four slots a page, the first
    // 23.375 down the strip, so that with the strip at 20 the four icons stand evenly inside
    // the bar's one-page window, across its middle.
    c.bar.step = 347;
    c.bar.first = 20;
    c.bar.pages = 5;
    c.bar.slotInset = 23.375;
    c.bar.slotAcross = 50;

    // Save record after the header: total, the 70 flags in save order, the five counters.
    for (auto& f : TPL_FLAG_NAMES(GAME1_PROGRESS_FLAGS)) c.progressFlags.push_back(f);
    c.keysAfterHeader.push_back(tpl::SaveKey::itemCount());
    for (auto& k : tpl::flagKeys(c.progressFlags)) c.keysAfterHeader.push_back(k);
    for (auto& k : tpl::RoomGame::counterKeys()) c.keysAfterHeader.push_back(k);
    c.itemFlags = kItemFlags;
    // The two panel puzzles use their items up; the drop table says how the others go.
    c.itemLastUses = {{kBoat, {"round_puzzle_used"}}, {kPaper, {"oval_puzzle_used"}}};
    // The oval board solved leads to the escape.
    c.wonFlags = {"oval_puzzle_used"};
    return c;
}

}  // namespace

std::string title(const std::string& label) {
    const tpl::FrameRow* row = config().row(label);
    return row ? row->title : std::string();
}

const std::vector<tpl::LockRow>& lockRows() {
    static const std::vector<tpl::LockRow> rows = lockTable();
    return rows;
}

// Columns 0..2 stand inside the open item panel's card (x 232..792), column 3 right of it,
// clear of the card's close button and of the right arrow; rows 0 and 1 inside the card's
// height (y 80..420), row 2 below it.
rt::Rect stationArea(int column, int row) {
    static constexpr double kColumns[] = {240, 415, 590, 800};
    static constexpr double kRows[] = {85, 250, 425};
    static constexpr double kHeights[] = {160, 160, 140};
    return {kColumns[column], kRows[row], 150, kHeights[row]};
}

const tpl::RoomConfig& config() {
    static const tpl::RoomConfig c = build();
    return c;
}

const tpl::RoomClassNames& classNames() {
    static const tpl::RoomClassNames n{"InventoryBar1", "BarStrip1", "ItemProxy1", "ItemPanel1"};
    return n;
}

}  // namespace game1
