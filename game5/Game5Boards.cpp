// Game 5's boards: slots that take their pieces one by one (the slot-board family) on stage
// clips of the template's family, the dot rows of their room looks, and what a full board
// hands out.
#include <memory>
#include <string>
#include <vector>

#include "game5/Game5Content.h"
#include "game5/Game5Looks.h"
#include "game5/Game5SpotParts.h"
#include "game5/Game5Tables.h"
#include "game5/NHouseMc5.h"
#include "game5/PictureBoard.h"
#include "game5/PictureBoardSpot.h"
#include "game5/RoomController.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/SlotBoard.h"
#include "template/families/StageClip.h"

namespace game5 {

namespace {

using tpl::addMember;
using tpl::atFrame;
using tpl::atLabel;
using tpl::ChildRule;
using tpl::BoardSlot;
using tpl::BoardSlotDesc;
using tpl::GameAction;
using tpl::FamilyHost;
using tpl::SlotRow;
using tpl::Stage;

const char* const kDotClass = "G5Dot";  // a room look's small slot: 1 empty, 2 filled

// A slot class of a board: frames 1 empty, 2.. the placing, the last showing `what` placed.
rt::Timeline slotTimeline(int last, double w, double h, const std::string& what) {
    rt::Timeline tl;
    tl.frames = last;
    tl.autoplay = false;
    tl.frameLooks[1] = {rt::box(-w / 2, -h / 2, w, h, kSlotFill, kSlotRim)};
    tl.frameLooks[2] = {rt::box(-w / 2, -h / 2, w, h, kSlotPlaced, kSlotRim)};
    tl.frameLooks[last] = tpl::labelledBox(w, h, kItemFill, what, 12);
    return tl;
}

// A slot class of the boards: input on again at `onFrame` unless `placed` finds the board
// (the slot's parent) complete; the whole item selected used up when `usesUp`.
void addSlot(rt::Registry& registry, const std::string& cls, int onFrame, bool usesUp, tpl::SlotTest placed,
             rt::Timeline tl) {
    auto desc = std::make_shared<BoardSlotDesc>(
        BoardSlotDesc{.usesUp = usesUp, .onFrame = onFrame, .testFrame = onFrame, .placed = std::move(placed)});
    addMember<BoardSlot>(registry, cls, desc, std::move(tl));
}

// Slots s1..sN of a board: slot k of class classes[k - 1] takes items[k - 1] (a piece of it
// when `pieces`) and records it in flags[k - 1].
std::vector<SlotRow> slotRows(const std::vector<std::string>& classes, const std::vector<int>& items, bool pieces,
                              const std::vector<std::string>& flags) {
    std::vector<SlotRow> rows;
    for (std::size_t k = 0; k < classes.size(); ++k)
        rows.push_back({.instance = "s" + std::to_string(k + 1), .cls = classes[k], .item = items[k], .piece = pieces,
                        .flag = flags[k]});
    return rows;
}

std::vector<std::string> numbered(const std::string& stem, int count, const std::string& tail = "") {
    std::vector<std::string> out;
    for (int k = 1; k <= count; ++k) out.push_back(stem + std::to_string(k) + tail);
    return out;
}

// The room look's row of small slots (g1's s1..sN), frame 2 filled.
void registerDotRow(rt::Registry& registry, const std::string& cls, int dots) {
    rt::Timeline tl;
    tl.frames = 2;
    tl.autoplay = false;
    tl.labels = {{"a2", 2}};
    tl.frameLooks[2] = {rt::label(words()(cls, 2), -70, -11, 140, 22, 12)};
    for (int k = 1; k <= dots; ++k)
        tl.placements.push_back(rt::place(kDotClass, "s" + std::to_string(k), 1, 1, (k - 1 - (dots - 1) / 2.0) * 14, 0));
    registry.addPlain(cls, tl);
}

// A board of five slots in a row under one target (main's doll and icon boards): each
// selected item tapped on the target fills the next slot whose flag is clear; the board full
// plays its opening to its reward frame "a2", and its room look shows the slots filled.
struct TargetBoard {
    std::string cls;
    int spot;
    std::string rowClass;  // the room look's row of slots
    int rowDots;
    std::vector<SlotRow> slots;  // s1..sN, in the order they are filled
    double spacing;
    int slotsUntil;  // the slots stand on frames 2 to this one
    int onFrame, rewardFrame;
    std::string rewardFlag;
    int rewardItem;
    GameAction taken;
    ChildRule full;                 // the room look's row when the board is full
    std::vector<std::string> done;  // opening the close-up with these set shows the reward frame
};

void addTargetBoard(rt::Registry& registry, const TargetBoard& b) {
    const rt::Point p = at(1, b.spot);
    const int last = b.rewardFrame + 1;
    const int slotLast = registry.timeline(b.slots.front().cls)->frames;
    registerDotRow(registry, b.rowClass, b.rowDots);
    rt::Timeline tl = spotTimeline(last, p, "", words()(b.cls, 2));
    tl.labels = {{"a2", b.rewardFrame}};
    tl.frameLooks[3] = closeUpLook(words()(b.cls, 3));
    tl.frameLooks[b.rewardFrame] = closeUpLook(words()(b.cls, b.rewardFrame));
    emptiedLook(tl, last, p, words()(b.cls, last));
    tl.placements.push_back(stateLine(b.rowClass, p));
    tl.placements.push_back(tpl::placeControl("mc1", 2, 2, kCX, kCY + 120, 520, 70, kAreaFill, words()(b.cls + "/mc1")));
    for (std::size_t k = 0; k < b.slots.size(); ++k)
        tl.placements.push_back(rt::place(b.slots[k].cls, b.slots[k].instance, 2, b.slotsUntil,
                                          kCX + (static_cast<double>(k) - 2) * b.spacing, kCY - 20));
    tl.placements.push_back(reward("pt1", b.rewardFrame, b.rewardFrame, kCX, kCY, b.rewardItem));
    tpl::FlagClipDesc clip;
    clip.restores = {{{b.rewardFlag}, atFrame(last)}};
    for (int k = 1; k <= b.rowDots; ++k)
        clip.frames[1].children.push_back({"g1/s" + std::to_string(k), {b.slots[static_cast<std::size_t>(k - 1)].flag}, false, false, 2});
    clip.frames[1].children.push_back(b.full);
    clip.frames[2].jumps = {{b.done, atLabel("a2")}};
    clip.frames[3].inputOff = true;
    clip.frames[b.onFrame].inputOn = true;
    clip.frames[b.rewardFrame].stop = true;
    clip.frames[b.rewardFrame].rewards = {{"pt1", b.rewardFlag, b.rewardItem, b.taken}};
    clip.frames[last].stop = true;
    auto s = tpl::slotBoard(b.slots, {.at = atFrame(2), .area = "mc1", .keepsArmed = true, .filledFrame = slotLast},
                            std::move(clip));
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

}  // namespace

void registerBoards(rt::Registry& registry) {
    {
        rt::Timeline dot;
        dot.frames = 2;
        dot.autoplay = false;
        dot.frameLooks[1] = {rt::box(-5, -5, 10, 10, kDotRim, 0)};
        dot.frameLooks[2] = {rt::box(-5, -5, 10, 10, kDotFilled, kDotRim)};
        registry.addPlain(kDotClass, dot);
    }
    const auto dolls = numbered("doll", 5, "_hitted");
    const auto icons = numbered("icon", 5, "_hitted");
    std::vector<std::string> iconClasses(4, "Symbol173_133");
    iconClasses.push_back("Symbol177_137");
    const auto dollSlots = slotRows(std::vector<std::string>(5, "Symbol136_113"), {2, 3, 4, 5, 6}, false, dolls);
    const auto iconSlots = slotRows(iconClasses, std::vector<int>(5, kIcon), true, icons);

    // Slots: five classes for the picture pieces, one for the dolls, two for the icons.
    struct PieceSlot {
        const char* cls;
        int test, last;
    };
    const PieceSlot pieces[] = {{"Symbol12copy2_67", 25, 26}, {"Symbol11copy3_69", 23, 24}, {"Tween9copy2_75", 22, 23},
                                {"Symbol8copy_77", 24, 25},  {"Symbol2copy2_85", 19, 20}};
    // The picture board places and uses up its pieces itself.
    for (const auto& ps : pieces)
        addSlot(registry, ps.cls, ps.test, false,
                [](FamilyHost& h, rt::Clip& board) {
                    NHouseMc5* g = NHouseMc5::of(h);
                    if (!g || g->myVar().PieceCount < Symbol57_92::kPieces) return false;
                    board.gotoAndStop(2);
                    return true;
                },
                slotTimeline(ps.last, 64, 48, words()(ps.cls)));
    addSlot(registry, "Symbol136_113", 14, true,
            [dollSlots](FamilyHost& h, rt::Clip& board) {
                if (!tpl::allFilled(h, dollSlots)) return false;
                board.gotoAndPlay(3);
                return true;
            },
            slotTimeline(15, 80, 90, words()("Symbol136_113")));
    addSlot(registry, "Symbol173_133", 10, false, {}, slotTimeline(11, 64, 64, words()("Symbol173_133")));
    addSlot(registry, "Symbol177_137", 10, false,
            [](FamilyHost&, rt::Clip& board) {
                board.play();
                return true;
            },
            slotTimeline(11, 64, 64, words()("Symbol177_137")));

    // The picture board spot (main, spot 5) and the board in its close-up.
    {
        const rt::Point p = at(1, 5);
        rt::Timeline tl = spotTimeline(11, p, "", words()("wdrfawg_62", 2));
        tl.labels = {{"a2", 11}};
        tl.frameLooks[11] = roomLook(p.x, p.y, words()("wdrfawg_62", 11), kDoneFill);
        tl.doneFrom = 11;
        for (int k = 1; k <= 12; ++k)
            tl.placements.push_back(rt::place(kDotClass, "s" + std::to_string(k), 1, 1, p.x - 60 + (k - 1) * 11, p.y + 34));
        tl.placements.push_back(rt::place("Symbol57_92", "Symbol57_92", 2, 2, 0, 0));
        tl.placements.push_back(noteBox("pt1", 11, 11, p.x, p.y + 30, 60, 24, words()("wdrfawg_62/pt1"), 12, kItemFill));
        registry.add<wdrfawg_62>("wdrfawg_62", tl);

        rt::Timeline board;
        board.frames = 11;
        board.autoplay = false;
        board.labels = {{"a2", 11}};
        for (int f : {1, 2, 11})
            board.frameLooks[f] = {rt::label(words()("Symbol57_92", f), kRoomArea.x, kRoomArea.y + 40, kRoomArea.w, 24, 14)};
        board.placements.push_back(tpl::placeControl("mc1", 1, 1, kCX - 300, kCY + 10, 170, 260, kAreaFill,
                                              words()("Symbol57_92/mc1")));
        board.placements.push_back(tpl::placeControl("mc2", 1, 1, kCX + 300, kCY + 10, 170, 260, kAreaFill,
                                              words()("Symbol57_92/mc2")));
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
    addTargetBoard(registry, {
        .cls = "Symbol120_110",
        .spot = 3,
        .rowClass = "G5DollRow",
        .rowDots = 5,
        .slots = dollSlots,
        .spacing = 100,
        .slotsUntil = 14,
        .onFrame = 14,
        .rewardFrame = 15,
        .rewardFlag = "icon2_taken",
        .rewardItem = kIcon,
        .taken = finishes(3),
        .full = {"g1", {}, false, false, 2, dolls},
        .done = dolls
    });
    // With all five placed and the screw still there, the row shows the board full.
    addTargetBoard(registry, {
        .cls = "Symbol131_129",
        .spot = 4,
        .rowClass = "G5IconRow",
        .rowDots = 4,
        .slots = iconSlots,
        .spacing = 90,
        .slotsUntil = 11,
        .onFrame = 11,
        .rewardFrame = 12,
        .rewardFlag = "screw_taken",
        .rewardItem = kScrew,
        .taken = screwTaken(),
        .full = {"g1", {"icon5_hitted"}, false, false, 2},
        .done = {"icon5_hitted"}
    });

    // The gold board (f2, spot 1): four coins, one place after the other, give an icon.
    {
        const std::string cls = "Symbol96_402";
        const rt::Point p = at(3, 1);
        rt::Timeline tl = spotTimeline(40, p, words()(cls, 1), words()(cls, 2));
        tl.labels = {{"a2", 10}, {"a3", 11}, {"a4", 18}, {"a5", 19}, {"a6", 26}, {"a7", 27}, {"a8", 40}};
        const int stageFrames[] = {2, 10, 18, 26}, onFrames[] = {9, 17, 25, 39};
        for (int k = 1; k <= 4; ++k) {
            const int f = stageFrames[k - 1];
            const std::string area = "mc" + std::to_string(k);
            tl.frameLooks[f] = closeUpLook(words()(cls, f));
            tl.frameLooks[f + 1] = closeUpLook(words()(cls, f + 1));
            tl.placements.push_back(tpl::placeControl(area, f, f, kCX - 240 + (k - 1) * 160, kCY + 20, 120, 120,
                                               kAreaFill, words()(cls + "/" + area)));
        }
        tl.frameLooks[40] = closeUpLook(words()(cls, 40));
        tl.placements.push_back(noteBox("clue", 40, 40, kCX, kCY + 110, 320, 50, words()(cls + "/clue"), 20));
        tl.placements.push_back(reward("pt1", 40, 40, kCX, kCY - 20, kIcon));
        auto s = std::make_shared<tpl::StageClipDesc>();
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
        addMember<tpl::StageClip>(registry, cls, s, std::move(tl));
    }
}

}  // namespace game5
