// Game 2's props: the props opened by a tap (click-to-reveal), the drop targets with the
// places they fill, the ball board's tile swap, the doors and the dot path
// (Symbol1copy14_453), each close-up clip with its state twin drawn in its room view.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game2/DotPath.h"
#include "game2/Game2Content.h"
#include "game2/Game2Looks.h"
#include "game2/Game2Tables.h"
#include "game2/PathDot.h"
#include "template/document/DocumentGame.h"
#include "template/families/ClickReveal.h"
#include "template/families/DropTarget.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/SwapPuzzle.h"

namespace game2 {

namespace {

using tpl::atFrame;
using tpl::FrameScript;

// ------------------------------------------------------------------ props opened by a tap

struct PropRow {
    std::string cls, twin;
    std::string coverFlag;
    int last, onAt;
    std::string taken;
    int item;
};

// The stool and the cap stand in room view "f2"; the bin, the lamp and the books in their
// close-ups, each with a twin in the room view that opens the close-up.
const std::vector<PropRow> kProps = {
    {.cls = "_547u5_292", .twin = "", .coverFlag = "stull_click", .last = 10, .onAt = 9,
     .taken = "star_taken1", .item = 12},
    {.cls = "_4tyerfv_447", .twin = "qweq43w54ew5_356", .coverFlag = "trash_click", .last = 21,
     .onAt = 20, .taken = "paper_piece_taken1", .item = 8},
    {.cls = "wt_460", .twin = "sfsfsfsd_426", .coverFlag = "lamp_click", .last = 13, .onAt = 12,
     .taken = "star_taken4", .item = 15},
    {.cls = "dfghjn_461", .twin = "ardfewrwe_401", .coverFlag = "books_click", .last = 16, .onAt = 15,
     .taken = "star_taken3", .item = 14},
};

// A prop's timeline: the cover w1 on frame 1, the reward pt1 on the open frame.
rt::Timeline propTimeline(const std::string& what, int frames, int open, int item, bool live,
                          std::map<int, std::string> texts = {}) {
    texts.emplace(2, wordsOf("prop/opening"));
    texts.emplace(open, wordsOf("prop/open"));
    rt::Timeline tl = boxTimeline(frames, what, 300, 200, kProp, texts, open);
    tl.placements.push_back(part(live, "w1", 1, 1, 0, 10, 240, 150, kCover, wordTable().fill("prop/w1", 0, what), true));
    tl.placements.push_back(pickup("pt1", open, 0, 10, item, live));
    return tl;
}

}  // namespace

void registerProps(rt::Registry& registry) {
    for (const auto& p : kProps) {
        FrameScript open;
        open.rewards = {{"pt1", p.taken, p.item}};
        auto desc = std::make_shared<tpl::ClickRevealDesc>(tpl::clickReveal(p.coverFlag, p.last, open, true, p.onAt));
        tpl::addMember<tpl::ClickReveal>(registry, p.cls, desc, propTimeline(wordsOf(p.cls), p.last, p.last, p.item, true));
        if (p.twin.empty()) continue;
        auto twin = tpl::twinOf({{{p.coverFlag}, atFrame(p.last)}}, {{p.last, open}});
        twin->captions = {{1, wordsOf("prop twin", 1)}, {p.last, wordsOf("prop twin", p.last)}};
        tpl::addTwin(registry, p.twin, twin, propTimeline(wordsOf(p.cls), p.last, p.last, p.item, false));
    }

    // The cap: an uncovered key left lying is offered again on frame 8 ("dd"); once it is
    // taken the cap shows its empty place, frame 9.
    {
        FrameScript open;
        open.rewards = {{"pt1", "key_taken3", 26, tpl::jumpsClip("hgfjncopy_423", atFrame(9))}};
        auto desc = std::make_shared<tpl::ClickRevealDesc>(tpl::clickReveal("cap_click", 8, open, true, 7));
        desc->clip.restores.insert(desc->clip.restores.begin(), tpl::Restore{{"key_taken3"}, atFrame(9)});
        desc->clip.frames[9].stop = true;
        rt::Timeline tl = propTimeline(wordsOf("hgfjncopy_423"), 9, 8, 26, true, wordTable().frames("hgfjncopy_423"));
        tl.labels = {{"dd", 8}};
        tpl::addMember<tpl::ClickReveal>(registry, "hgfjncopy_423", desc, tl);
    }

    // The wall: its cover opens at once (frame 2, a keyhole); the small key dropped there
    // plays it on (input off on 3, on on 30) to the ball on frame 31.
    {
        FrameScript ball;
        ball.rewards = {{"pt1", "ball_taken4", 22}};
        auto desc = std::make_shared<tpl::ClickRevealDesc>(tpl::clickReveal("wall_click", 2, {}, false));
        desc->clip.restores.insert(desc->clip.restores.begin(), tpl::Restore{{"key_hitted3"}, atFrame(31)});
        desc->clip.frames[3].inputOff = true;
        desc->clip.frames[30].inputOn = true;
        desc->clip.frames[31] = ball;
        desc->clip.frames[31].stop = true;
        auto timeline = [](bool live) {
            rt::Timeline tl = propTimeline(wordsOf("_46t4_464"), 31, 31, 22, live, wordTable().frames("_46t4_464"));
            tl.frameLooks[2].push_back(rt::ellipse(-20, -30, 40, 50, kHole));
            return tl;
        };
        tpl::addMember<tpl::ClickReveal>(registry, "_46t4_464", desc, timeline(true));
        auto twin = tpl::twinOf({{{"key_hitted3"}, atFrame(31)}, {{"wall_click"}, atFrame(2)}}, {{2, {}}, {31, ball}});
        twin->captions = wordTable().frames("stfstgdgdfg_115");
        tpl::addTwin(registry, "stfstgdgdfg_115", twin, timeline(false));
    }
}

namespace {

// ------------------------------------------------------------------ drop targets

// Game actions of the doors: an arrow shown or hidden (tpl::showsClip), the end of the run.

tpl::GameAction endsRun(int finalDelayMs) {
    return [finalDelayMs](tpl::FamilyHost& h) {
        if (auto* g = dynamic_cast<tpl::DocumentGame*>(&h)) g->endRun(finalDelayMs);
    };
}

// A target that plays on a drop: restored to `last` by `flag`; input off
// on 2, on at `onAt`; the last frame stops and offers `rewards`.
std::shared_ptr<tpl::FlagClipDesc> targetDesc(const std::string& flag, int onAt, int last, std::vector<tpl::Reward> rewards) {
    auto s = std::make_shared<tpl::FlagClipDesc>();
    s->restores = {{{flag}, atFrame(last)}};
    s->frames[2].inputOff = true;
    if (onAt) s->frames[onAt].inputOn = true;
    s->frames[last].stop = true;
    s->frames[last].rewards = std::move(rewards);
    return s;
}

// A twin of a target: the same restores and last frame, never played, saying its state.
std::shared_ptr<tpl::FlagClipDesc> twinOfTarget(const tpl::FlagClipDesc& target, int last,
                                                 std::map<int, std::string> states) {
    auto s = tpl::twinOf(target.restores, {{last, target.frames.at(last)}});
    s->afterRestore = target.afterRestore;
    s->captions = std::move(states);
    return s;
}

// The places of a board that fill one by one (stars, balls): place k shows frame 2 once its
// flag `prefix` k is set.
std::vector<tpl::ChildRule> placeRules(const std::string& prefix, int n) {
    std::vector<tpl::ChildRule> r;
    for (int k = 1; k <= n; ++k)
        r.push_back({"s" + std::to_string(k), {prefix + std::to_string(k)}, false, false, 2});
    return r;
}

const char* const kStarPlace = "G2StarPlace";
const char* const kBallSocket = "G2BallSocket";
const char* const kBallTile = "G2BallTile";

}  // namespace

void registerPlaces(rt::Registry& registry) {
    for (const char* cls : {kStarPlace, kBallSocket}) {
        rt::Timeline tl;
        tl.frames = 2;
        tl.autoplay = false;
        tl.frameLooks[1] = {rt::ellipse(-24, -24, 48, 48, kPlaceEmpty)};
        tl.frameLooks[2] = {rt::ellipse(-24, -24, 48, 48, kPlaceFilled), rt::label(wordsOf(cls, 2), -24, 14, 48, 14, 11)};
        registry.addPlain(cls, tl);
    }
    tpl::registerTiles(registry, kBallTile, 7, 58, 58, kTile);
}

void registerTargets(rt::Registry& registry) {
    // The arrow holder `hh` in "main": the arrow in, the coloured arrow comes out.
    {
        auto s = targetDesc("arrow_hitted", 24, 25, {{"pt", "colored_arrow_taken", 4}});
        rt::Timeline tl = wordedBox(25, "yetdujhe_59", 240, 170, kProp, 25);
        tl.placements.push_back(pickup("pt", 25, 0, 15, 4, true));
        tpl::addMember<tpl::DropTarget>(registry, "yetdujhe_59", s, tl);
    }
    // The screw box `bgx` of "f26": the tool opens it; its colours are the clue of lock "f27".
    {
        auto s = targetDesc("tool_hitted", 25, 26, {});
        s->frames[2].setFlags = {"tool_colors_seen"};
        rt::Timeline tl = boxTimeline(26, wordsOf("fghgfhh_286"), 340, 200, kProp, {}, 26);
        for (int f : {2, 26}) tl.frameLooks[f] = {tpl::labelledBox(300, 70, kClue, wordsOf("fghgfhh_286/clue"), 20)};
        tpl::addMember<tpl::DropTarget>(registry, "fghgfhh_286", s, tl);
    }
    // The sack `spx` of "f14": the knife cuts its seam `ss`; three balls come out.
    {
        auto s = targetDesc("knife_hitted1", 121, 122,
                            {{"pt1", "ball_taken1", 19}, {"pt2", "ball_taken2", 20}, {"pt3", "ball_taken3", 21}});
        auto timeline = [](bool live) {
            rt::Timeline tl = wordedBox(122, "_64T_450", 360, 230, kProp, 122);
            tl.placements.push_back(part(live, "ss", 1, 121, 0, 10, 200, 60, kCover, wordsOf("_64T_450/ss")));
            for (int b = 1; b <= 3; ++b)
                tl.placements.push_back(pickup("pt" + std::to_string(b), 122, (b - 2) * 100, 10, 18 + b, live));
            return tl;
        };
        tpl::addMember<tpl::DropTarget>(registry, "_64T_450", s, timeline(true));
        tpl::addTwin(registry, "_8u6ti8_276", twinOfTarget(*s, 122, wordTable().frames("_8u6ti8_276")), timeline(false));
    }
    // The cushion `pbx` of "f20": the knife cuts it; a star comes out.
    {
        auto s = targetDesc("knife_hitted2", 11, 12, {{"pt1", "star_taken2", 13}});
        auto timeline = [](bool live) {
            rt::Timeline tl = wordedBox(12, "et_462", 300, 200, kProp, 12);
            tl.placements.push_back(pickup("pt1", 12, 0, 10, 13, live));
            return tl;
        };
        tpl::addMember<tpl::DropTarget>(registry, "et_462", s, timeline(true));
        tpl::addTwin(registry, "waewrererr_421", twinOfTarget(*s, 12, wordTable().frames("waewrererr_421")),
                     timeline(false));
    }
    // The star board `sst` of "f21": five star places; the fifth star plays it; a ball.
    {
        auto s = targetDesc("all_stars_hit", 13, 14, {{"pt1", "ball_taken5", 24}});
        s->afterRestore = placeRules("star_hitted", 5);
        auto timeline = [](bool live) {
            rt::Timeline tl = wordedBox(14, "_4y45r_463", 420, 220, kProp, 14);
            for (int k = 1; k <= 5; ++k) {
                rt::Placement p = rt::place(kStarPlace, "s" + std::to_string(k), 1, 14, (k - 3) * 75, -35);
                p.caption = says(live, std::to_string(k));
                tl.placements.push_back(p);
            }
            // The ball lies above the words along the board's foot.
            tl.placements.push_back(pickup("pt1", 14, 0, 32, 24, live));
            return tl;
        };
        tpl::addMember<tpl::DropTarget>(registry, "_4y45r_463", s, timeline(true));
        tpl::addTwin(registry, "rfsffg_431", twinOfTarget(*s, 14, wordTable().frames("rfsffg_431")), timeline(false));
    }
}

namespace {

// ------------------------------------------------------------------ the ball board

// Tile k stands on a ring around tile 7 (slot 7 in the middle): every swap involves tile 7.
rt::Point tilePosition(int k) {
    static const rt::Point ring[] = {{0, 0},    {-110, -50}, {0, -105}, {110, -50},
                                     {110, 60}, {0, 115},    {-110, 60}, {0, 5}};
    return ring[k];
}

rt::Timeline boardTimeline(bool live) {
    rt::Timeline tl = wordedBox(21, "rtfe3tgf_474", 460, 380, kProp, 21);
    tl.frameLooks[2] = {rt::label(wordsOf("rtfe3tgf_474/hint"), -230, 160, 460, 20, 13)};
    tl.placements.push_back(part(live, "pp", 1, 1, 0, 40, 300, 190, kTray, wordsOf("rtfe3tgf_474/pp")));
    for (int k = 1; k <= 6; ++k) {
        rt::Placement p = rt::place(kBallSocket, "s" + std::to_string(k), 1, 21, (k - 3.5) * 62, -138);  // under the title
        p.caption = says(live, std::to_string(k));
        tl.placements.push_back(p);
    }
    for (int k = 1; k <= 7; ++k) {
        const rt::Point at = tilePosition(k);
        rt::Placement p = rt::place(kBallTile, "m" + std::to_string(k), 2, 20, at.x, at.y + 20);
        p.control = live;
        tl.placements.push_back(p);
    }
    tl.placements.push_back(pickup("pt1", 21, 0, 20, kExitKey, live));
    return tl;
}

}  // namespace

void registerBoard(rt::Registry& registry) {
    auto s = std::make_shared<tpl::SwapPuzzleDesc>();
    s->clip.restores = {{{"puzzle_solved"}, atFrame(21)}, {{"all_balls_hit"}, atFrame(2)}};
    s->clip.afterRestore = placeRules("ball_hitted", 6);
    s->clip.frames[3].inputOff = true;
    s->clip.frames[20].inputOn = true;
    s->clip.frames[21].stop = true;
    s->clip.frames[21].rewards = {{"pt1", "key_taken4", kExitKey}};
    s->tiles = 7;
    s->startFaces = {0, 4, 6, 5, 2, 1, 3, 7};
    s->neighbours = {{}, {7}, {7}, {7}, {7}, {7}, {7}, {1, 2, 3, 4, 5, 6}};
    for (int k = 1; k <= 7; ++k) s->goal[k] = k;
    s->solvedFlag = "puzzle_solved";
    // Solving plays on from the tile frame it stands on, so its set-up does not run again.
    s->solveFrom = 2;
    s->tileFrame = 2;
    tpl::addMember<tpl::SwapPuzzle>(registry, "rtfe3tgf_474", s, boardTimeline(true));

    auto twin = tpl::twinOf(s->clip.restores, {{21, s->clip.frames[21]}});
    twin->afterRestore = s->clip.afterRestore;
    twin->captions = wordTable().frames("gfghfghgf_249");
    twin->frames[2].stop = true;
    for (int k = 1; k <= 7; ++k)
        twin->frames[2].children.push_back({"m" + std::to_string(k), {}, false, false, s->startFaces[static_cast<std::size_t>(k)]});
    tpl::addTwin(registry, "gfghfghgf_249", twin, boardTimeline(false));
}

namespace {

// ------------------------------------------------------------------ doors

}  // namespace

void registerDoors(rt::Registry& registry) {
    // Door 1 `drs1` of "f6": key 5 into its keyhole `dd`; open, it shows the way up to "f1".
    {
        auto s = targetDesc("key_hitted1", 23, 24, {});
        s->frames[24].call = tpl::showsClip("Up_btn", true);
        rt::Timeline tl = wordedBox(24, "_46tg46t4_445", 260, 380, kDoor, 24);
        tl.placements.push_back(part(true, "dd", 1, 23, 70, 0, 60, 70, kHole, wordsOf("_46tg46t4_445/dd")));
        tpl::addMember<tpl::DropTarget>(registry, "_46tg46t4_445", s, tl);
    }
    // Door 1 as seen from "main": open, it shows the way right.
    {
        FrameScript open;
        open.call = tpl::showsClip("Right_btn", true);
        tpl::addTwin(registry, "tytru_49", tpl::twinOf({{{"key_hitted1"}, atFrame(32)}}, {{32, open}}),
                     wordedBox(32, "tytru_49", 120, 170, kDoor, 32));
    }
    // Door 2 `drs2` in "f1": key 11 onto it; open, it shows the way right to "f2".
    {
        auto s = targetDesc("key_hitted2", 24, 25, {});
        s->frames[25].call = tpl::showsClip("Right_btn", true);
        tpl::addMember<tpl::DropTarget>(registry, "tyht_243", s, wordedBox(25, "tyht_243", 120, 170, kDoor, 25));
    }
    // The exit door `drs3` of "f29": key 25 onto it; while it opens the close-up cannot be
    // left; open, the run ends (clean-up, the final page 200 ms later).
    {
        auto s = targetDesc("key_hitted4", 0, 50, {});
        s->frames[2].call = tpl::showsClip("Down_btn", false);
        s->frames[50].call = endsRun(200);
        tpl::addMember<tpl::DropTarget>(registry, "grdh_407", s, wordedBox(50, "grdh_407", 300, 400, kDoor, 50));
    }
}

namespace {

// ------------------------------------------------------------------ the dot path

// Dot k stands in a grid of five columns and four rows, numbered row by row: the answer
// 1, 2, 3, 8, 13, 18, 19, 20 runs from dot to neighbouring dot.
rt::Point dotPosition(int k) { return {((k - 1) % 5 - 2) * 90.0, ((k - 1) / 5 - 1.5) * 80.0 + 20}; }

}  // namespace

void registerDotPath(rt::Registry& registry) {
    registry.addPlain(Symbol1copy14_453::kLayerClass, rt::Timeline{});
    rt::Timeline dotTl;
    dotTl.look = {rt::ellipse(-15, -15, 30, 30, kDot)};
    registry.add<PathDot>("G2PathDot", dotTl);

    rt::Timeline tl = wordedBox(15, "Symbol1copy14_453", 500, 380, kProp, 15);
    for (int k = 1; k <= 20; ++k) {
        const rt::Point at = dotPosition(k);
        rt::Placement p = rt::place("G2PathDot", "d" + std::to_string(k), 1, 1, at.x, at.y);
        p.caption = std::to_string(k);
        p.control = true;
        tl.placements.push_back(p);
    }
    rt::Timeline penTl;
    penTl.look = {rt::box(-4, -4, 8, 8, kPen, 0)};
    registry.addPlain("G2PathPen", penTl);
    tl.placements.push_back(rt::place("G2PathPen", "dragclip", 1, 1, -240, -180));
    tl.placements.push_back(pickup("pt1", 15, 0, 20, 11, true));
    registry.add<Symbol1copy14_453>("Symbol1copy14_453", tl);

    // Its twin: the board with its dots, or open with the key.
    rt::Timeline twin = wordedBox(2, "_7657_383/board", 500, 380, kProp, 2);
    for (int k = 1; k <= 20; ++k) {
        const rt::Point at = dotPosition(k);
        twin.frameLooks[1].push_back(rt::ellipse(at.x - 15, at.y - 15, 30, 30, kDot));
    }
    twin.placements.push_back(pickup("pt1", 2, 0, 20, 11, false));
    FrameScript open;
    open.rewards = {{"pt1", "key_taken2", 11}};
    auto twinDesc = tpl::twinOf({{{"paper_clue_used"}, atFrame(2)}}, {{2, open}});
    twinDesc->captions = wordTable().frames("_7657_383");
    tpl::addTwin(registry, "_7657_383", twinDesc, twin);
}

}  // namespace game2
