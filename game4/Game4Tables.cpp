/*
 * Holds game 4's fixed data as constant tables and assembles the single configuration object from
 * them. Lookups by frame, label or hotspot number walk the tables directly and answer null when
 * nothing matches. The build step copies the views and item names into the configuration and adds
 * the bar, close-up, item and save-key settings. Numbers, labels and flag names tie the tables
 * together, and flag names are plain strings, so a rename has to be carried to every table that
 * uses the name.
 */
#include "game4/Game4Tables.h"

#include "game4/MyVar4.h"

namespace game4 {

namespace {

using tpl::FrameKind;
using tpl::SaveKey;

// The hotspot ranges run from 1 to 34 without a gap or an overlap; viewOfHotspot depends on that
// to find the one right view, and hotspotPosition counts places from `first`. No row's arrows lead
// to f3 or f4, and f2 is an arrow target only from f4, so an empty side here is a real dead end
// for the arrows.
const std::vector<ViewRow> kViews = {
    {.frame = 4, .label = "main", .title = "Washroom: the door wall", .container = "Clip1",
     .containerClass = "Game4View1", .first = 1, .last = 5, .right = "f1", .left = "f7"},
    {.frame = 5, .label = "f1", .title = "Washroom: the basin", .container = "Clip2", .containerClass = "quor751_233",
     .first = 6, .last = 9, .right = "", .left = "main"},
    {.frame = 6, .label = "f2", .title = "Washroom: the shelves", .container = "Clip3", .containerClass = "quor752_282",
     .first = 10, .last = 13, .right = "", .left = "f1"},
    {.frame = 7, .label = "f3", .title = "Washroom: the corner", .container = "Clip4", .containerClass = "quor753_341",
     .first = 14, .last = 16, .right = "", .left = "f7"},
    {.frame = 8, .label = "f4", .title = "Washroom: the exit", .container = "Clip5", .containerClass = "Game4View5",
     .first = 17, .last = 22, .right = "", .left = "f2"},
    {.frame = 9, .label = "f5", .title = "Washroom: the clock wall", .container = "Clip6",
     .containerClass = "Game4View6", .first = 23, .last = 25, .right = "", .left = "f6"},
    {.frame = 10, .label = "f6", .title = "Washroom: the bath", .container = "Clip7", .containerClass = "Game4View7",
     .first = 26, .last = 29, .right = "f5", .left = "main"},
    {.frame = 11, .label = "f7", .title = "Washroom: the window", .container = "Clip8", .containerClass = "quor757_515",
     .first = 30, .last = 34, .right = "main", .left = ""},
};

// Ten hotspots have no row because they have no finished look to restore: 5, 6, 11, 14 to 19 and
// 33. Some flags do double duty: key1_hitted is also the last use of item 17, and key_2_hitted is
// also the flag that wins the game.
const std::vector<FinishedLook> kFinished = {
    {1, "StarDone"},        {2, "SwapDone"},         {3, "DirectionDone"},  {4, "FlowerDone"},
    {7, "MoveDone"},        {8, "key1_hitted"},      {9, "Rounds_hitted"},  {10, "fingerprint1_hitted"},
    {12, "BookDone"},       {13, "SymbolDone"},      {20, "pipe1_hitted"},  {21, "LineDone"},
    {22, "key_2_hitted"},   {23, "TimeDone"},        {24, "ArrowDone"},     {25, "ColorDone"},
    {26, "BoardDone"},      {27, "SoapDone"},        {28, "RotateDone"},    {29, "DotDone"},
    {30, "WoodDone"},       {31, "ColorFlowerDone"}, {32, "AppleDone"},     {34, "PaperDone"},
};

const std::vector<HotspotRow> kHotspotRows = {
    {1, "Star lock", "quor457_60"},
    {2, "Sliding tiles", "quor555_67"},
    {3, "Direction lock", "quor442_56"},
    {4, "Flower lock", "quor426_41"},
    {5, "Flower colours", "quor626_90"},
    {6, "Apple picture", "quor787_279"},
    {7, "Ball path", "quor481_245"},
    {8, "Locked door", "quor477_235"},
    {9, "Rounds board", "quor490_271"},
    {10, "Scanner door", "quor508_292"},
    {11, "Star picture", "quor560_299"},
    {12, "Book lock", "quor504_287"},
    {13, "Symbol slide", "quor514_304"},
    {14, "Arrow target", "quor803_346"},
    {15, "Symbol picture", "quor522_342"},
    {16, "Direction picture", "quor524_344"},
    {17, "Board picture", "quor816_402"},
    {18, "Soap box", "quor529_361"},
    {19, "Colour cupboard", "quor815_396"},
    {20, "Pipe box", "quor814_382"},
    {21, "Line lock", "quor527_354"},
    {22, "Exit door", "quor581_369"},
    {23, "Clock", "quor538_416"},
    {24, "Arrow lock", "quor536_405"},
    {25, "Color lock", "quor821_410"},
    {26, "Colour board", "quor540_427"},
    {27, "Soap lock", "quor544_492"},
    {28, "Turning blocks", "quor542_444"},
    {29, "Dot lock", "quor545_508"},
    {30, "Wood pieces", "quor547_516"},
    {31, "Flower colour lock", "quor552_545"},
    {32, "Apple lock", "quor549_532"},
    {33, "Flower picture", "quor551_539"},
    {34, "Paper lock", "quor846_541"},
};

// Position gives the item number, starting at 1: "Toy key" stands at index 22 and is item 23,
// which is kToyKey. Inserting or removing a name in the middle would shift the later ones away
// from their constants and from the bare numbers used in the flag tables.
const std::vector<std::string> kItemNames = {
    "Rounds",  "Wood 1",  "Laser pen", "Machine", "Ball",     "Paper 1",  "Book",     "Cellotape",
    "Paper 2", "Tape",    "Fingerprint", "Golden cups", "Wood 2", "Arrows", "Cloth",  "Pipe",
    "Key 1",   "Icon 1",  "Icon 2",    "Knife",   "Paper 3",  "Symbol 1", "Toy key",  "Toy",
    "Icon 3",  "Icon 4",  "Key 2",     "Symbol 2", "Symbol 3", "Symbol 4",
};

tpl::SelectConfig build() {
    tpl::SelectConfig c;
    c.gameName = "game4";
    c.total = kItemCount;
    c.frames = kFinalFrame;
    std::vector<tpl::FrameRow> rows;
    // Only the room views, frames 4 to 11, are given a row here; the final frame's number, 12, is
    // passed to documentFrames separately.
    for (const auto& v : kViews) rows.push_back({v.frame, v.label, FrameKind::RoomView, v.title});
    c.frameRows = tpl::documentFrames(std::move(rows), kFinalFrame);
    c.moveWaitMs = 100;
    // Each view's right and left arrows lead where its row says; none shows while a
    // close-up is open.
    c.arrowSound = "Button";
    // An empty target adds no arrow, so the sixteen possible sides yield ten. For example, f7 has
    // only its right arrow, to main, while main gets both, to f1 and f7. The downPressed condition
    // must name the same flag as closeUps.openFlag below.
    for (const auto& v : kViews)
        for (const auto& [arrow, to] : {std::pair{"Right_btn", v.right}, std::pair{"Left_btn", v.left}})
            if (!to.empty())
                c.arrows.push_back({.arrow = arrow, .from = v.label, .to = to, .shownWhen = {{"downPressed", false}}});
    c.loopSound = "bgSound";
    c.clockText = "0";
    c.title = "Escape the Washroom";
    c.itemUse = tpl::ItemUse::Select;
    c.howToPlay = {
        "Tap a place in a room to look at it closer; the arrows at the sides lead to the next room.",
        "What you find goes into the bar: tap an item to select it, then tap the place where it fits. "
        "Some items open to be looked at closer.",
        "A close-up closes with its Close button.",
        "Solve the puzzles and find the way out!",
    };
    // Shifts the zero-based index to the item number, so index 0 becomes item 1.
    for (std::size_t n = 0; n < kItemNames.size(); ++n) c.itemNames[static_cast<int>(n) + 1] = kItemNames[n];
    c.resetClearsSoundSwitches = true;  // a new game and the final page switch both sounds on
    c.againOutOfTab = true;

    // The bar: three pages of 321 side by side, two seconds a slide, both arrows on their press.
    c.bar = {.axis = tpl::BarAxis::Horizontal, .step = 321, .first = 0, .pages = 3, .slideMs = 2000,
             .forwardArrow = "mov_up1", .backArrow = "mov_dwn", .backOnPress = true};

    c.select.pressAgainDeselects = true;
    c.select.lightSlots = true;
    c.select.nameText = "ntxt";
    // Pairs an item number with its panel page. Pages run from 2 to 10 and do not follow item
    // order: Paper 2 is item 9 but page 2. An item without a pair, such as the knife, has no page.
    c.select.views = {{kPaper2, 2}, {kCellotape, 3}, {kPaper3, 4}, {kToy, 5}, {kWood1, 6},
                      {kBook, 7},   {kBall, 8},      {kWood2, 9},  {kPaper1, 10}};
    c.select.viewPress = tpl::ViewPress::WhenClosedOrOwnPage;
    c.panelOpen = {kPanelX, kPanelY};
    // The closed x of 1500 lies beyond the 1024-wide stage, so closing works by moving the panel
    // out of sight.
    c.panelClosed = {kOffStageX, kPanelClosedY};
    c.select.goneX = kOffStageX;
    c.select.goneY = 1000;
    c.counted = {{kRounds, "RoundCount", "txt/stext", {}},
                 {kGoldencups, "GoldencupCount", "txt/stext", {}},
                 {kArrowsItem, "ArrowCount", "txt/stext", {"ArrowTakeCount", "ArrowCountnew"}}};

    c.closeUps.openFlag = "downPressed";
    c.closeUps.topCount = "TopCount";
    c.closeUps.viewFrame = "cframe";
    c.closeUps.prefix = "mv";

    // The record: the clue list, the header, then the 176 globals in order.
    c.keysBeforeHeader.push_back(SaveKey::list("clueArr", tpl::KeyKind::TextList, {rt::Value("")}));
    // A reference into the configuration, not a copy: the keys added here and the limits set on
    // them at the end of the function both land in the object that is returned.
    auto& keys = c.keysAfterHeader;
    for (auto& k : tpl::flagSaveKeys<MyVar4>(tpl::KeySource::Globals)) keys.push_back(k);
    // Each item tied to the marker that records its taking (one per piece of a counted item).
    c.itemFlags = {{kWood1, "wood1Num"},        {kWood2, "wood2Num"},       {3, "laserpenNum"},
                   {4, "machine1Num"},          {kBall, "ball1Num"},        {kPaper1, "paper1Num"},
                   {kPaper2, "paper2Num"},      {kPaper3, "paper3Num"},     {kBook, "book1Num"},
                   {kCellotape, "cellotapeNum"}, {kTapePiece, "cellotapepieceNum"}, {kFingerprint, "fingerprint1Num"},
                   {15, "cloth1Num"},           {kPipe, "pipe1Num"},        {17, "key1Num"},
                   {kKey2, "key2Num"},          {kIcon1, "icon1Num"},       {kIcon2, "icon2Num"},
                   {25, "icon3Num"},            {26, "icon4Num"},           {kKnife, "knifeNum"},
                   {kSymbol1, "symbolicon1Num"}, {28, "symbolicon2Num"},    {kSymbol3, "symbolicon3Num"},
                   {kSymbol4, "symbolicon4Num"}, {kToyKey, "toykeyNum"},    {kToy, "toy1Num"}};
    // Counted items repeat their item number with a different marker for each piece: item 1 gets
    // round1Num to round5Num, the cups get six markers and the arrows four.
    for (int k = 1; k <= 5; ++k) c.itemFlags.push_back({kRounds, "round" + std::to_string(k) + "Num"});
    for (int k = 1; k <= 6; ++k) c.itemFlags.push_back({kGoldencups, "goldencup" + std::to_string(k) + "Num"});
    for (int k = 1; k <= 4; ++k) c.itemFlags.push_back({kArrowsItem, "arrow" + std::to_string(k) + "Num"});
    // Each item's last use: the flag its target or puzzle sets, or the taking of what
    // replaces it (the tape's piece, the fingerprint, a symbol icon); the knife serves two
    // targets, the arrows leave the bar after their last shot and are used up by the bow.
    c.itemLastUses = {{kWood1, {"WoodDone"}},         {3, {"laserpen_hitted"}},      {4, {"machine1_hitted"}},
                      {kBall, {"symbolicon1Num"}},    {kPaper1, {"PaperDone"}},      {kBook, {"BookDone"}},
                      {kCellotape, {"cellotapepieceNum"}}, {kPaper2, {"fingerprint1Num"}},
                      {kTapePiece, {"cellotapepiece_hitted"}}, {kFingerprint, {"fingerprint1_hitted"}},
                      {kWood2, {"DotDone"}},          {kArrowsItem, {"ArrowDone"}},  {15, {"cloth1_hitted"}},
                      {kPipe, {"pipe1_hitted"}},      {17, {"key1_hitted"}},         {kIcon1, {"icon1_hitted"}},
                      {kIcon2, {"icon2_hitted"}},     {kKnife, {"knife1_hitted", "knife2_hitted"}},
                      {kPaper3, {"LineDone"}},        {kSymbol1, {"symbolicon2_hitted"}}, {kToyKey, {"toykey_hitted"}},
                      {kToy, {"symbolicon3Num", "symbolicon4Num"}}, {25, {"icon3_hitted"}},        {26, {"icon4_hitted"}},
                      {kKey2, {"key2_hitted"}},       {28, {"symbolicon4_hitted"}},  {kSymbol3, {"symbolicon1_hitted"}},
                      {kSymbol4, {"symbolicon3_hitted"}}};
    {
        // Several pieces share one item number here, so allOf names one flag for each piece. The
        // rounds need round1_hitted through round5_hitted, and a single piece in place does not
        // finish the item.
        tpl::LastUse rounds{kRounds, {}, {}, 0}, cups{kGoldencups, {}, {}, 0};
        for (int k = 1; k <= 5; ++k) rounds.allOf.push_back("round" + std::to_string(k) + "_hitted");
        for (int k = 1; k <= 6; ++k) cups.allOf.push_back("goldencup" + std::to_string(k) + "_hitted");
        c.itemLastUses.push_back(rounds);
        c.itemLastUses.push_back(cups);
    }
    // Key 2 turned in the exit door: the escape.
    c.wonFlags = {"key_2_hitted"};
    // Ranges play cannot pass: the open close-up is one of the 34 hotspots, the counters count
    // the pieces there are, the last shot at the arrow target is one of four.
    for (auto& k : keys) {
        // Keys are matched by exact name, and a name that matches no branch simply gets no limit.
        // Renaming one of these globals without changing its string here would silently drop its
        // check. Only the keys after the header are visited, so clueArr is untouched.
        if (k.key == "TopCount") k.within(0, kHotspots);
        else if (k.key == "RoundCount") k.countsPiecesOf(kRounds);
        else if (k.key == "GoldencupCount") k.countsPiecesOf(kGoldencups);
        else if (k.key == "ArrowCount" || k.key == "ArrowTakeCount") k.countsPiecesOf(kArrowsItem);
        else if (k.key == "ArrowhitCount") k.within(0, 4);
        // A view frame to return to (frame 1 after a reset).
        else if (k.key == "cframe") {
            // Returns a message for a bad value and nothing for a good one. Frames 1 and 4 to 11
            // pass; 3 gives "cframe 3 is no view". The fallback of -1 matches no view, so it is
            // refused too.
            k.checkedBy([](const rt::Value& v, const tpl::DocumentGame&) -> std::optional<std::string> {
                const auto f = v.asInt(-1);
                if (f != 1 && !viewAt(static_cast<int>(f))) return "cframe " + v.toString() + " is no view";
                return std::nullopt;
            });
        }
    }
    return c;
}

}  // namespace

const std::vector<ViewRow>& views() { return kViews; }

// Null for any frame outside 4 to 11, which the cframe check relies on. The pointer refers to the
// constant table, so it stays valid and must not be freed.
const ViewRow* viewAt(int frame) {
    for (const auto& v : kViews)
        if (v.frame == frame) return &v;
    return nullptr;
}

// An empty label matches no row, so looking up the target of a hidden arrow gives null.
const ViewRow* viewOf(const std::string& label) {
    for (const auto& v : kViews)
        if (v.label == label) return &v;
    return nullptr;
}

// Both ends of a range count: 13 still belongs to f2 and 14 is the first of f3. Numbers such as 0
// or 35 give null.
const ViewRow* viewOfHotspot(int n) {
    for (const auto& v : kViews)
        if (n >= v.first && n <= v.last) return &v;
    return nullptr;
}

const std::vector<FinishedLook>& finishedLooks() { return kFinished; }
const std::vector<HotspotRow>& hotspots() { return kHotspotRows; }

// Searches by the row's own number rather than its position, so row order does not matter; null
// outside 1 to 34.
const HotspotRow* hotspot(int n) {
    for (const auto& h : kHotspotRows)
        if (h.n == n) return &h;
    return nullptr;
}

const std::vector<std::string>& itemNames() { return kItemNames; }

// The first call must come after the tables above are initialised, because build reads them. A
// call from another source file's static initialiser could run too early and find them empty.
const tpl::SelectConfig& config() {
    static const tpl::SelectConfig c = build();
    return c;
}

const tpl::SelectBarLayout& barLayout() {
    // Five slots a page, clear of the paging arrows inside the window's ends.
    static const tpl::SelectBarLayout l{.perPage = 5, .inset = 56, .spacing = 52, .iconAlong = 48, .iconAcross = 66,
                                        .zoomMark = true};
    return l;
}

// Lays a view's hotspots out in rows of three, 277 apart across and 150 down. Hotspot 21 is in f4,
// which starts at 17, so i is 4: column 1, row 1, giving 512, 285. The integer division picks the
// row. A number in no view falls back to the first place, 235, 135.
rt::Point hotspotPosition(int n) {
    const ViewRow* v = viewOfHotspot(n);
    const int i = v ? n - v->first : 0;
    return {235.0 + (i % 3) * 277, 135.0 + (i / 3) * 150};
}

}  // namespace game4
