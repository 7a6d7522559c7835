// Game 5's boards: slots that take their pieces one by one (PlacingSlot) on stage clips of
// the template's family, the dot rows of their room looks, and what a full board hands out.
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
#include "game5/PlacingSlot.h"
#include "game5/RoomController.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/StageClip.h"

namespace game5 {

namespace {

using tpl::addMember;
using tpl::atFrame;
using tpl::atLabel;
using tpl::ChildRule;
using tpl::GameAction;
using tpl::FamilyHost;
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

void addSlot(rt::Registry& registry, const std::string& cls, PlacingSlotDesc desc, rt::Timeline tl) {
    auto s = std::make_shared<const PlacingSlotDesc>(std::move(desc));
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
struct SlotBoard {
    std::string cls;
    int spot;
    std::string rowClass;  // the room look's row of slots
    int rowDots;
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
    registerDotRow(registry, b.rowClass, b.rowDots);
    rt::Timeline tl = spotTimeline(last, p, "", words()(b.cls, 2));
    tl.labels = {{"a2", b.rewardFrame}};
    tl.frameLooks[3] = closeUpLook(words()(b.cls, 3));
    tl.frameLooks[b.rewardFrame] = closeUpLook(words()(b.cls, b.rewardFrame));
    emptiedLook(tl, last, p, words()(b.cls, last));
    tl.placements.push_back(stateLine(b.rowClass, p));
    tl.placements.push_back(tpl::placeControl("mc1", 2, 2, kCX, kCY + 120, 520, 70, kAreaFill, words()(b.cls + "/mc1")));
    for (std::size_t k = 0; k < b.slotClasses.size(); ++k)
        tl.placements.push_back(rt::place(b.slotClasses[k], "s" + std::to_string(k + 1), 2, b.slotsUntil,
                                          kCX + (static_cast<double>(k) - 2) * b.spacing, kCY - 20));
    tl.placements.push_back(reward("pt1", b.rewardFrame, b.rewardFrame, kCX, kCY, b.rewardItem));
    auto s = std::make_shared<tpl::StageClipDesc>();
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

    // Slots: five classes for the picture pieces, one for the dolls, two for the icons.
    struct PieceSlot {
        const char* cls;
        int test, last;
    };
    const PieceSlot pieces[] = {{"Symbol12copy2_67", 25, 26}, {"Symbol11copy3_69", 23, 24}, {"Tween9copy2_75", 22, 23},
                                {"Symbol8copy_77", 24, 25},  {"Symbol2copy2_85", 19, 20}};
    for (const auto& ps : pieces) {
        PlacingSlotDesc desc{ps.test, ps.last,
                             [](NHouseMc5& g) { return g.myVar().PieceCount >= Symbol57_92::kPieces; },
                             [](rt::Clip& board) { board.gotoAndStop(2); }};
        addSlot(registry, ps.cls, std::move(desc), slotTimeline(ps.last, 64, 48, words()(ps.cls)));
    }
    addSlot(registry, "Symbol136_113",
            {14, 15, [dolls](NHouseMc5& g) { return allSet(g, dolls); }, [](rt::Clip& board) { board.gotoAndPlay(3); }},
            slotTimeline(15, 80, 90, words()("Symbol136_113")));
    addSlot(registry, "Symbol173_133", {10, 11, {}, {}}, slotTimeline(11, 64, 64, words()("Symbol173_133")));
    addSlot(registry, "Symbol177_137", {10, 11, [](NHouseMc5&) { return true; }, [](rt::Clip& board) { board.play(); }},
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
    addSlotBoard(registry, {
        .cls = "Symbol120_110",
        .spot = 3,
        .rowClass = "G5DollRow",
        .rowDots = 5,
        .slotClasses = std::vector<std::string>(5, "Symbol136_113"),
        .spacing = 100,
        .slotsUntil = 14,
        .items = {2, 3, 4, 5, 6},
        .pieces = false,
        .flags = dolls,
        .onFrame = 14,
        .rewardFrame = 15,
        .rewardFlag = "icon2_taken",
        .rewardItem = kIcon,
        .taken = finishes(3),
        .full = {"g1", {}, false, false, 2, dolls},
        .done = dolls
    });
    std::vector<std::string> iconSlots(4, "Symbol173_133");
    iconSlots.push_back("Symbol177_137");
    // With all five placed and the screw still there, the row shows the board full.
    addSlotBoard(registry, {
        .cls = "Symbol131_129",
        .spot = 4,
        .rowClass = "G5IconRow",
        .rowDots = 4,
        .slotClasses = iconSlots,
        .spacing = 90,
        .slotsUntil = 11,
        .items = std::vector<int>(5, kIcon),
        .pieces = true,
        .flags = icons,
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
