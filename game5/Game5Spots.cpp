// The spot clips of game 5's four rooms. Every spot clip stands at the origin of its room
// controller and draws in stage units: its room look (frame 1) under its hotspot, its close-up
// (frame 2 on) over the whole room picture. Members of the template's families are described
// by tables here; the picture board and the sliding puzzle are game 5's own classes.
#include <map>
#include <memory>

#include "game5/Game5Content.h"
#include "game5/Game5Tables.h"
#include "game5/NHouseMc5.h"
#include "game5/PlacingSlot.h"
#include "game5/RoomController.h"
#include "game5/Symbol115_309.h"
#include "game5/Symbol57_92.h"
#include "game5/wdrfawg_62.h"
#include "template/families/DialLock.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FlagClip.h"
#include "template/families/StageClip.h"
#include "template/families/SwapPuzzle.h"
#include "template/families/SwapTile.h"
#include "template/families/FamilyRegistry.h"

namespace game5 {

namespace {

using tpl::atFrame;
using tpl::atLabel;
using tpl::ChildRule;
using tpl::GameAction;
using tpl::FamilyHost;
using tpl::FlagClipSpec;
using tpl::FrameScript;
using tpl::Reward;
using tpl::Stage;

constexpr double kCX = kRoomArea.x + kRoomArea.w / 2, kCY = kRoomArea.y + kRoomArea.h / 2;
constexpr rt::Colour kLockFill = 0xFF8090A0, kDialFill = 0xFFE8E8F0, kTileFill = 0xFFD0E0F0, kSlotFill = 0xFF706050;

const char* const kDialClass = "G5Dial";            // ten faces: every answer of game 5 fits
const char* const kSlideTileClass = "G5SlideTile";  // faces 1 to 5 and the blank 6
const char* const kSwapTileClass = "G5SwapTile";    // faces 1 to 12
const char* const kDotClass = "G5Dot";              // a room look's small slot: 1 empty, 2 filled

rt::Point at(int room, int spot) {
    const SpotPlace* p = spotPlace(room, spot);
    return p ? rt::Point{p->x, p->y} : rt::Point{};
}

// ------------------------------------------------------------------ game calls

// The spot clip handed out its last reward: its spot leaves the room's list and the close-up
// closes at once.
GameAction finishes(int spot) {
    return [spot](FamilyHost& h) {
        if (NHouseMc5* g = NHouseMc5::of(h)) g->finishSpot(spot);
    };
}

GameAction inputOff() {
    return [](FamilyHost& h) { h.DisabledFunc(); };
}

GameAction both(GameAction a, GameAction b) {
    return [a = std::move(a), b = std::move(b)](FamilyHost& h) {
        if (a) a(h);
        if (b) b(h);
    };
}

// Spot `spot` of room `room` leaves its list (a solved puzzle retires the spot that held its
// clue or gate).
GameAction retires(int room, int spot) {
    return [room, spot](FamilyHost& h) {
        if (NHouseMc5* g = NHouseMc5::of(h)) g->myVar().removeSpot(room, spot);
    };
}

using tpl::addMember;

void addFlagClip(rt::Registry& registry, const std::string& cls, std::shared_ptr<FlagClipSpec> desc, rt::Timeline tl) {
    tpl::addFlagClip(registry, cls, std::move(desc), std::move(tl), true);
}

// A spot clip's timeline: `frames` stopped frames, the room look at its hotspot on frame 1
// and the close-up from frame 2 on.
rt::Timeline spotTimeline(int frames, rt::Point p, const std::string& roomText, const std::string& title) {
    rt::Timeline tl;
    tl.frames = frames;
    tl.autoplay = false;
    tl.frameLooks[1] = roomLook(p.x, p.y, roomText, kRoomFill);
    tl.frameLooks[2] = closeUpLook(title);
    return tl;
}

// The last frame of a finished spot: its emptied room look, shown as done.
void emptiedLook(rt::Timeline& tl, int frame, rt::Point p, const std::string& text) {
    tl.frameLooks[frame] = roomLook(p.x, p.y, text, kDoneFill);
    tl.doneFrom = frame;
}

// The state line `g1` of a room look.
rt::Placement stateLine(const std::string& cls, rt::Point p) { return rt::place(cls, "g1", 1, 1, p.x, p.y + 34); }

rt::Placement reward(const std::string& name, int from, int to, double x, double y, int item) {
    return itemBox(name, from, to, x, y, item);
}

// ------------------------------------------------------------------ dial locks

struct LockRow {
    std::string cls;
    int room, spot, number;
    std::vector<int> answers;
    std::vector<std::string> gates;
    std::string solved;
    GameAction onSolve;  // the input lock and the spots it retires
    int offFrame, onFrame, rewardFrame;
    std::string rewardFlag;
    int item;
    bool waitsWithInputOn;  // its wait and opening leave input on: a close-up closed meanwhile stays shut
};

std::vector<LockRow> locks() {
    // Dial lock 2 retires the gold board only once the board's icon is taken: the board
    // holds one of the five icons the icon board needs.
    GameAction lock2 = [](FamilyHost& h) {
        if (NHouseMc5* g = NHouseMc5::of(h); g && g->myVar().icon5_taken) g->MarrSpliceFun3(1);
    };
    return {
        {"Symbol56_286", 2, 2, 1, {8, 7, 10, 3, 5}, {"open3"}, "puzzlesolved1", retires(4, 1), 0, 0, 3, "piece6_taken", 19,
         true},
        {"Symbol134_330", 2, 5, 2, {2, 4, 1, 3}, {"gold4_hitted"}, "puzzlesolved2", lock2, 3, 10, 11, "choco_taken", 23, true},
        {"Symbol71_366", 3, 2, 3, {3, 2, 4, 1, 5}, {"cloth2_hitted"}, "puzzlesolved3", both(inputOff(), retires(2, 3)), 0, 11,
         12, "piece7_taken", 13, false},
        {"Symbol108_414", 3, 3, 4, {3, 4, 1, 5, 2}, {"brush_hitted"}, "puzzlesolved4", both(inputOff(), retires(1, 6)), 3, 22,
         23, "icon1_taken", 7, false},
        {"Symbol95_95", 1, 2, 5, {6, 5, 2, 4}, {"butClue_saw"}, "puzzlesolved5", inputOff(), 0, 13, 14, "gold1_taken", 9, false},
        {"Symbol82_396", 3, 5, 6, {2, 7, 5, 2, 7}, {"open2", "MathClue_saw"}, "puzzlesolved6",
         both(inputOff(), both(retires(2, 1), retires(1, 7))), 0, 13, 14, "piece11_taken", 28, false},
    };
}

void registerLocks(rt::Registry& registry) {
    registerStateLine(registry, "G5LockState", {"locked", "open"}, {{"a2", 2}});
    tpl::registerFaces(registry, kDialClass, 10, 64, 64, kDialFill);
    for (const LockRow& l : locks()) {
        const rt::Point p = at(l.room, l.spot);
        const int last = l.rewardFrame + 1;
        const std::string name = "Lock " + std::to_string(l.number);
        const int dials = static_cast<int>(l.answers.size());
        rt::Timeline tl = spotTimeline(last, p, "", name + " (" + std::to_string(dials) + " dials): tap a dial to turn it");
        tl.labels = {{"a2", l.rewardFrame}};
        if (l.rewardFrame > 3) tl.frameLooks[3] = closeUpLook(name + ": opening...");
        tl.frameLooks[l.rewardFrame] = closeUpLook(name + ": open");
        emptiedLook(tl, last, p, "open, empty");
        tl.placements.push_back(stateLine("G5LockState", p));
        for (int k = 1; k <= dials; ++k) {
            rt::Placement d = rt::place(kDialClass, "d" + std::to_string(k), 2, std::max(2, l.rewardFrame - 1),
                                        kCX + (k - 1 - (dials - 1) / 2.0) * 84, kCY + 20);
            d.control = true;
            tl.placements.push_back(d);
        }
        tl.placements.push_back(reward("pt1", l.rewardFrame, l.rewardFrame, kCX, kCY, l.item));

        auto s = std::make_shared<tpl::DialLockSpec>();
        s->clip.restores = {{{l.rewardFlag}, atFrame(last)}};
        s->clip.frames[1].children = {{"g1", {l.solved}, false, false, 2}};
        s->clip.frames[last].stop = true;
        s->answers = l.answers;
        s->gates = l.gates;
        s->solvedFlag = l.solved;
        s->onSolve = l.onSolve;
        s->delayMs = 200;
        s->dialFrame = 2;
        s->openFrom = atFrame(3);
        s->offFrame = l.offFrame;
        s->onFrame = l.onFrame;
        s->lastFrame = l.rewardFrame;
        s->rewards = {{"pt1", l.rewardFlag, l.item, finishes(l.spot)}};
        s->retestOnDialFrame = true;
        s->wrap = true;
        s->solvedRestoresLast = false;
        if (l.waitsWithInputOn) s->opensOnlyOn = 2;
        addMember<tpl::DialLock>(registry, l.cls, s, std::move(tl));
    }
}

// ------------------------------------------------------------------ sliding and swap puzzles

rt::Timeline slideTiles() {
    rt::Timeline tl;
    tl.frames = 6;
    tl.autoplay = false;
    for (int f = 1; f <= 5; ++f) tl.frameLooks[f] = tpl::labelledBox(80, 80, kTileFill, std::to_string(f), 22);
    tl.frameLooks[6] = {rt::box(-40, -40, 80, 80, 0xFF908070, 0xFF605040)};
    return tl;
}

// A tile puzzle in its close-up: tiles m1..mN in rows of `columns`, armed on frame 2; solved,
// it waits 200 ms with input off, plays its opening and stops on its reward frame "a2" with an
// icon to take, the frame after being its room look once that is taken (or once solved).
struct TilePuzzle {
    std::string cls;
    int room, spot;
    std::string name, title, roomText, solvedText;
    std::string stateClass;  // the room look's state line g1, shown solved at "a2" ("" none)
    std::string tileClass;
    int columns;
    double pitch, top;  // between tile centres; the first row's centre below the close-up's
    std::vector<int> startFaces, goal;          // by cell, from cell 1
    std::vector<std::vector<int>> neighbours;   // by cell, index 0 unused
    std::vector<std::string> gates;
    std::string solvedFlag, rewardFlag;
    std::vector<std::string> emptiedBy;  // the flags that show the last frame in the room
    int onFrame;
    GameAction onSolve;
    rt::Glow glow;
};

template <class Member>
void addTilePuzzle(rt::Registry& registry, const TilePuzzle& t) {
    const rt::Point p = at(t.room, t.spot);
    const int reward = t.onFrame + 1, last = reward + 1, tiles = static_cast<int>(t.startFaces.size());
    rt::Timeline tl = spotTimeline(last, p, t.roomText, t.name + ": " + t.title);
    tl.labels = {{"a2", reward}};
    tl.frameLooks[3] = closeUpLook(t.name + ": solved, opening...");
    tl.frameLooks[reward] = closeUpLook(t.name + ": open");
    emptiedLook(tl, last, p, t.solvedText);
    if (!t.stateClass.empty()) tl.placements.push_back(stateLine(t.stateClass, p));
    for (int k = 1; k <= tiles; ++k) {
        const int c = (k - 1) % t.columns, r = (k - 1) / t.columns;
        rt::Placement tile = rt::place(t.tileClass, "m" + std::to_string(k), 2, t.onFrame - 1,
                                       kCX + (c - (t.columns - 1) / 2.0) * t.pitch, kCY + t.top + r * t.pitch);
        tile.control = true;
        tl.placements.push_back(tile);
    }
    tl.placements.push_back(itemBox("pt1", reward, reward, kCX, kCY, kIcon));
    auto s = std::make_shared<tpl::SwapPuzzleSpec>();
    s->clip.restores = {{t.emptiedBy, atFrame(last)}};
    if (!t.stateClass.empty()) s->clip.frames[1].children = {{"g1", {t.solvedFlag}, false, false, 2}};
    s->clip.frames[2].jumps = {{{t.solvedFlag}, atLabel("a2")}};
    s->clip.frames[t.onFrame].inputOn = true;
    s->clip.frames[reward].stop = true;
    s->clip.frames[reward].rewards = {{"pt1", t.rewardFlag, kIcon, finishes(t.spot)}};
    s->clip.frames[last].stop = true;
    s->tiles = tiles;
    s->startFaces.push_back(0);
    for (int f : t.startFaces) s->startFaces.push_back(f);
    s->neighbours = t.neighbours;
    for (int k = 1; k <= tiles; ++k) s->goal[k] = t.goal[static_cast<std::size_t>(k - 1)];
    s->gates = t.gates;
    s->solvedFlag = t.solvedFlag;
    s->onSolve = t.onSolve;
    s->solveFrom = 3;
    s->tileFrame = 2;
    s->delayMs = 200;
    s->glow = t.glow;
    addMember<Member>(registry, t.cls, s, std::move(tl));
}

rt::Glow glowOf(rt::Colour colour, double blur, double strength) {
    rt::Glow g;
    g.colour = colour;
    g.alpha = 1;
    g.blurX = g.blurY = blur;
    g.strength = strength;
    g.quality = 2;  // medium
    return g;
}

void registerPuzzles(rt::Registry& registry) {
    registry.add<tpl::SwapTile>(kSlideTileClass, slideTiles());
    tpl::registerTiles(registry, kSwapTileClass, 12, 70, 70, kTileFill);
    registerStateLine(registry, "G5SlideState", {"tiles mixed", "tiles in order"}, {{"a2", 2}});

    // The sliding puzzle (f1, spot 4): cells 1..5 on top, 6..10 below; the moving tile glows
    // white (default strength).
    TilePuzzle slide{"Symbol115_309", 2, 4, "Sliding tiles", "tap a tile beside the gap to slide it", "", "solved, empty",
                     "G5SlideState", kSlideTileClass, 5, 90, -25, {3, 4, 2, 1, 6, 2, 5, 4, 3, 1}, {1, 2, 3, 4, 6, 1, 2, 3, 4, 5},
                     {{}, {2, 6}, {1, 3, 7}, {2, 4, 8}, {3, 5, 9}, {4, 10}, {1, 7}, {6, 8, 2}, {7, 9, 3}, {8, 10, 4}, {9, 5}},
                     {}, "puzzlesolved7", "icon3_taken", {"icon3_taken"}, 13, inputOff(), glowOf(0xFFFFFFFF, 7, 2)};
    addTilePuzzle<Symbol115_309>(registry, slide);

    // The swap puzzle (f2, spot 6): cells 1..12 row by row, three to a row; each chosen tile
    // glows green.
    std::vector<int> order;
    for (int k = 1; k <= 12; ++k) order.push_back(k);
    TilePuzzle swap{"Symbol128_379", 3, 6, "Swap tiles", "tap a tile, then the one above or below it (sideways in the bottom row)",
                    "tiles mixed", "tiles in order", "", kSwapTileClass, 3, 80, -130, {9, 12, 1, 7, 5, 3, 4, 2, 11, 10, 6, 8}, order,
                    {{}, {4}, {5}, {6}, {1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}, {6, 12}, {11, 7}, {10, 8, 12}, {11, 9}},
                    {"SwapClue_saw"}, "puzzlesolved8", "icon4_taken", {"puzzlesolved8"}, 12, both(inputOff(), retires(1, 1)),
                    glowOf(0xFF00FF00, 4, 3)};
    addTilePuzzle<tpl::SwapPuzzle>(registry, swap);
}

// ------------------------------------------------------------------ boards

// A slot class of a board: frames 1 empty, 2.. the placing, the last showing `what` placed.
rt::Timeline slotTimeline(int last, double w, double h, const std::string& what) {
    rt::Timeline tl;
    tl.frames = last;
    tl.autoplay = false;
    tl.frameLooks[1] = {rt::box(-w / 2, -h / 2, w, h, kSlotFill, 0xFF302820)};
    tl.frameLooks[2] = {rt::box(-w / 2, -h / 2, w, h, 0xFFB0A070, 0xFF302820)};
    tl.frameLooks[last] = tpl::labelledBox(w, h, kItemFill, what, 12);
    return tl;
}

void addSlot(rt::Registry& registry, const std::string& cls, PlacingSlotSpec desc, rt::Timeline tl) {
    auto s = std::make_shared<const PlacingSlotSpec>(std::move(desc));
    registry.add(cls, [s] { return std::make_shared<PlacingSlot>(s); }, std::move(tl));
}

bool allSet(NHouseMc5& g, const std::vector<std::string>& flags) {
    for (const auto& f : flags)
        if (!g.flag(f)) return false;
    return true;
}

std::vector<std::string> numbered(const std::string& stem, int count, const std::string& tail = "") {
    std::vector<std::string> out;
    for (int k = 1; k <= count; ++k) out.push_back(stem + std::to_string(k) + tail);
    return out;
}

// The room look's row of small slots (g1's s1..sN), frame 2 filled.
void registerDotRow(rt::Registry& registry, const std::string& cls, int dots, const std::string& full) {
    rt::Timeline tl;
    tl.frames = 2;
    tl.autoplay = false;
    tl.labels = {{"a2", 2}};
    tl.frameLooks[2] = {rt::label(full, -70, -11, 140, 22, 12)};
    for (int k = 1; k <= dots; ++k)
        tl.placements.push_back(rt::place(kDotClass, "s" + std::to_string(k), 1, 1, (k - 1 - (dots - 1) / 2.0) * 14, 0));
    registry.addPlain(cls, tl);
}

// A board of five slots in a row under one target (main's doll and icon boards): each
// selected item tapped on the target fills the next slot whose flag is clear; the board full
// plays its opening to its reward frame "a2", and its room look shows the slots filled.
struct SlotBoard {
    std::string cls;
    int spot;
    std::string name, title, target;
    std::string rowClass;  // the room look's row of slots
    int rowDots;
    std::string rowFull;
    std::vector<std::string> slotClasses;  // slot k's class at k - 1
    double spacing;
    int slotsUntil;          // the slots stand on frames 2 to this one
    std::vector<int> items;  // slot k takes item items[k - 1]
    bool pieces;             // counted items: a piece at a time
    std::vector<std::string> flags;  // slot k filled
    int onFrame, rewardFrame;
    std::string rewardFlag;
    int rewardItem;
    GameAction taken;
    ChildRule full;                 // the room look's row when the board is full
    std::vector<std::string> done;  // opening the close-up with these set shows the reward frame
};

void addSlotBoard(rt::Registry& registry, const SlotBoard& b) {
    const rt::Point p = at(1, b.spot);
    const int last = b.rewardFrame + 1;
    const int slotLast = registry.timeline(b.slotClasses.front())->frames;
    registerDotRow(registry, b.rowClass, b.rowDots, b.rowFull);
    rt::Timeline tl = spotTimeline(last, p, "", b.title);
    tl.labels = {{"a2", b.rewardFrame}};
    tl.frameLooks[3] = closeUpLook(b.name + ": full, opening...");
    tl.frameLooks[b.rewardFrame] = closeUpLook(b.name + ": open");
    emptiedLook(tl, last, p, "full, empty");
    tl.placements.push_back(stateLine(b.rowClass, p));
    tl.placements.push_back(tpl::placeControl("mc1", 2, 2, kCX, kCY + 120, 520, 70, kAreaFill, b.target));
    for (std::size_t k = 0; k < b.slotClasses.size(); ++k)
        tl.placements.push_back(rt::place(b.slotClasses[k], "s" + std::to_string(k + 1), 2, b.slotsUntil,
                                          kCX + (static_cast<double>(k) - 2) * b.spacing, kCY - 20));
    tl.placements.push_back(reward("pt1", b.rewardFrame, b.rewardFrame, kCX, kCY, b.rewardItem));
    auto s = std::make_shared<tpl::StageClipSpec>();
    s->clip.restores = {{{b.rewardFlag}, atFrame(last)}};
    for (int k = 1; k <= b.rowDots; ++k)
        s->clip.frames[1].children.push_back({"g1/s" + std::to_string(k), {b.flags[static_cast<std::size_t>(k - 1)]}, false, false, 2});
    s->clip.frames[1].children.push_back(b.full);
    s->clip.frames[2].jumps = {{b.done, atLabel("a2")}};
    s->clip.frames[3].inputOff = true;
    s->clip.frames[b.onFrame].inputOn = true;
    s->clip.frames[b.rewardFrame].stop = true;
    s->clip.frames[b.rewardFrame].rewards = {{"pt1", b.rewardFlag, b.rewardItem, b.taken}};
    s->clip.frames[last].stop = true;
    for (std::size_t k = 0; k < b.items.size(); ++k) {
        Stage st = stage(atFrame(2), "mc1", b.items[k], b.flags[k], atFrame(2), true);
        st.piece = b.pieces;
        st.consumes = !b.pieces;
        st.moves = "s" + std::to_string(k + 1);
        st.keepsArmed = true;
        st.passed = atFrame(slotLast);
        s->stages.push_back(st);
    }
    addMember<tpl::StageClip>(registry, b.cls, s, std::move(tl));
}

GameAction screwTaken() {
    return [](FamilyHost& h) {
        NHouseMc5* g = NHouseMc5::of(h);
        if (!g) return;
        RoomController* c = g->controller();
        if (c) c->arrSpliceFun(4);
        // The run is won for the shell: no further ad break in it.
        if (g->player()) g->player()->clock().clear(g->tInt);
        g->gameStatus = true;
        if (c) c->endFun();
    };
}

void registerBoards(rt::Registry& registry) {
    {
        rt::Timeline dot;
        dot.frames = 2;
        dot.autoplay = false;
        dot.frameLooks[1] = {rt::box(-5, -5, 10, 10, 0xFF605040, 0)};
        dot.frameLooks[2] = {rt::box(-5, -5, 10, 10, 0xFFFFE060, 0xFF605040)};
        registry.addPlain(kDotClass, dot);
    }
    const auto dolls = numbered("doll", 5, "_hitted");
    const auto icons = numbered("icon", 5, "_hitted");

    // Slots: five classes for the picture pieces, one for the dolls, two for the icons.
    struct PieceSlot {
        const char* cls;
        int test, last;
    };
    const PieceSlot pieces[] = {{"Symbol12copy2_67", 25, 26}, {"Symbol11copy3_69", 23, 24}, {"Tween9copy2_75", 22, 23},
                                {"Symbol8copy_77", 24, 25},  {"Symbol2copy2_85", 19, 20}};
    for (const auto& ps : pieces) {
        PlacingSlotSpec desc{ps.test, ps.last,
                             [](NHouseMc5& g) { return g.myVar().PieceCount >= Symbol57_92::kPieces; },
                             [](rt::Clip& board) { board.gotoAndStop(2); }};
        addSlot(registry, ps.cls, std::move(desc), slotTimeline(ps.last, 64, 48, "piece"));
    }
    addSlot(registry, "Symbol136_113",
            {14, 15, [dolls](NHouseMc5& g) { return allSet(g, dolls); }, [](rt::Clip& board) { board.gotoAndPlay(3); }},
            slotTimeline(15, 80, 90, "doll"));
    addSlot(registry, "Symbol173_133", {10, 11, {}, {}}, slotTimeline(11, 64, 64, "icon"));
    addSlot(registry, "Symbol177_137", {10, 11, [](NHouseMc5&) { return true; }, [](rt::Clip& board) { board.play(); }},
            slotTimeline(11, 64, 64, "icon"));

    // The picture board spot (main, spot 5) and the board in its close-up.
    {
        const rt::Point p = at(1, 5);
        rt::Timeline tl = spotTimeline(11, p, "", "Picture board");
        tl.labels = {{"a2", 11}};
        tl.frameLooks[11] = roomLook(p.x, p.y, "picture complete", kDoneFill);
        tl.doneFrom = 11;
        for (int k = 1; k <= 12; ++k)
            tl.placements.push_back(rt::place(kDotClass, "s" + std::to_string(k), 1, 1, p.x - 60 + (k - 1) * 11, p.y + 34));
        tl.placements.push_back(rt::place("Symbol57_92", "Symbol57_92", 2, 2, 0, 0));
        tl.placements.push_back(noteBox("pt1", 11, 11, p.x, p.y + 30, 60, 24, "box", 12, kItemFill));
        registry.add<wdrfawg_62>("wdrfawg_62", tl);

        rt::Timeline board;
        board.frames = 11;
        board.autoplay = false;
        board.labels = {{"a2", 11}};
        board.frameLooks[1] = {rt::label("Select a piece, then tap the half of the board it belongs to", kRoomArea.x,
                                         kRoomArea.y + 40, kRoomArea.w, 24, 14)};
        board.frameLooks[2] = {rt::label("The picture is complete...", kRoomArea.x, kRoomArea.y + 40, kRoomArea.w, 24, 14)};
        board.frameLooks[11] = {rt::label("Picture complete: a box was behind it", kRoomArea.x, kRoomArea.y + 40,
                                          kRoomArea.w, 24, 14)};
        board.placements.push_back(tpl::placeControl("mc1", 1, 1, kCX - 300, kCY + 10, 170, 260, kAreaFill,
                                              "Left half: pieces 1 3 5 8 9 12"));
        board.placements.push_back(tpl::placeControl("mc2", 1, 1, kCX + 300, kCY + 10, 170, 260, kAreaFill,
                                              "Right half: pieces 2 4 6 7 10 11"));
        for (int k = 1; k <= 12; ++k) {
            rt::Placement s = rt::place(pieces[(k - 1) % 5].cls, "s" + std::to_string(k), 1, 10,
                                        kCX - 105 + ((k - 1) % 4) * 70, kCY - 50 + ((k - 1) / 4) * 60);
            s.caption = std::to_string(k);
            board.placements.push_back(s);
        }
        board.placements.push_back(reward("pt1", 11, 11, kCX, kCY, kBox));
        registry.add<Symbol57_92>("Symbol57_92", board);
    }

    // The doll board (main, spot 3): five dolls in any order give an icon; the icon board
    // (main, spot 4): five icons fill its slots in turn and give the screw.
    addSlotBoard(registry, {"Symbol120_110", 3, "Doll shelf", "Doll shelf: select a doll, then tap the shelf",
                            "Shelf: put the selected doll here", "G5DollRow", 5, "all five dolls",
                            std::vector<std::string>(5, "Symbol136_113"), 100, 14, {2, 3, 4, 5, 6}, false, dolls, 14, 15,
                            "icon2_taken", kIcon, finishes(3), {"g1", {}, false, false, 2, dolls}, dolls});
    std::vector<std::string> iconSlots(4, "Symbol173_133");
    iconSlots.push_back("Symbol177_137");
    // With all five placed and the screw still there, the row shows the board full.
    addSlotBoard(registry, {"Symbol131_129", 4, "Board with five holes", "Board with five holes: select an icon, then tap the board",
                            "Board: put the selected icon here", "G5IconRow", 4, "all five icons", iconSlots, 90, 11,
                            std::vector<int>(5, kIcon), true, icons, 11, 12, "screw_taken", kScrew, screwTaken(),
                            {"g1", {"icon5_hitted"}, false, false, 2}, {"icon5_hitted"}});

    // The gold board (f2, spot 1): four coins, one place after the other, give an icon.
    {
        const rt::Point p = at(3, 1);
        rt::Timeline tl = spotTimeline(40, p, "coin board", "Coin board: select a coin, then tap the next place");
        tl.labels = {{"a2", 10}, {"a3", 11}, {"a4", 18}, {"a5", 19}, {"a6", 26}, {"a7", 27}, {"a8", 40}};
        const int stageFrames[] = {2, 10, 18, 26}, onFrames[] = {9, 17, 25, 39};
        for (int k = 1; k <= 4; ++k) {
            const int f = stageFrames[k - 1];
            tl.frameLooks[f] = closeUpLook("Coin board: " + std::to_string(k - 1) + " of 4 coins placed");
            tl.frameLooks[f + 1] = closeUpLook("Coin board: a coin goes in...");
            tl.placements.push_back(tpl::placeControl("mc" + std::to_string(k), f, f, kCX - 240 + (k - 1) * 160, kCY + 20, 120, 120,
                                               kAreaFill, "Place " + std::to_string(k) + ": put a coin here"));
        }
        tl.frameLooks[40] = closeUpLook("Coin board: all four coins placed");
        tl.placements.push_back(noteBox("clue", 40, 40, kCX, kCY + 110, 320, 50, "Lock 2: 2 4 1 3", 20));
        tl.placements.push_back(reward("pt1", 40, 40, kCX, kCY - 20, kIcon));
        auto s = std::make_shared<tpl::StageClipSpec>();
        const char* const stageLabels[] = {"", "a2", "a4", "a6", "a8"};
        const char* const playLabels[] = {"", "a3", "a5", "a7"};
        for (int k = 1; k <= 4; ++k) {
            const int f = stageFrames[k - 1];
            s->clip.frames[f].stop = true;
            s->clip.frames[f + 1].inputOff = true;
            s->clip.frames[onFrames[k - 1]].inputOn = true;
            Stage st = stage(k == 1 ? atFrame(2) : atLabel(stageLabels[k - 1]), "mc" + std::to_string(k), kGold,
                             "gold" + std::to_string(k) + "_hitted", k == 1 ? atFrame(3) : atLabel(playLabels[k - 1]), true);
            st.piece = true;
            st.consumes = false;
            st.passed = atLabel(stageLabels[k]);
            s->stages.push_back(st);
        }
        // The icon taken after dial lock 2 was solved finishes the board's spot (the lock let
        // it stay while its icon waited).
        GameAction iconTaken = [](FamilyHost& h) {
            if (NHouseMc5* g = NHouseMc5::of(h); g && g->myVar().puzzlesolved2) g->finishSpot(1);
        };
        s->clip.frames[40].stop = true;
        s->clip.frames[40].rewards = {{"pt1", "icon5_taken", kIcon, iconTaken}};
        addMember<tpl::StageClip>(registry, "Symbol96_402", s, std::move(tl));
    }
}

// ------------------------------------------------------------------ pick-ups, openables, targets, clues

struct PickRow {
    std::string child, flag;
    int item;
};

// A spot that hands out up to four items in its close-up; its room look hides the copies of
// those taken, and the last one taken finishes the spot.
void addSpotPickups(rt::Registry& registry, const std::string& cls, int room, int spot, const std::string& title,
                    const std::vector<PickRow>& items, bool copies) {
    const rt::Point p = at(room, spot);
    rt::Timeline tl = spotTimeline(3, p, copies ? "" : "a knife on it", title);
    emptiedLook(tl, 3, p, "empty");
    std::vector<std::string> flags;
    for (const auto& i : items) flags.push_back(i.flag);
    auto s = std::make_shared<FlagClipSpec>();
    s->restores = {{flags, atFrame(3)}};
    if (copies) {
        rt::Timeline g1;
        const double n = static_cast<double>(items.size());
        for (std::size_t k = 0; k < items.size(); ++k) {
            rt::Placement c = rt::place("", "c" + std::to_string(k + 1), 1, 1, (static_cast<double>(k) - (n - 1) / 2) * 36, 0);
            c.look = {rt::box(-17, -9, 34, 18, kItemFill, 0xFF605040),
                      rt::label(itemNames()[static_cast<std::size_t>(items[k].item - 1)], -17, -9, 34, 18, 9)};
            g1.placements.push_back(c);
        }
        registry.addPlain(cls + "_room", g1);
        tl.placements.push_back(rt::place(cls + "_room", "g1", 1, 1, p.x, p.y + 34));
        for (std::size_t k = 0; k < items.size(); ++k)
            s->frames[1].children.push_back({"g1/c" + std::to_string(k + 1), {items[k].flag}, true, false, 0});
    }
    s->frames[2].stop = true;
    const double n = static_cast<double>(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        const auto& i = items[k];
        tl.placements.push_back(reward(i.child, 2, 2, kCX + (static_cast<double>(k) - (n - 1) / 2) * 150, kCY, i.item));
        GameAction last = [flags, spot](FamilyHost& h) {
            for (const auto& f : flags)
                if (!h.flag(f)) return;
            finishes(spot)(h);
        };
        s->frames[2].rewards.push_back({i.child, i.flag, i.item, last});
    }
    s->frames[3].stop = true;
    addFlagClip(registry, cls, s, std::move(tl));
}

// A clue view: its close-up shows the clue and sets its flag.
void addClueView(rt::Registry& registry, const std::string& cls, int room, int spot, const std::string& roomText,
                 const std::string& title, const std::string& clue, const std::string& flag) {
    const rt::Point p = at(room, spot);
    rt::Timeline tl = spotTimeline(2, p, roomText, title);
    tl.placements.push_back(noteBox("clue", 2, 2, kCX, kCY, 620, 200, clue, 22));
    auto s = std::make_shared<FlagClipSpec>();
    s->frames[1].stop = true;
    s->frames[2].stop = true;
    s->frames[2].setFlags = {flag};
    addFlagClip(registry, cls, s, std::move(tl));
}

void registerSmallSpots(rt::Registry& registry) {
    addSpotPickups(registry, "Symbol63_293", 2, 7, "Shelf", {{"pt1", "knife_taken", 26}}, false);
    addSpotPickups(registry, "Symbol47_356", 3, 4, "Box of pieces",
                   {{"pt1", "piece10_taken", 11}, {"pt2", "piece9_taken", 18}, {"pt3", "piece8_taken", 15},
                    {"pt4", "piece13_taken", 29}},
                   true);
    addSpotPickups(registry, "Symbol97_462", 4, 2, "Tool tray", {{"pt1", "brush_taken", 24}, {"pt2", "paste_taken", 25}},
                   true);

    addClueView(registry, "Symbol126_127", 1, 1, "a framed picture", "Framed picture",
                "Twelve tiles in order: 1 2 3 / 4 5 6 / 7 8 9 / 10 11 12", "SwapClue_saw");
    addClueView(registry, "Symbol75_51", 1, 7, "sums", "Sums on the wall",
                "Lock 6:  1+1   3+4   9-4   8/4   14/2", "MathClue_saw");

    // The open2 cover (f1, spot 1): lifted once, its close-up shows what lay beneath.
    {
        const rt::Point p = at(2, 1);
        rt::Timeline tl = spotTimeline(3, p, "a small cover", "Small cover");
        tl.placements.push_back(tpl::placeControl("mc", 2, 2, kCX, kCY, 300, 160, kAreaFill, "Lift the cover"));
        tl.placements.push_back(noteBox("clue", 3, 3, kCX, kCY, 560, 120, "Lock 6 answers the sums in the first room", 20));
        auto s = std::make_shared<tpl::StageClipSpec>();
        s->clip.frames[3].stop = true;
        s->stages = {stage(atFrame(2), "mc", 0, "open2", atFrame(3), false)};
        addMember<tpl::StageClip>(registry, "Symbol78copy_303", s, std::move(tl));
    }
    // The open3 cover (f3, spot 1): its lifting plays with input off.
    {
        const rt::Point p = at(4, 1);
        rt::Timeline tl = spotTimeline(11, p, "a cover", "Cover");
        tl.labels = {{"a2", 10}};
        tl.frameLooks[3] = closeUpLook("Cover: lifting...");
        tl.frameLooks[10] = closeUpLook("Cover: lifted");
        emptiedLook(tl, 11, p, "cover lifted");
        tl.placements.push_back(tpl::placeControl("mc", 2, 2, kCX, kCY, 300, 160, kAreaFill, "Lift the cover"));
        tl.placements.push_back(noteBox("clue", 10, 10, kCX, kCY, 420, 120, "Lock 1: 8 7 10 3 5", 24));
        auto s = std::make_shared<tpl::StageClipSpec>();
        s->clip.restores = {{{"open3"}, atFrame(11)}};
        s->clip.frames[3].inputOff = true;
        s->clip.frames[9].inputOn = true;
        s->clip.frames[10].stop = true;
        s->clip.frames[11].stop = true;
        Stage lift = stage(atFrame(2), "mc", 0, "open3", atFrame(3), true, atLabel("a2"));
        s->stages = {lift};
        addMember<tpl::StageClip>(registry, "Symbol50_453", s, std::move(tl));
    }

    // The paste-and-brush target (main, spot 6): paste, then open, then brush.
    {
        const rt::Point p = at(1, 6);
        rt::Timeline tl = spotTimeline(47, p, "dusty", "Dusty panel");
        tl.labels = {{"a2", 20}, {"a3", 21}, {"a4", 46}};
        tl.frameLooks[3] = closeUpLook("Dusty panel: pasted");
        tl.frameLooks[4] = closeUpLook("Dusty panel: opening...");
        tl.frameLooks[20] = closeUpLook("Dusty panel: open, still dusty inside");
        tl.frameLooks[21] = closeUpLook("Dusty panel: brushing...");
        tl.frameLooks[46] = closeUpLook("Dusty panel: clean");
        emptiedLook(tl, 47, p, "clean");
        tl.placements.push_back(tpl::placeControl("mc1", 2, 2, kCX, kCY, 300, 160, kAreaFill, "Use the paste here"));
        tl.placements.push_back(tpl::placeControl("mc", 3, 3, kCX, kCY, 300, 160, kAreaFill, "Open the panel"));
        tl.placements.push_back(tpl::placeControl("mc2", 20, 20, kCX, kCY, 300, 160, kAreaFill, "Use the brush here"));
        tl.placements.push_back(noteBox("clue", 46, 46, kCX, kCY, 420, 120, "Lock 4: 3 4 1 5 2", 24));
        auto s = std::make_shared<tpl::StageClipSpec>();
        s->clip.restores = {{{"brush_hitted"}, atFrame(47)}};
        s->clip.frames[3].stop = true;
        s->clip.frames[4].inputOff = true;
        s->clip.frames[19].inputOn = true;
        s->clip.frames[20].stop = true;
        s->clip.frames[21].inputOff = true;
        s->clip.frames[45].inputOn = true;
        s->clip.frames[46].stop = true;
        s->clip.frames[47].stop = true;
        Stage open = stage(atFrame(3), "mc", 0, "open4", atFrame(4), true, atLabel("a2"));
        Stage brush = stage(atLabel("a2"), "mc2", 24, "brush_hitted", atLabel("a3"), true, atLabel("a4"));
        s->stages = {stage(atFrame(2), "mc1", 25, "paste_hitted", atFrame(3), false), open, brush};
        addMember<tpl::StageClip>(registry, "Symbol105_101", s, std::move(tl));
    }
    // The soap-and-cloth target (f1, spot 3): the soap, then the clean cloth.
    {
        const rt::Point p = at(2, 3);
        registerStateLine(registry, "G5CupboardState", {"stained", "soaped", "clean"}, {{"a2", 2}, {"a4", 3}});
        rt::Timeline tl = spotTimeline(38, p, "", "Stained cupboard");
        tl.labels = {{"a2", 19}, {"a3", 20}, {"a4", 38}};
        tl.frameLooks[3] = closeUpLook("Stained cupboard: soaping...");
        tl.frameLooks[19] = closeUpLook("Stained cupboard: soaped");
        tl.frameLooks[20] = closeUpLook("Stained cupboard: wiping...");
        tl.frameLooks[38] = closeUpLook("Stained cupboard: clean");
        tl.placements.push_back(stateLine("G5CupboardState", p));
        tl.placements.push_back(tpl::placeControl("mc1", 2, 2, kCX, kCY, 300, 160, kAreaFill, "Use the soap here"));
        tl.placements.push_back(tpl::placeControl("mc2", 19, 19, kCX, kCY, 300, 160, kAreaFill, "Wipe with the clean cloth"));
        tl.placements.push_back(noteBox("clue", 38, 38, kCX, kCY, 420, 120, "Lock 3: 3 2 4 1 5", 24));
        auto s = std::make_shared<tpl::StageClipSpec>();
        s->clip.frames[1].children = {{"g1", {"soap_hitted"}, false, false, 2}, {"g1", {"cloth2_hitted"}, false, false, 3}};
        s->clip.frames[3].inputOff = true;
        s->clip.frames[18].inputOn = true;
        s->clip.frames[19].stop = true;
        s->clip.frames[20].inputOff = true;
        s->clip.frames[37].inputOn = true;
        s->clip.frames[38].stop = true;
        Stage soap = stage(atFrame(2), "mc1", 21, "soap_hitted", atFrame(3), true, atLabel("a2"));
        Stage cloth = stage(atLabel("a2"), "mc2", 22, "cloth2_hitted", atLabel("a3"), true, atLabel("a4"));
        s->stages = {soap, cloth};
        addMember<tpl::StageClip>(registry, "Symbol70_261", s, std::move(tl));
    }
    // The knife target (f1, spot 6) and the cloth target (f3, spot 3): an item used on them
    // leaves another to take.
    struct GiveRow {
        std::string cls;
        int room, spot;
        std::string title, before, after, area;
        int item;
        std::string usedFlag, takenFlag;
        int gives;
        bool locksInput;
    };
    const GiveRow gives[] = {
        {"Symbol66_297", 2, 6, "Tied bundle", "tied with string", "string cut", "Cut the string with the knife", 26,
         "knife_hitted", "cloth1_taken", 27, true},
        {"Symbol68_456", 4, 3, "Basin of water", "water", "cloth soaking", "Put the cloth in the water", 27, "cloth1_hitted",
         "cloth2_taken", 22, false},
    };
    for (const GiveRow& g : gives) {
        const rt::Point p = at(g.room, g.spot);
        registerStateLine(registry, g.cls + "_state", {g.before, g.after}, {{"a2", 2}});
        rt::Timeline tl = spotTimeline(22, p, "", g.title);
        tl.labels = {{"a2", 21}};
        tl.frameLooks[3] = closeUpLook(g.title + ": ...");
        tl.frameLooks[21] = closeUpLook(g.title + ": " + g.after);
        emptiedLook(tl, 22, p, "empty");
        tl.placements.push_back(stateLine(g.cls + "_state", p));
        tl.placements.push_back(tpl::placeControl("mc1", 2, 2, kCX, kCY, 300, 160, kAreaFill, g.area));
        tl.placements.push_back(reward("pt1", 21, 21, kCX, kCY, g.gives));
        auto s = std::make_shared<tpl::StageClipSpec>();
        s->clip.restores = {{{g.takenFlag}, atFrame(22)}};
        s->clip.frames[1].children = {{"g1", {g.usedFlag}, false, false, 2}};
        if (g.locksInput) {
            s->clip.frames[3].inputOff = true;
            s->clip.frames[20].inputOn = true;
        }
        s->clip.frames[21].stop = true;
        s->clip.frames[21].rewards = {{"pt1", g.takenFlag, g.gives, finishes(g.spot)}};
        s->clip.frames[22].stop = true;
        Stage use = stage(atFrame(2), "mc1", g.item, g.usedFlag, atFrame(3), true, atLabel("a2"));
        s->stages = {use};
        addMember<tpl::StageClip>(registry, g.cls, s, std::move(tl));
    }
}

}  // namespace

Stage stage(tpl::ClipState where, std::string area, int item, std::string flag, tpl::ClipState next, bool plays,
            std::optional<tpl::ClipState> passed) {
    Stage s = tpl::stageAt(std::move(where), std::move(area), item, std::move(flag), std::move(next), plays);
    s.consumes = item > 0;
    s.passed = std::move(passed);
    return s;
}

void registerSpotClasses(rt::Registry& registry) {
    registerLocks(registry);
    registerPuzzles(registry);
    registerBoards(registry);
    registerSmallSpots(registry);
}

}  // namespace game5
