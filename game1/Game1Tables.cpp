#include "game1/Game1Tables.h"

#include "game1/Game1Content.h"
#include "game1/NHouseMc1.h"

namespace game1 {

namespace {

using tpl::FrameKind;

// Close-up label -> the room view its down arrow returns to ("" for none).
const std::vector<std::pair<std::string, std::string>> kDownTargets = {
    {"f3", "f1"},    {"f4", "f1"},    {"f5", "main"},  {"f6", "f2"},   {"f7", "f2"},   {"f8", "f2"},
    {"f9", "f1"},    {"f10", "f1"},   {"f11", "main"}, {"f12", "main"}, {"f13", "f2"},  {"f14", "f1"},
    {"f15", "main"}, {"f16", "f2"},   {"f17", "f2"},   {"f18", "f2"},   {"f19", ""},    {"f20", "f2"},
    {"f21", "main"}, {"f22", "main"}, {"f23", "main"}, {"f24", "f2"},   {"f25", "f1"},  {"f26", "f2"},
    {"f27", "main"}, {"f28", "f2"},   {"f29", "f1"},   {"f30", "f1"},   {"f31", "main"},
};

const std::vector<tpl::HotspotRow> kHotspots = {
    {"m1", "main", "f27", {"peacockgreen_taken"}, false},
    {"m2", "main", "f15", {"bell_taken2"}, false},
    {"m3", "main", "f21", {"knife_taken"}, false},
    {"m4", "main", "f12", {"weight_taken4"}, false},
    {"m5", "main", "", {}, true},
    {"m6", "main", "f31", {}, false},  // the plant: first tap moves it (NHouseMc1::hotspotTap)
    {"m7", "main", "f11", {"weight_taken3"}, false},
    {"m8", "main", "f5", {"num_64829_used"}, false},
    {"m9", "main", "f22", {"springs_num_used"}, false},
    {"m29", "main", "f23", {"flowers_count_used"}, false},
    {"m10", "f1", "f14", {"num_alpha_used"}, false},
    {"m11", "f1", "f9", {"weight_taken1"}, false},
    {"m12", "f1", "f29", {"blue_taken"}, false},
    {"m13", "f1", "f25", {"boat_taken"}, false},
    {"m14", "f1", "f30", {"red_taken"}, false},
    {"m15", "f1", "f4", {"wet_towel_taken"}, false},
    {"m16", "f1", "f10", {"weight_taken2"}, false},
    {"m17", "f1", "f3", {"towel_taken"}, false},
    {"m18", "f2", "f16", {"bell_taken3"}, false},
    {"m19", "f2", "f7", {"green_taken"}, false},
    {"m20", "f2", "f13", {"bell_taken1"}, false},
    {"m21", "f2", "f28", {"rose_taken"}, false},
    {"m22", "f2", "f8", {"length_used"}, false},
    {"m23", "f2", "f20", {"round_colours_used"}, false},
    {"m24", "f2", "f18", {"fishfood_taken", "bell_angle_used"}, false},
    {"m25", "f2", "f6", {"opener_taken"}, false},
    {"m26", "f2", "f24", {"designs_used"}, false},
    {"m27", "f2", "f26", {"paper_taken"}, false},
    {"m28", "f2", "f17", {"bell_taken4"}, false},
};

// Each item and the flag its taking sets (the bell, counted, has one per piece).
const std::vector<tpl::ItemFlag> kItemFlags = {
    {1, "towel_taken"},      {2, "wet_towel_taken"}, {3, "opener_taken"},       {4, "green_taken"},
    {5, "weight_taken1"},    {6, "weight_taken2"},   {7, "weight_taken3"},      {8, "weight_taken4"},
    {kBell, "bell_taken1"},  {kBell, "bell_taken2"}, {kBell, "bell_taken3"},    {kBell, "bell_taken4"},
    {10, "fishfood_taken"},  {11, "knife_taken"},    {kBoat, "boat_taken"},     {kPaper, "paper_taken"},
    {14, "peacockgreen_taken"}, {15, "rose_taken"},  {16, "blue_taken"},        {17, "red_taken"},
};

tpl::RoomConfig build() {
    tpl::RoomConfig c;
    c.gameName = "game1";
    c.total = kItemCount;
    c.frames = kFinalFrame;
    std::vector<tpl::FrameRow> views = {{4, "main", FrameKind::RoomView},
                                        {5, "f1", FrameKind::RoomView},
                                        {6, "f2", FrameKind::RoomView}};
    for (int f = 7; f <= 35; ++f) views.push_back({f, "f" + std::to_string(f - 4), FrameKind::CloseUp});
    views.push_back({kEscapeFrame, "f32", FrameKind::Escape});
    c.frameRows = tpl::documentFrames(std::move(views), kFinalFrame);

    c.moveWaitMs = 10;
    c.arrows = {{"Right_btn", "main", "f1", {}, true},
                {"Right_btn", "f1", "f2", {}, true},
                {"Left_btn", "f1", "main", {}, true},
                {"Left_btn", "f2", "f1", {}, true}};
    for (const auto& [from, to] : kDownTargets) c.arrows.push_back({"Down_btn", from, to, {}, true});
    c.hotspots = kHotspots;

    c.loopSound = "bgSound";
    c.firstViewResetsScore = true;
    c.setupFirstOn = {"main"};
    c.countedItem = kBell;
    c.panelRoutes = {{{kBoat}, 2, {1, 2}, {}}, {{kPaper}, 3, {1, 3}, {}}};
    c.drops = dropTable();
    c.escapeDoor = "drs";

    // The take flight grows the item to 4 at the middle; the taken icon waits at y 74.2.
    c.take.zoomScale = 4;
    c.take.presetIconY = 74.2;
    // The bar: five pages of 347 with the strip placed at y 20, four slots a page from 43.
    c.bar.step = 347;
    c.bar.first = 20;
    c.bar.pages = 5;
    c.bar.slotInset = 43;

    // Save record after the header: total, the 70 flags in save order, the five counters.
#define GAME1_FLAG_NAME(name) c.progressFlags.push_back(#name);
    GAME1_PROGRESS_FLAGS(GAME1_FLAG_NAME)
#undef GAME1_FLAG_NAME
    c.keysAfterHeader.push_back(tpl::SaveKey::itemCount());
    for (auto& k : tpl::flagKeys(c.progressFlags)) c.keysAfterHeader.push_back(k);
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
    static const tpl::RoomClassNames n{"InventoryBar1", "BarStrip1", "ItemProxy1", "ItemPanel1"};
    return n;
}

}  // namespace game1
