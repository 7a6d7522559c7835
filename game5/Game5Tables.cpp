#include "game5/Game5Tables.h"

#include "game5/MyVar5.h"
#include "template/document/DocumentGame.h"

namespace game5 {

namespace {

using tpl::FrameKind;
using tpl::KeyKind;
using tpl::SaveKey;

// A spot list holds its placeholder "" first and then spot numbers of its room.
tpl::KeyCheck spotListCheck(const std::string& name, int spots) {
    // Name and limit are captured by value, so the check stays usable after this call returns. A
    // valid list yields nullopt, any other yields the message describing it.
    return [name, spots](const rt::Value& v, const tpl::DocumentGame&) -> std::optional<std::string> {
        const rt::List& l = v.asList();
        // The emptiness test must come first, because the other two read l[0].
        if (l.empty() || !l[0].isText() || !l[0].asText().empty())
            return name + " does not begin with its placeholder: " + v.toString();
        // Starts at 1 to skip the placeholder. Order and repeats are not examined, so a list
        // holding 3 twice passes.
        for (std::size_t i = 1; i < l.size(); ++i) {
            const rt::Value& e = l[i];
            // Comparing the number with its integer form rejects fractions. With spots = 7, the
            // values 1 to 7 pass while 0, 8 and 2.5 are refused.
            if (!e.isNumber() || e.asNumber() != static_cast<double>(e.asInt()) || e.asInt() < 1 || e.asInt() > spots)
                return name + " holds " + e.toString() + ", which is not one of its numbers 1 to " + std::to_string(spots);
        }
        return std::nullopt;
    };
}

// Names are matched from the top and whatever matches nothing becomes a flag. A new global that
// holds a number or a list therefore needs its own line here, besides its entry in the saved
// names.
SaveKey globalKey(const std::string& name) {
    if (name == "TopCount") return SaveKey::integer(name).inGlobals().within(0, 7);
    if (name == "IconCount") return SaveKey::integer(name).inGlobals().countsPiecesOf(kIcon);
    if (name == "GoldCount") return SaveKey::integer(name).inGlobals().countsPiecesOf(kGold);
    if (name == "PieceCount") return SaveKey::integer(name).inGlobals().within(0, 12);
    if (name.rfind("MArr", 0) == 0) {
        // The last character is the room number, so a name ending in 2 gives room 2 and its 7
        // spots. The digit must be 0 to 4 to stay inside kSpotCount.
        const int room = name.back() - '0';
        // The starting list and the check take the same spot count, so a change to kSpotCount
        // reaches both.
        return SaveKey::list(name, KeyKind::MixedList, MyVar5::startList(kSpotCount[static_cast<std::size_t>(room)]).asList())
            .inGlobals()
            .checkedBy(spotListCheck(name, kSpotCount[static_cast<std::size_t>(room)]));
    }
    // Uses the spot list check with a fixed limit of 12, as these numbers do not belong to one
    // room. It starts with the placeholder alone.
    if (name == "PieceArr")
        return SaveKey::list(name, KeyKind::MixedList, {rt::Value("")}).inGlobals().checkedBy(spotListCheck(name, 12));
    // These counters carry no range or piece count, unlike the ones above.
    if (name == "NCount" || name == "cnt" || name == "ClueCount") return SaveKey::integer(name).inGlobals();
    return SaveKey::flag(name).inGlobals();
}

tpl::SelectConfig build() {
    tpl::SelectConfig c;
    c.gameName = "game5";
    c.total = kItemCount;
    c.frames = kFinalFrame;
    c.frameRows = tpl::documentFrames({{kMainFrame, "main", FrameKind::RoomView, "Room 1"},
                                       {kF1Frame, "f1", FrameKind::RoomView, "Room 2"},
                                       {kF2Frame, "f2", FrameKind::RoomView, "Room 3"},
                                       {kF3Frame, "f3", FrameKind::RoomView, "Room 4"},
                                       {kBlankFrame, "", FrameKind::Blank}},
                                      kFinalFrame);
    c.title = "Escape Game 5";
    c.itemUse = tpl::ItemUse::Select;
    c.howToPlay = {
        "Tap a place in a room to look at it closer; \u25BC Back under a close-up closes it.",
        "The arrow on the right leads to the next room, Back at the bottom left to the room before.",
        "What you find goes into the bar on the left: tap an item to select it, then tap the place where it fits.",
        "Solve the puzzles and find the way out!",
    };
    for (int n = 1; n <= kItemCount; ++n) c.itemNames[n] = itemNames()[static_cast<std::size_t>(n - 1)];
    c.itemFlags = itemFlags();
    c.itemLastUses = itemLastUses();
    // The screw in the exit door.
    c.wonFlags = {"screw_hitted"};
    c.moveWaitMs = 200;
    // The right arrow leads on from room to room and is hidden in the last; the left arrow
    // leads back but never shows (the back button leads back as it does).
    const char* const rooms[] = {"main", "f1", "f2", "f3"};
    for (std::size_t k = 0; k + 1 < std::size(rooms); ++k) {
        c.arrows.push_back({.arrow = "Right_btn", .from = rooms[k], .to = rooms[k + 1]});
        c.arrows.push_back({.arrow = "Left_btn", .from = rooms[k + 1], .to = rooms[k], .shown = false});
    }
    c.arrowsTakeClick = true;
    c.loopSound = "gameSound";
    c.cleanupRunsFinReset = true;
    c.clockText = "0";

    // The bar: five pages of 270 one under the other; `mov_up1` shows the next page and
    // `mov_dwn` the one before, each on its press, a second a slide; five slots a page.
    c.bar = {.axis = tpl::BarAxis::Vertical, .step = 270, .first = 0, .pages = 5, .slideMs = 1000,
             .forwardArrow = "mov_up1", .backArrow = "mov_dwn", .backOnPress = true, .slotsPerPage = 5};

    // A press selects (again); nothing deselects but another press or a use. The kite and the
    // box open their pages unless the other one's page shows.
    c.select = {.pressAgainDeselects = false,
                .panelCloseDeselects = false,
                .nameText = "",
                .views = {{kKite, 2}, {kBox, 3}},
                .viewPress = tpl::ViewPress::UnlessAnotherPage,
                .goneX = kOffStageX};
    c.counted = {{kIcon, "IconCount", "gtxt", {}}, {kGold, "GoldCount", "gtxt", {}}};
    c.panelOpen = {0, 0};
    c.panelClosed = {kOffStageX, kPanelClosedY};

    // Close-ups in place: spot clips m1.. of the room controller; HitClip and TopCount in the
    // globals; a close-up stays open through its opening and reward frames until it is closed.
    c.closeUps = {.openFlag = "HitClip", .topCount = "TopCount", .prefix = "m", .openUntilClosed = true};

    // The record: the clue list, the common header, lastFrame again, the 88 globals.
    c.keysBeforeHeader.push_back(SaveKey::list("clueArr", KeyKind::TextList, {rt::Value("")}));
    c.keysAfterHeader.push_back(SaveKey::integer("lastFrame").inGlobals());
    for (const auto& name : MyVar5::savedNames()) c.keysAfterHeader.push_back(globalKey(name));
    return c;
}

}  // namespace

// Items 7 and 9 are absent from the literal rows because the loops add them once per piece: 27
// rows plus 5 and 4 make 36. The digits in a flag need not match the item's name; item 16 is
// "Piece 6" but uses piece2_taken.
const std::vector<tpl::ItemFlag>& itemFlags() {
    static const std::vector<tpl::ItemFlag> rows = [] {
        std::vector<tpl::ItemFlag> r = {
            {1, "kite1_taken"},    {2, "doll2_taken"},    {3, "doll3_taken"},    {4, "doll1_taken"},
            {5, "piece5_taken"},   {6, "kite2_taken"},    {8, "screw_taken"},    {10, "box_taken"},
            {11, "piece10_taken"}, {12, "piece12_taken"}, {13, "piece7_taken"},  {14, "piece3_taken"},
            {15, "piece8_taken"},  {16, "piece2_taken"},  {17, "piece1_taken"},  {18, "piece9_taken"},
            {19, "piece6_taken"},  {20, "piece4_taken"},  {21, "soap_taken"},    {22, "cloth2_taken"},
            {23, "choco_taken"},   {24, "brush_taken"},   {25, "paste_taken"},   {26, "knife_taken"},
            {27, "cloth1_taken"},  {28, "piece11_taken"}, {29, "piece13_taken"},
        };
        // The counted items: one row per piece there is to take.
        for (int k = 1; k <= 5; ++k) r.push_back({kIcon, "icon" + std::to_string(k) + "_taken"});
        for (int k = 1; k <= 4; ++k) r.push_back({kGold, "gold" + std::to_string(k) + "_taken"});
        return r;
    }();
    return rows;
}

const std::vector<tpl::LastUse>& itemLastUses() {
    static const std::vector<tpl::LastUse> rows = [] {
        std::vector<tpl::LastUse> r = {
            {kKite, {"kite2_taken"}},   {2, {"doll1_hitted"}},      {3, {"doll2_hitted"}},  {4, {"doll3_hitted"}},
            {5, {"doll4_hitted"}},      {6, {"doll5_hitted"}},      {kScrew, {"screw_hitted"}}, {kBox, {"gold4_taken"}},
            {21, {"soap_hitted"}},      {22, {"cloth2_hitted"}},    {kChocolate, {"choco_hitted"}},
            {24, {"brush_hitted"}},     {25, {"paste_hitted"}},     {26, {"knife_hitted"}}, {27, {"cloth1_hitted"}},
        };
        // The counted items: used up with their last piece placed.
        tpl::LastUse icons{kIcon, {}, {}, 0}, gold{kGold, {}, {}, 0};
        for (int k = 1; k <= 5; ++k) icons.allOf.push_back("icon" + std::to_string(k) + "_hitted");
        for (int k = 1; k <= 4; ++k) gold.allOf.push_back("gold" + std::to_string(k) + "_hitted");
        r.push_back(icons);
        r.push_back(gold);
        // The picture's pieces, each placed on its own place, listed in PieceArr.
        const std::pair<int, int> pieces[] = {{11, 1}, {12, 2},  {13, 3},  {14, 4},  {15, 5},  {16, 6},
                                              {17, 7}, {18, 8},  {19, 9},  {20, 10}, {28, 11}, {29, 12}};
        for (const auto& [item, place] : pieces) r.push_back({item, {}, "PieceArr", place});
        return r;
    }();
    return rows;
}

const tpl::SelectConfig& config() {
    static const tpl::SelectConfig c = build();
    return c;
}

// Relies on the four room frames being consecutive: frame 4 gives room 1, frame 7 gives room 4,
// and the blank frame 8 gives 0.
int roomOfFrame(int frame) { return frame >= kMainFrame && frame <= kF3Frame ? frame - kMainFrame + 1 : 0; }

std::string roomLabel(int room) {
    switch (room) {
        case 1: return "main";
        case 2: return "f1";
        case 3: return "f2";
        case 4: return "f3";
        default: return "";
    }
}

// Position fixes the item number, so entries cannot be reordered or inserted midway: kChocolate is
// 23 and must find "Chocolate" at index 22.
const std::vector<std::string>& itemNames() {
    static const std::vector<std::string> names = {
        "Kite",    "Doll 1",   "Doll 2",   "Doll 3",   "Doll 4",      "Doll 5",      "Icon",      "Screw",
        "Coin",      "Box",    "Piece 1",  "Piece 2",  "Piece 3",     "Piece 4",     "Piece 5",   "Piece 6",
        "Piece 7", "Piece 8",  "Piece 9",  "Piece 10", "Soap",        "Clean cloth", "Chocolate", "Brush",
        "Paste",   "Knife",    "Cloth",    "Piece 11", "Piece 12"};
    return names;
}

}  // namespace game5
