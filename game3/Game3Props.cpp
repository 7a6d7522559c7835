// Game 3's props and containers and their state twins: the five containers opened by a tap
// on their cover (wood box, lined door, box, cap, basket), the two opened by an item dropped
// on them (key box, screw box), the sock and the number box, the net with its four screws,
// the door behind it, the tile swap, and the twins of the roman board and the sliding blocks.
#include <memory>
#include <string>
#include <vector>

#include "game3/Game3Content.h"
#include "game3/Game3Looks.h"
#include "game3/Game3Tables.h"
#include "game3/NHouseMc3.h"
#include "game3/RomanButtons.h"
#include "game3/SlidingBlocks.h"
#include "template/families/ClickReveal.h"
#include "template/families/DropTarget.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/StateTwin.h"
#include "template/families/SwapPuzzle.h"

namespace game3 {

namespace {

using tpl::atFrame;
using tpl::atLabel;
using tpl::FlagClipDesc;
using tpl::FrameScript;
using tpl::Restore;
using tpl::Reward;

// The frames of an animation the game or a tap plays from frame 2: input off there, on again
// at `onAt`, the last frame `last` stops.
std::shared_ptr<FlagClipDesc> animation(int onAt, int last) {
    auto s = std::make_shared<FlagClipDesc>();
    s->frames[2].inputOff = true;
    s->frames[onAt].inputOn = true;
    s->frames[last].stop = true;
    return s;
}

// ------------------------------------------------------------------ containers

// A container: opened by a tap on its cover `w1` (its opened flag is the cover flag) or by
// an item dropped on it; frame 2 switches input off, `onAt` on again, `rewardFrame` stops
// and arms the rewards. `more` are the frames after the reward frame (the cap's empty look,
// the basket's closing run).
struct ContainerRow {
    std::string cls, instance, twin;
    int closeUp;
    std::string openedFlag;
    bool byCover;
    int onAt, rewardFrame, frames;
    std::vector<std::pair<std::string, int>> labels;
    std::vector<Restore> restores;  // most advanced first
    std::vector<Reward> rewards;
    std::map<int, FrameScript> more;
};

// The cap's reward taken: it shows its empty look "ss".
Reward capPaper() { return {"pt1", "round_paper_taken3", 14, tpl::jumpsClip("Symbol85_428", atLabel("ss"))}; }

// The basket's rose taken: a first rose (none held before) closes the basket from "dd"; with
// a rose already held the basket stays open, the rose hidden.
Reward basketRose() {
    return {"pt1", "rose_btn_taken1", kRose, tpl::withClip("Symbol84_429", [](rt::Clip& basket, tpl::FamilyHost& h) {
                auto* g = dynamic_cast<tpl::RoomGame*>(&h);
                if (g && g->IconCount1 <= 1) basket.gotoAndPlay(std::string_view("dd"));
            })};
}

// The sock's paper taken: it closes from "dd" (input off until the take flight ends).
Reward sockPaper() { return {"pt1", "round_paper_taken1", 12, tpl::jumpsClip("Symbol71_46", atLabel("dd"), true)}; }

FrameScript inputOffRun() {
    FrameScript s;
    s.inputOff = true;
    return s;
}

FrameScript stops() {
    FrameScript s;
    s.stop = true;
    return s;
}

const std::vector<ContainerRow>& containers() {
    static const std::vector<ContainerRow> rows = {
        {.cls = "Symbol73copy_424", .instance = "Symbol73copy_424", .twin = "tgtfhfghg_49", .closeUp = 18,
         .openedFlag = "wood_box_clicked", .byCover = true, .onAt = 14, .rewardFrame = 15,
         .frames = 15, .labels = {}, .restores = {{{"wood_box_clicked"}, atFrame(15)}},
         .rewards = {{"pt1", "paper_taken1", 6}}, .more = {}},
        {.cls = "Symbol72_423", .instance = "Symbol72_423", .twin = "gfhfhfg_331", .closeUp = 17,
         .openedFlag = "lined_door_clicked", .byCover = true, .onAt = 13, .rewardFrame = 14, .frames = 14, .labels = {},
         .restores = {{{"lined_door_clicked"}, atFrame(14)}}, .rewards = {{"pt1", "round_paper_taken2", 13}},
         .more = {}},
        {.cls = "Symbol87_431", .instance = "Symbol87_431", .twin = "zfdfdfgg_359", .closeUp = 25,
         .openedFlag = "box_clicked", .byCover = true, .onAt = 14, .rewardFrame = 15, .frames = 15, .labels = {},
         .restores = {{{"box_clicked"}, atFrame(15)}}, .rewards = {{"pt1", "bag_taken", 18}}, .more = {}},
        {.cls = "Symbol85_428", .instance = "Symbol85_428", .twin = "sdszfdfg_338", .closeUp = 16,
         .openedFlag = "cap_clicked", .byCover = true, .onAt = 15, .rewardFrame = 16, .frames = 17,
         .labels = {{"ff", 16}, {"ss", 17}},
         .restores = {{{"round_paper_taken3"}, atFrame(17)}, {{"cap_clicked"}, atLabel("ff")}}, .rewards = {capPaper()},
         .more = {{17, stops()}}},
        {.cls = "Symbol84_429", .instance = "Symbol84_429", .twin = "qwewqwd_52", .closeUp = 23,
         .openedFlag = "basket_clicked", .byCover = true, .onAt = 5, .rewardFrame = 6, .frames = 10,
         .labels = {{"ff", 6}, {"dd", 7}},
         .restores = {{{"rose_btn_taken1"}, atFrame(10)}, {{"basket_clicked"}, atLabel("ff")}},
         .rewards = {basketRose()}, .more = {{7, inputOffRun()}, {10, stops()}}},
        {.cls = "Symbol81_426", .instance = "kbx", .twin = "esfrsfg_335", .closeUp = 21,
         .openedFlag = "key_hitted", .byCover = false, .onAt = 26, .rewardFrame = 27, .frames = 27, .labels = {},
         .restores = {{{"key_hitted"}, atFrame(27)}},
         .rewards = {{"pt1", "rose_btn_taken2", kRose}, {"pt2", "paper_taken4", 9}}, .more = {}},
        {.cls = "Symbol86_430", .instance = "sbx", .twin = "esadsfs_291", .closeUp = 24,
         .openedFlag = "screw_hitted", .byCover = false, .onAt = 29, .rewardFrame = 30, .frames = 30, .labels = {},
         .restores = {{{"screw_hitted"}, atFrame(30)}}, .rewards = {{"pt2", "soft_paper_taken", 5}}, .more = {}},
        // The sock of room "main" and the number box of "f19" open the same way.
        {.cls = "Symbol71_46", .instance = "Symbol71_46", .twin = "", .closeUp = 0,
         .openedFlag = "sock_clicked", .byCover = true, .onAt = 7, .rewardFrame = 8, .frames = 12,
         .labels = {{"ff", 8}, {"dd", 9}},
         .restores = {{{"round_paper_taken1"}, atFrame(12)}, {{"sock_clicked"}, atLabel("ff")}},
         .rewards = {sockPaper()}, .more = {{9, inputOffRun()}, {12, stops()}}},
        {.cls = "Symbol75copy_329", .instance = "Symbol75copy_329", .twin = "", .closeUp = 19,
         .openedFlag = "num_box_clicked", .byCover = true, .onAt = 14, .rewardFrame = 15, .frames = 15, .labels = {},
         .restores = {{{"num_box_clicked"}, atFrame(15)}}, .rewards = {{"pt1", "paper_taken5", 10}}, .more = {}},
    };
    return rows;
}

std::shared_ptr<FlagClipDesc> containerFrames(const ContainerRow& c) {
    auto s = animation(c.onAt, c.rewardFrame);
    s->restores = c.restores;
    for (const auto& [f, script] : c.more) s->frames[f] = script;
    // The number box records its numbers as seen as it starts to open.
    if (c.cls == "Symbol75copy_329") s->frames[2].setFlags = {"numbers_seen"};
    s->frames[c.rewardFrame].rewards = c.rewards;
    return s;
}

// Placement table of a container: its body (small for the sock, 360 x 260 otherwise) with
// its name on top, the cover w1 over it on frame 1, the rewards side by side on the reward
// frame.
rt::Timeline containerTimeline(const ContainerRow& c) {
    const bool small = c.cls == "Symbol71_46";
    const double w = small ? 150 : 360, h = small ? 110 : 260;
    rt::Timeline tl = stills(c.frames, c.rewardFrame);
    tl.labels = c.labels;
    tl.look = {rt::box(-w / 2, -h / 2, w, h, kPropColour), words(wordsOf(c.cls), 0, -h / 2 + 14, w, 24, small ? 12 : 16)};
    tl.frameLooks[2] = {words(wordsOf("container/opening"), 0, h / 2 - 20, w, 24, 12)};
    for (const auto& [frame, text] : wordTable().frames(c.cls))
        tl.frameLooks[frame] = {words(text, 0, h / 2 - 20, w, 24, 12)};
    if (c.byCover)
        tl.placements.push_back(part("w1", 1, 1, 0, small ? 8 : 15, w - 20, h - 50, kCoverColour,
                                     wordsOf(small ? "Symbol71_46/w1" : "container/w1")));
    double x = -(static_cast<double>(c.rewards.size()) - 1) * 60;
    for (const auto& r : c.rewards) {
        tl.placements.push_back(part(r.instance, c.rewardFrame, c.rewardFrame, x, small ? 2 : 10, small ? 80 : 100,
                                     small ? 50 : 70, kItemColour, itemName(r.item)));
        x += 120;
    }
    return tl;
}

std::shared_ptr<FlagClipDesc> containerTwin(const ContainerRow& c) {
    std::map<int, FrameScript> frames;
    frames[c.rewardFrame].rewards = c.rewards;
    for (const auto& [f, s] : c.more)
        if (s.stop) frames[f];
    auto s = tpl::twinOf(c.restores, std::move(frames));
    s->captions = {{1, wordsOf("container twin", 1)}, {c.rewardFrame, wordsOf("container twin", c.rewardFrame)}};
    return s;
}

// ------------------------------------------------------------------ net, screws, door

constexpr int kNetFrames = 11, kScrewFrames = 15, kDoorFrames = 15;

std::shared_ptr<FlagClipDesc> netDesc() {
    auto s = animation(10, kNetFrames);
    s->restores = {{{"all_net_removed"}, atFrame(kNetFrames)}};
    for (int k = 1; k <= 4; ++k)
        s->afterRestore.push_back({"n" + std::to_string(k), {"net_hitted" + std::to_string(k)}, false, false, kScrewFrames});
    // The net has come away: the door behind it.
    s->frames[10].gameGoto = "f5";
    return s;
}

// Placement table of the net (480 x 300) with its screws n1..n4 in its corners, on the
// frames the net stands on.
rt::Timeline netTimeline(bool screws) {
    rt::Timeline tl = stills(kNetFrames, kNetFrames);
    tl.look = {rt::box(-240, -150, 480, 300, kNet)};
    for (const auto& [f, text] : wordTable().frames("Symbol8copy5_361")) tl.frameLooks[f] = {words(text, 0, 0, 400, 30, 16)};
    tl.frameLooks[kNetFrames] = {backing(0, 0, 480, 300, kNetGone),
                                 words(wordsOf("Symbol8copy5_361/gone"), 0, 0, 400, 30, 16)};
    if (screws) {
        const double xs[] = {-200, 200, -200, 200}, ys[] = {-110, -110, 110, 110};
        for (int k = 1; k <= 4; ++k)
            tl.placements.push_back(rt::place("Symbol9copy6_362", "n" + std::to_string(k), 1, 10, xs[k - 1], ys[k - 1]));
    }
    return tl;
}

rt::Timeline screwTimeline() {
    rt::Timeline tl = stills(kScrewFrames);
    tl.labels = {{"sw", kScrewFrames}};
    tl.frameLooks[1] = {rt::ellipse(-18, -18, 36, 36, kScrew), words(wordsOf("Symbol9copy6_362", 1), 0, 0, 36, 36, 9)};
    tl.frameLooks[2] = {rt::ellipse(-18, -18, 36, 36, kScrewTurning),
                        words(wordsOf("Symbol9copy6_362", 2), 0, 0, 36, 36, 10)};
    tl.frameLooks[kScrewFrames] = {rt::ellipse(-8, -8, 16, 16, kScrewHole)};
    return tl;
}

std::shared_ptr<FlagClipDesc> doorDesc() {
    auto s = animation(14, kDoorFrames);
    s->restores = {{{"all_net_removed"}, atFrame(kDoorFrames)}};
    s->frames[2].setFlags = {"door_opened"};
    s->frames[14].call = tpl::showsClip("Right_btn", true);
    return s;
}

rt::Timeline doorTimeline() {
    rt::Timeline tl = stills(kDoorFrames, kDoorFrames);
    tl.look = {rt::box(-150, -200, 300, 400, kDoor)};
    for (const auto& [f, text] : wordTable().frames("Symbol10copy5_364"))
        tl.frameLooks[f] = {words(text, 0, 0, 300, 30, 16)};
    tl.frameLooks[kDoorFrames] = {backing(0, 0, 260, 360, kDoorOpen),
                                  words(wordsOf("Symbol10copy5_364/open"), 0, 0, 260, 30, 16)};
    return tl;
}

// ------------------------------------------------------------------ tile swap

// Tiles by number: 1, 5 and 6 form a triangle on the left, 3, 2, 7, 8, 9 and 4 a ring on the
// right joined to tile 1 through tile 3.
const std::vector<std::vector<int>> kTileNeighbours = {{}, {5, 6, 3}, {3, 7}, {1, 2, 4}, {3, 9}, {1, 6}, {1, 5}, {2, 8}, {7, 9}, {4, 8}};
const std::vector<int> kTileStart = {0, 3, 5, 9, 7, 1, 8, 2, 4, 6};
const std::vector<rt::Point> kTilePos = {{0, 0},     {-120, 0},  {60, -100}, {0, 0},    {60, 100},
                                         {-240, -70}, {-240, 70}, {180, -100}, {240, 0}, {180, 100}};

rt::Timeline tileSwapTimeline() {
    rt::Timeline tl = stills(16, 16);
    tl.look = {rt::box(-310, -180, 620, 360, kLockColour), words(wordsOf("Symbol82_427"), 0, -160, 600, 24, 14)};
    rt::Look board;
    for (std::size_t a = 1; a < kTileNeighbours.size(); ++a)
        for (int b : kTileNeighbours[a])
            if (static_cast<std::size_t>(b) > a) {
                rt::Shape l = rt::line(kTilePos[a].x, kTilePos[a].y, kTilePos[static_cast<std::size_t>(b)].x,
                                       kTilePos[static_cast<std::size_t>(b)].y, kTileEdge, 4);
                l.hit = false;
                board.push_back(l);
            }
    // Each place carries the number of the tile that belongs there, on a tab under the tile.
    for (std::size_t k = 1; k < kTilePos.size(); ++k) {
        board.push_back(backing(kTilePos[k].x, kTilePos[k].y + 47, 70, 18, kMarkColour));
        rt::Shape mark = rt::label(wordTable().fill("Symbol82_427/place", 0, std::to_string(k)), kTilePos[k].x - 35,
                                   kTilePos[k].y + 38, 70, 18, 11, kTileGlow);
        mark.hit = false;
        board.push_back(mark);
    }
    board.push_back(words(wordsOf("Symbol82_427/hint"), 0, 160, 600, 20, 12));
    tl.frameLooks[1] = board;
    tl.frameLooks[2] = {words(wordsOf("Symbol82_427", 2), 0, 0, 300, 30, 16)};
    tl.frameLooks[16] = {backing(0, 10, 600, 300, kOpenColour), words(wordsOf("Symbol82_427", 16), 0, -120, 300, 24, 14)};
    for (int k = 1; k <= 9; ++k) {
        rt::Placement t = rt::place("G3Tile", "m" + std::to_string(k), 1, 1, kTilePos[static_cast<std::size_t>(k)].x,
                                    kTilePos[static_cast<std::size_t>(k)].y);
        t.control = true;
        tl.placements.push_back(t);
    }
    tl.placements.push_back(part("pt1", 16, 16, -80, 10, 110, 70, kItemColour, itemName(24)));
    tl.placements.push_back(part("pt2", 16, 16, 80, 10, 110, 70, kItemColour, itemName(25)));
    return tl;
}

std::vector<Reward> tileRewards() { return {{"pt1", "paper_roll", 24}, {"pt2", "key_taken", 25}}; }

std::shared_ptr<tpl::SwapPuzzleDesc> tileSwapDesc() {
    auto s = std::make_shared<tpl::SwapPuzzleDesc>();
    s->clip.restores = {{{"triangle_puzzle_solved"}, atFrame(16)}};
    s->clip.frames[2].inputOff = true;
    s->clip.frames[15].inputOn = true;
    s->clip.frames[16].stop = true;
    s->clip.frames[16].rewards = tileRewards();
    s->tiles = 9;
    s->startFaces = kTileStart;
    s->neighbours = kTileNeighbours;
    for (int k = 1; k <= 9; ++k) s->goal[k] = k;
    s->solvedFlag = "triangle_puzzle_solved";
    s->solveFrom = 2;
    s->tileFrame = 1;
    return s;
}

std::shared_ptr<FlagClipDesc> tileSwapTwin() {
    auto s = tpl::twinOf({{{"triangle_puzzle_solved"}, atFrame(16)}}, {{16, {}}});
    s->frames[16].rewards = tileRewards();
    s->captions = wordTable().frames("eeertgrdtgdf_300");
    for (int k = 1; k <= 9; ++k)
        s->frames[1].children.push_back({"m" + std::to_string(k), {}, false, false, kTileStart[static_cast<std::size_t>(k)]});
    return s;
}

// A twin that offers its puzzle's rewards as pick-ups, under the puzzle's taken flags.
void addOfferingTwin(rt::Registry& registry, const std::string& cls, std::shared_ptr<FlagClipDesc> desc, rt::Timeline tl) {
    tpl::addTwin(registry, cls, std::move(desc), std::move(tl), true);
}

}  // namespace

void registerProps(rt::Registry& registry) {
    for (const auto& c : containers()) {
        if (c.byCover) {
            auto desc = std::make_shared<tpl::ClickRevealDesc>();
            desc->clip = *containerFrames(c);
            desc->coverFlag = c.openedFlag;
            desc->animated = true;
            tpl::addMember<tpl::ClickReveal>(registry, c.cls, desc, containerTimeline(c));
        } else {
            tpl::addMember<tpl::DropTarget>(registry, c.cls, containerFrames(c), containerTimeline(c));
        }
        if (!c.twin.empty()) tpl::addTwin(registry, c.twin, containerTwin(c), containerTimeline(c));
    }

    tpl::addMember<tpl::DropTarget>(registry, "Symbol8copy5_361", netDesc(), netTimeline(true));
    auto withWords = [](std::shared_ptr<FlagClipDesc> s, std::map<int, std::string> words) {
        s->captions = std::move(words);
        return s;
    };
    tpl::addTwin(registry, "Symbol8_99",
                 withWords(tpl::twinOf({{{"all_net_removed"}, atFrame(kNetFrames)}}, {{kNetFrames, {}}}),
                           {{1, wordsOf("Symbol8_99", 1)}, {kNetFrames, wordsOf("Symbol8_99", kNetFrames)}}),
                 netTimeline(false));
    tpl::addMember<tpl::DropTarget>(registry, "Symbol9copy6_362", animation(14, kScrewFrames), screwTimeline());
    tpl::addMember<tpl::DropTarget>(registry, "Symbol10copy5_364", doorDesc(), doorTimeline());
    tpl::addTwin(registry, "Symbol10_96",
                 withWords(tpl::twinOf({{{"door_opened"}, atFrame(kDoorFrames)}}, {{kDoorFrames, {}}}),
                           {{1, wordsOf("Symbol10_96", 1)}, {kDoorFrames, wordsOf("Symbol10_96", kDoorFrames)}}),
                 doorTimeline());

    tpl::registerTiles(registry, "G3Tile", 9, 70, 70, kTileColour);
    tpl::addMember<tpl::SwapPuzzle>(registry, "Symbol82_427", tileSwapDesc(), tileSwapTimeline());
    addOfferingTwin(registry, "eeertgrdtgdf_300", tileSwapTwin(), tileSwapTimeline());

    Symbol19_404::registerClasses(registry);
    tpl::addTwin(registry, "eresrfsfdsf_64",
                 withWords(tpl::twinOf({{{"roman_paper_solved"}, atFrame(2)}}, {{2, {}}}),
                           wordTable().frames("eresrfsfdsf_64")),
                 Symbol19_404::timeline());
    Symbol7_370::registerClasses(registry);
    {
        auto twin = tpl::twinOf({{{"puzzle_solved"}, atFrame(Symbol7_370::kLastFrame)}}, {{Symbol7_370::kLastFrame, {}}});
        twin->frames[Symbol7_370::kLastFrame].rewards = {{"pt1", "safeguard_taken", 3}};
        twin->captions = {{1, wordsOf("Symbol7copy5_280", 1)},
                          {Symbol7_370::kLastFrame, wordsOf("Symbol7copy5_280", Symbol7_370::kLastFrame)}};
        addOfferingTwin(registry, "Symbol7copy5_280", twin, Symbol7_370::timeline());
    }
}

const std::vector<CloseUpClip>& propClips() {
    static const std::vector<CloseUpClip> out = [] {
        std::vector<CloseUpClip> v;
        for (const auto& c : containers())
            if (c.closeUp) v.push_back({c.cls, c.instance, c.closeUp});
        v.push_back({"Symbol8copy5_361", "wbx", 4});
        v.push_back({"Symbol10copy5_364", "drs", 5});
        v.push_back({"Symbol7_370", "Symbol7_370", 7});
        v.push_back({"Symbol19_404", "rmb", 8});
        v.push_back({"Symbol82_427", "Symbol82_427", 22});
        return v;
    }();
    return out;
}

}  // namespace game3
