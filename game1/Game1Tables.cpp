#include "game1/Game1Tables.h"

#include "game1/Game1Content.h"
#include "game1/NHouseMc1.h"

namespace game1 {

namespace {

using tpl::FrameKind;

// What each close-up, room view and the escape frame show, in the player's words (the
// title written on the frame; a hotspot says what it opens the same way).
const std::map<std::string, std::string> kTitles = {
    {"main", "Room 1"},
    {"f1", "Room 2"},
    {"f2", "Room 3"},
    {"f3", "Towel"},
    {"f4", "Tap"},
    {"f5", "Towel box"},
    {"f6", "Lock with 5 dials (room 3)"},
    {"f7", "Opener box"},
    {"f8", "Green target"},
    {"f9", "Lock with 5 dials (room 2)"},
    {"f10", "Basin"},
    {"f11", "Sofa"},
    {"f12", "Step"},
    {"f13", "Scale"},
    {"f14", "Cloth"},
    {"f15", "Lock with 8 dials"},
    {"f16", "Leaves"},
    {"f17", "Bell"},
    {"f18", "Bell holder"},
    {"f19", "Nothing here"},
    {"f20", "Fish food target"},
    {"f21", "Lock with 4 dials (room 1)"},
    {"f22", "Knife target"},
    {"f23", "Flowers picture"},
    {"f24", "Flowers count"},
    {"f25", "Boat"},
    {"f26", "Board"},
    {"f27", "Round puzzle"},
    {"f28", "Lock with 4 dials (room 3)"},
    // Locks with as many dials are told apart by their room, the two of the second room by
    // their clues.
    {"f29", "Lock with 4 dials (colours)"},
    {"f30", "Lock with 4 dials (designs)"},
    {"f31", "Oval board"},
    {"f32", "The door"},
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

tpl::HotspotRow hotspot(std::string name, std::string view, std::string opens, std::vector<std::string> inert,
                        int column, int row, std::string caption = "") {
    tpl::HotspotRow r;
    r.name = std::move(name);
    r.view = std::move(view);
    r.caption = caption.empty() ? title(opens) : std::move(caption);
    r.opens = std::move(opens);
    r.inertWhenAll = std::move(inert);
    r.area = strip(column, row);
    return r;
}

std::vector<tpl::HotspotRow> hotspots() {
    std::vector<tpl::HotspotRow> h = {
        hotspot("m1", "main", "f27", {"peacockgreen_taken"}, 0, 0),
        hotspot("m2", "main", "f15", {"bell_taken2"}, 1, 0),
        hotspot("m3", "main", "f21", {"knife_taken"}, 2, 0),
        hotspot("m4", "main", "f12", {"weight_taken4"}, 3, 0),
        hotspot("m5", "main", "", {}, 0, 2, "Nothing here"),
        hotspot("m6", "main", "f31", {}, 3, 2, "Plant"),  // the plant: first tap moves it (NHouseMc1::hotspotTap)
        hotspot("m7", "main", "f11", {"weight_taken3"}, 0, 1),
        hotspot("m8", "main", "f5", {"num_64829_used"}, 1, 1),
        hotspot("m9", "main", "f22", {"springs_num_used"}, 2, 1),
        hotspot("m29", "main", "f23", {"flowers_count_used"}, 3, 1),
        hotspot("m10", "f1", "f14", {"num_alpha_used"}, 3, 0),
        hotspot("m11", "f1", "f9", {"weight_taken1"}, 0, 1),
        hotspot("m12", "f1", "f29", {"blue_taken"}, 1, 1),
        hotspot("m13", "f1", "f25", {"boat_taken"}, 3, 1),
        hotspot("m14", "f1", "f30", {"red_taken"}, 2, 1),
        hotspot("m15", "f1", "f4", {"wet_towel_taken"}, 1, 0),
        hotspot("m16", "f1", "f10", {"weight_taken2"}, 2, 0),
        hotspot("m17", "f1", "f3", {"towel_taken"}, 0, 0),
        hotspot("m18", "f2", "f16", {"bell_taken3"}, 3, 1),
        hotspot("m19", "f2", "f7", {"green_taken"}, 1, 0),
        hotspot("m20", "f2", "f13", {"bell_taken1"}, 0, 1),
        hotspot("m21", "f2", "f28", {"rose_taken"}, 2, 1),
        hotspot("m22", "f2", "f8", {"length_used"}, 2, 0),
        hotspot("m23", "f2", "f20", {"round_colours_used"}, 3, 0),
        hotspot("m24", "f2", "f18", {"fishfood_taken", "bell_angle_used"}, 1, 1),
        hotspot("m25", "f2", "f6", {"opener_taken"}, 0, 0),
        hotspot("m26", "f2", "f24", {"designs_used"}, 0, 2),
        hotspot("m27", "f2", "f26", {"paper_taken"}, 1, 2),
        hotspot("m28", "f2", "f17", {"bell_taken4"}, 2, 2),
    };
    h[4].neverArmed = true;
    // The plant's hotspot lies on the whole plant, not on a strip above it.
    h[5].area = stationArea(3, 2);
    return h;
}

tpl::RoomConfig build() {
    tpl::RoomConfig c;
    c.gameName = "game1";
    c.total = kItemCount;
    c.frames = kFinalFrame;
    std::vector<tpl::FrameRow> views = {{4, "main", FrameKind::RoomView, title("main")},
                                        {5, "f1", FrameKind::RoomView, title("f1")},
                                        {6, "f2", FrameKind::RoomView, title("f2")}};
    for (int f = 7; f <= 35; ++f) {
        const std::string label = "f" + std::to_string(f - 4);
        views.push_back({f, label, FrameKind::CloseUp, title(label)});
    }
    views.push_back({kEscapeFrame, "f32", FrameKind::Escape, title("f32")});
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
    // Each close-up's down arrow returns to the view of the hotspot that opens it; "f19",
    // which no hotspot opens, shows one that leads nowhere.
    c.hotspots = hotspots();
    for (auto& back : tpl::backArrows(c.hotspots)) c.arrows.push_back(std::move(back));
    c.arrows.push_back({"Down_btn", "f19", "", {}, true});
    c.miniatures = miniatures();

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
    auto it = kTitles.find(label);
    return it == kTitles.end() ? std::string() : it->second;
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
