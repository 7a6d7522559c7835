// Game 2's content: its close-up clips as members of the template's clip families, its own
// clips, the pictures, props and pick-ups of its views, the clue close-ups and the panel pages.
//
// Layout (game coordinates, stage 1024 x 600; the bar stands at x 0..100 on the left, the
// drag box covers the stage from (5, 5) to (1019, 595)):
//  - every close-up clip stands at (560, 300), clear of the bar, the arrows and the standard
//    buttons;
//  - in the room views the hotspots stand where the template places them; each state twin,
//    a thumbnail, stands just under the hotspot that opens its close-up, and the pick-ups,
//    props, the arrow holder and the doors stand clear of the hotspots, so nothing that takes
//    input covers another control.
#include <algorithm>
#include "game2/Game2Content.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game2/Game2Tables.h"
#include "game2/NHouseMc2.h"
#include "game2/PathDot.h"
#include "game2/Symbol1copy14_453.h"
#include "game2/yeruh_200.h"
#include "template/document/BarIcon.h"
#include "template/families/ClickReveal.h"
#include "template/families/DialLock.h"
#include "template/families/DropTarget.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/SwapPuzzle.h"

namespace game2 {

namespace {

using tpl::atFrame;
using tpl::FrameScript;

// Where every close-up clip stands, and the placeholder colours of the pictures.
constexpr rt::Point kCloseUp{560, 300};
constexpr rt::Colour kLock = 0xFF8090A0, kOpen = 0xFFA0C0A0, kDial = 0xFFE8E8F0, kItem = 0xFFF0E0A0, kProp = 0xFFB08860,
                     kCover = 0xFF907050, kClue = 0xFFFFFFD0, kTile = 0xFFD0E0F0, kDoor = 0xFF8A6A4A, kPage = 0xFFFFF8E0,
                     kPhone = 0xFF404858, kDot = 0xFFF0D0F0;

// ------------------------------------------------------------------ looks

// A part of a clip: in a live clip a box with its caption in the player's words (drawn as a
// control when it takes taps); in a twin a picture whose words are drawn at the thumbnail's
// scale (a caption would not fit there).
rt::Placement part(bool live, const std::string& name, int from, int to, double x, double y, double w, double h,
                   rt::Colour fill, const std::string& words, bool control = false) {
    if (live && control) return tpl::placeControl(name, from, to, x, y, w, h, fill, words);
    if (live) return tpl::placeCaptioned(name, from, to, x, y, w, h, fill, words);
    return tpl::placeBox(name, from, to, x, y, w, h, fill, words);
}

// A pick-up: the item's picture, a control while it can be taken.
rt::Placement pickup(const std::string& name, int frame, double x, double y, int item, bool live) {
    return part(live, name, frame, frame, x, y, 80, 70, kItem, config().itemName(item), true);
}

// What a child says in a live clip; in a twin, nothing.
std::string says(bool live, const std::string& words) { return live ? words : ""; }

rt::Placement placed(const std::string& cls, const std::string& name, int from, int to, double x, double y,
                     double scale = 1) {
    rt::Placement p = rt::place(cls, name, from, to, x, y);
    p.scaleX = p.scaleY = scale;
    return p;
}

// A clip of `frames` frames drawn as a w x h box titled `title`, with a line of text on
// some frames and the done look from `doneFrom`.
rt::Timeline boxTimeline(int frames, const std::string& title, double w, double h, rt::Colour fill,
                         const std::map<int, std::string>& frameTexts = {}, int doneFrom = 0) {
    rt::Timeline tl;
    tl.frames = frames;
    tl.autoplay = false;
    tl.doneFrom = doneFrom;
    tl.look = {rt::box(-w / 2, -h / 2, w, h, fill), rt::label(title, -w / 2, -h / 2 + 2, w, 20, 14)};
    for (const auto& [f, text] : frameTexts) tl.frameLooks[f] = {rt::label(text, -w / 2, h / 2 - 34, w, 30, 15)};
    return tl;
}

// ------------------------------------------------------------------ dials and faces

const char* const kDigitDial = "G2DigitDial";    // faces 0 .. 11
const char* const kHourDial = "G2HourDial";      // faces 1 .. 12
const char* const kSymbolDial = "G2SymbolDial";  // eight symbols
const char* const kColourDial = "G2ColourDial";  // eight colours
const std::vector<std::string> kSymbols = {"star", "moon", "sun", "heart", "drop", "leaf", "key", "bell"};
const std::vector<std::string> kColours = {"red", "orange", "yellow", "green", "blue", "purple", "pink", "grey"};
// The seven letter dials of lock "f25": each turns its own letters, the answer frames
// 6, 1, 5, 4, 3, 2, 1 spell WELCOME.
const std::vector<std::string> kLetterWheels = {"RSTUVWXY", "EFGHIJKL", "HIJKLMNO", "ZABCDEFG",
                                                "MNOPQRST", "LMNOPQRS", "EFGHIJKL"};

std::string letterDial(std::size_t k) { return "G2LetterDial" + std::to_string(k + 1); }

std::vector<std::string> repeat(const char* cls, int n) { return std::vector<std::string>(static_cast<std::size_t>(n), cls); }

std::vector<std::string> letterDials() {
    std::vector<std::string> out;
    for (std::size_t k = 0; k < kLetterWheels.size(); ++k) out.push_back(letterDial(k));
    return out;
}

void registerDials(rt::Registry& registry) {
    std::vector<std::string> digits;
    for (int f = 0; f < 12; ++f) digits.push_back(std::to_string(f));
    tpl::registerFaces(registry, kDigitDial, digits, 56, 56, kDial);
    tpl::registerFaces(registry, kHourDial, 12, 56, 56, kDial);
    tpl::registerFaces(registry, kSymbolDial, kSymbols, 56, 56, kDial);
    tpl::registerFaces(registry, kColourDial, kColours, 56, 56, kDial);
    for (std::size_t k = 0; k < kLetterWheels.size(); ++k) {
        std::vector<std::string> letters;
        for (char c : kLetterWheels[k]) letters.push_back(std::string(1, c));
        tpl::registerFaces(registry, letterDial(k), letters, 56, 56, kDial);
    }
}

// ------------------------------------------------------------------ dial locks

struct LockRow {
    std::string cls, twin;  // the lock (also its instance name) and its room twin ("" for none)
    int closeUp;            // label number: "f3" -> 3
    std::vector<std::string> dials;  // class of each dial
    std::vector<int> answers;
    std::string clue, solved;
    int removes;  // the clue item that leaves the bar on solving (0: none)
    int item;
    std::string taken;
    int off, on, last;  // the opening plays from `off`
    bool cover;         // dials behind a cover w1 that is not remembered
    int twinFrames;     // 0: the twin has the lock's frames; else this many (closed, open)
    std::string what;
};

const std::vector<LockRow> kLocks = {
    {"dxws_442", "rtyrt5_68", 3, repeat(kDigitDial, 3), {4, 5, 3}, "shoe_stars_seen", "shoe_stars_used", 1, 2,
     "paper_taken", 2, 21, 22, false, 0, "Box with 3 number dials"},
    {"dfev_443", "fghfhfj_78", 4, repeat(kSymbolDial, 3), {4, 7, 2}, "symbols_seen", "symbols_used", 2, 3,
     "arrow_taken", 2, 24, 25, false, 0, "Box with 3 symbol dials"},
    {"e5uy7he5td_444", "dftdgdfg_92", 5, repeat(kHourDial, 4), {12, 10, 4, 7}, "colored_arrow_seen",
     "colored_arrow_used", 4, 5, "key_taken1", 2, 19, 20, false, 0, "Box with 4 clock dials"},
    {"_4y5r4u75_108", "", 8, repeat(kHourDial, 1), {3}, "clock_angle_seen", "clock_angle_used", 0, 16, "star_taken5",
     2, 19, 20, false, 0, "Box with a clock dial"},
    {"wqte_448", "werwrwer_379", 11, repeat(kDigitDial, 3), {6, 9, 7}, "calender_seen", "calender_used", 0, kBattery,
     "battery_taken1", 2, 24, 25, false, 0, "Drawer with 3 number dials"},
    {"_777_449", "dsfgdxgdgg_322", 13, repeat(kDigitDial, 5), {8, 5, 7, 10, 6}, "num_74695_seen", "num_74695_used",
     0, kBattery, "battery_taken2", 2, 22, 23, false, 0, "Safe with 5 number dials"},
    {"_7858_451", "fgfhgh_338", 16, repeat(kDigitDial, 4), {2, 4, 3, 1}, "chair_clue_seen", "chair_clue_used", 0, 9,
     "paper_piece_taken2", 3, 25, 26, true, 0, "Chair seat with 4 number dials"},
    {"qwf_466", "erfsdfsg_387", 24, repeat(kDigitDial, 3), {10, 6, 8}, "clock_num_seen", "clock_num_used", 0, 17,
     "mobile_taken", 2, 17, 18, false, 0, "Case with 3 number dials"},
    {"_54647y_467", "ddsgd_386", 25, letterDials(), {6, 1, 5, 4, 3, 2, 1}, "alpha_welcome_seen",
     "alpha_welcome_used", 17, 18, "tool_taken", 2, 14, 15, false, 2, "Box with 7 letter dials"},
    {"_64576y_471", "_74676_377", 27, repeat(kColourDial, 3), {4, 5, 6}, "tool_colors_seen", "tool_colors_used", 0,
     23, "ball_taken6", 2, 14, 15, false, 2, "Box with 3 colour dials"},
};

// The lock's timeline, or its twin's: dials d1..dN in a row 66 apart (behind the cover on
// frame 1 for the chair), the reward pt1 above them on the last frame.
rt::Timeline lockTimeline(const LockRow& l, bool live) {
    const int last = !live && l.twinFrames ? l.twinFrames : l.last;
    const double w = std::max(220.0, static_cast<double>(l.dials.size()) * 66 + 40);
    std::map<int, std::string> texts = {{last, "open"}};
    if (last > 2) texts[l.off] = "opening...";
    rt::Timeline tl = boxTimeline(last, l.what, w, 130, kLock, texts, last);
    tl.frameLooks[last].insert(tl.frameLooks[last].begin(), rt::box(-w / 2, -65, w, 130, kOpen));
    const int dialsFrom = l.cover ? 2 : 1;
    for (std::size_t k = 0; k < l.dials.size(); ++k) {
        rt::Placement d = rt::place(l.dials[k], "d" + std::to_string(k + 1), dialsFrom, last,
                                    (static_cast<double>(k) - (static_cast<double>(l.dials.size()) - 1) / 2) * 66, 8);
        d.control = live;
        tl.placements.push_back(d);
    }
    if (l.cover) tl.placements.push_back(part(live, "w1", 1, 1, 0, 8, w - 30, 90, kCover, "Seat cover (tap to lift)", true));
    tl.placements.push_back(pickup("pt1", last, 0, -120, l.item, live));
    return tl;
}

void registerLocks(rt::Registry& registry) {
    for (const auto& l : kLocks) {
        auto s = std::make_shared<tpl::DialLockSpec>(
            tpl::standardDialLock(l.answers, l.clue, l.solved, {{"pt1", l.taken, l.item}}));
        s->openFrom = atFrame(l.off);
        s->offFrame = l.off;
        s->onFrame = l.on;
        s->lastFrame = l.last;
        if (l.removes) s->onSolve = tpl::removesFromBar(l.removes);
        if (l.cover) {
            s->cover = true;
            s->dialFrame = 2;
        }
        tpl::addMember<tpl::DialLock>(registry, l.cls, s, lockTimeline(l, true));
        if (l.twin.empty()) continue;
        const int last = l.twinFrames ? l.twinFrames : l.last;
        FrameScript open;
        open.rewards = {{"pt1", l.taken, l.item}};
        auto twin = tpl::twinOf({{{l.solved}, atFrame(last)}}, {{last, open}});
        twin->captions = {{1, "locked"}, {last, "open"}};
        tpl::addTwin(registry, l.twin, twin, lockTimeline(l, false));
    }
}

// ------------------------------------------------------------------ props opened by a tap

struct PropRow {
    std::string cls, twin;
    std::string what;
    std::string coverFlag;
    int last, onAt;
    std::string taken;
    int item;
};

// The stool and the cap stand in room view "f2"; the bin, the lamp and the books in their
// close-ups, each with a twin in the room view that opens the close-up.
const std::vector<PropRow> kProps = {
    {"_547u5_292", "", "Stool", "stull_click", 10, 9, "star_taken1", 12},
    {"_4tyerfv_447", "qweq43w54ew5_356", "Bin", "trash_click", 21, 20, "paper_piece_taken1", 8},
    {"wt_460", "sfsfsfsd_426", "Lamp", "lamp_click", 13, 12, "star_taken4", 15},
    {"dfghjn_461", "ardfewrwe_401", "Books", "books_click", 16, 15, "star_taken3", 14},
};

// A prop's timeline: the cover w1 on frame 1, the reward pt1 on the open frame.
rt::Timeline propTimeline(const std::string& what, int frames, int open, int item, bool live,
                          std::map<int, std::string> texts = {}) {
    texts.emplace(2, "opening...");
    texts.emplace(open, "open");
    rt::Timeline tl = boxTimeline(frames, what, 300, 200, kProp, texts, open);
    tl.placements.push_back(part(live, "w1", 1, 1, 0, 10, 240, 150, kCover, what + " (tap to open)", true));
    tl.placements.push_back(pickup("pt1", open, 0, 10, item, live));
    return tl;
}

void registerProps(rt::Registry& registry) {
    for (const auto& p : kProps) {
        FrameScript open;
        open.rewards = {{"pt1", p.taken, p.item}};
        auto desc = std::make_shared<tpl::ClickRevealSpec>(tpl::clickReveal(p.coverFlag, p.last, open, true, p.onAt));
        tpl::addMember<tpl::ClickReveal>(registry, p.cls, desc, propTimeline(p.what, p.last, p.last, p.item, true));
        if (p.twin.empty()) continue;
        auto twin = tpl::twinOf({{{p.coverFlag}, atFrame(p.last)}}, {{p.last, open}});
        twin->captions = {{1, "closed"}, {p.last, "open"}};
        tpl::addTwin(registry, p.twin, twin, propTimeline(p.what, p.last, p.last, p.item, false));
    }

    // The cap: an uncovered key left lying is offered again on frame 8 ("dd"); once it is
    // taken the cap shows its empty place, frame 9.
    {
        FrameScript open;
        open.rewards = {{"pt1", "key_taken3", 26, tpl::jumpsClip("hgfjncopy_423", atFrame(9))}};
        auto desc = std::make_shared<tpl::ClickRevealSpec>(tpl::clickReveal("cap_click", 8, open, true, 7));
        desc->clip.restores.insert(desc->clip.restores.begin(), tpl::Restore{{"key_taken3"}, atFrame(9)});
        desc->clip.frames[9].stop = true;
        rt::Timeline tl = propTimeline("Cap", 9, 8, 26, true, {{9, "empty"}});
        tl.labels = {{"dd", 8}};
        tpl::addMember<tpl::ClickReveal>(registry, "hgfjncopy_423", desc, tl);
    }

    // The wall: its cover opens at once (frame 2, a keyhole); the small key dropped there
    // plays it on (input off on 3, on on 30) to the ball on frame 31.
    {
        FrameScript ball;
        ball.rewards = {{"pt1", "ball_taken4", 22}};
        auto desc = std::make_shared<tpl::ClickRevealSpec>(tpl::clickReveal("wall_click", 2, {}, false));
        desc->clip.restores.insert(desc->clip.restores.begin(), tpl::Restore{{"key_hitted3"}, atFrame(31)});
        desc->clip.frames[3].inputOff = true;
        desc->clip.frames[30].inputOn = true;
        desc->clip.frames[31] = ball;
        desc->clip.frames[31].stop = true;
        auto timeline = [](bool live) {
            rt::Timeline tl = propTimeline("Wall", 31, 31, 22, live, {{2, "a keyhole: use a key"}, {3, "opening..."}});
            tl.frameLooks[2].push_back(rt::ellipse(-20, -30, 40, 50, 0xFF302820));
            return tl;
        };
        tpl::addMember<tpl::ClickReveal>(registry, "_46t4_464", desc, timeline(true));
        auto twin = tpl::twinOf({{{"key_hitted3"}, atFrame(31)}, {{"wall_click"}, atFrame(2)}}, {{2, {}}, {31, ball}});
        twin->captions = {{1, "closed"}, {2, "keyhole"}, {31, "open"}};
        tpl::addTwin(registry, "stfstgdgdfg_115", twin, timeline(false));
    }
}

// ------------------------------------------------------------------ drop targets

// Game actions of the doors: an arrow shown or hidden, the end of the run.
tpl::GameAction showsArrow(std::string arrow, bool shown) {
    return [arrow = std::move(arrow), shown](tpl::FamilyHost& h) {
        if (rt::Clip* a = h.path(arrow)) a->visible = shown;
    };
}

tpl::GameAction endsRun(int finalDelayMs) {
    return [finalDelayMs](tpl::FamilyHost& h) {
        if (auto* g = dynamic_cast<tpl::DocumentGame*>(&h)) g->endRun(finalDelayMs);
    };
}

// A target that plays on a drop: restored to `last` by `flag`; input off
// on 2, on at `onAt`; the last frame stops and offers `rewards`.
std::shared_ptr<tpl::FlagClipSpec> targetSpec(const std::string& flag, int onAt, int last, std::vector<tpl::Reward> rewards) {
    auto s = std::make_shared<tpl::FlagClipSpec>();
    s->restores = {{{flag}, atFrame(last)}};
    s->frames[2].inputOff = true;
    if (onAt) s->frames[onAt].inputOn = true;
    s->frames[last].stop = true;
    s->frames[last].rewards = std::move(rewards);
    return s;
}

// A twin of a target: the same restores and last frame, never played, saying its state.
std::shared_ptr<tpl::FlagClipSpec> twinOfTarget(const tpl::FlagClipSpec& target, int last,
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

void registerPlaces(rt::Registry& registry) {
    for (const auto& [cls, what] : {std::pair<const char*, const char*>{kStarPlace, "star"}, {kBallSocket, "ball"}}) {
        rt::Timeline tl;
        tl.frames = 2;
        tl.autoplay = false;
        tl.frameLooks[1] = {rt::ellipse(-24, -24, 48, 48, 0xFF605870)};
        tl.frameLooks[2] = {rt::ellipse(-24, -24, 48, 48, 0xFFF0C040), rt::label(what, -24, 14, 48, 14, 11)};
        registry.addPlain(cls, tl);
    }
    tpl::registerTiles(registry, kBallTile, 7, 58, 58, kTile);
}

void registerTargets(rt::Registry& registry) {
    // The arrow holder `hh` in "main": the arrow in, the coloured arrow comes out.
    {
        auto s = targetSpec("arrow_hitted", 24, 25, {{"pt", "colored_arrow_taken", 4}});
        rt::Timeline tl = boxTimeline(25, "Holder with an arrow slot", 240, 170, kProp, {{2, "turning..."}}, 25);
        tl.placements.push_back(pickup("pt", 25, 0, 15, 4, true));
        tpl::addMember<tpl::DropTarget>(registry, "yetdujhe_59", s, tl);
    }
    // The screw box `bgx` of "f26": the tool opens it; its colours are the clue of lock "f27".
    {
        auto s = targetSpec("tool_hitted", 25, 26, {});
        s->frames[2].setFlags = {"tool_colors_seen"};
        rt::Timeline tl = boxTimeline(26, "Box held by a screw: use a tool", 340, 200, kProp, {}, 26);
        for (int f : {2, 26}) tl.frameLooks[f] = {tpl::labelledBox(300, 70, kClue, "green  blue  purple", 20)};
        tpl::addMember<tpl::DropTarget>(registry, "fghgfhh_286", s, tl);
    }
    // The sack `spx` of "f14": the knife cuts its seam `ss`; three balls come out.
    {
        auto s = targetSpec("knife_hitted1", 121, 122,
                            {{"pt1", "ball_taken1", 19}, {"pt2", "ball_taken2", 20}, {"pt3", "ball_taken3", 21}});
        auto timeline = [](bool live) {
            rt::Timeline tl = boxTimeline(122, "Sack", 360, 230, kProp, {{2, "cutting..."}, {122, "cut open"}}, 122);
            tl.placements.push_back(part(live, "ss", 1, 121, 0, 10, 200, 60, kCover, "Seam: cut it"));
            for (int b = 1; b <= 3; ++b)
                tl.placements.push_back(pickup("pt" + std::to_string(b), 122, (b - 2) * 100, 10, 18 + b, live));
            return tl;
        };
        tpl::addMember<tpl::DropTarget>(registry, "_64T_450", s, timeline(true));
        tpl::addTwin(registry, "_8u6ti8_276", twinOfTarget(*s, 122, {{1, "whole"}, {122, "cut open"}}), timeline(false));
    }
    // The cushion `pbx` of "f20": the knife cuts it; a star comes out.
    {
        auto s = targetSpec("knife_hitted2", 11, 12, {{"pt1", "star_taken2", 13}});
        auto timeline = [](bool live) {
            rt::Timeline tl = boxTimeline(12, "Cushion: cut it", 300, 200, kProp, {{2, "cutting..."}, {12, "cut open"}}, 12);
            tl.placements.push_back(pickup("pt1", 12, 0, 10, 13, live));
            return tl;
        };
        tpl::addMember<tpl::DropTarget>(registry, "et_462", s, timeline(true));
        tpl::addTwin(registry, "waewrererr_421", twinOfTarget(*s, 12, {{1, "whole"}, {12, "cut open"}}), timeline(false));
    }
    // The star board `sst` of "f21": five star places; the fifth star plays it; a ball.
    {
        auto s = targetSpec("all_stars_hit", 13, 14, {{"pt1", "ball_taken5", 24}});
        s->afterRestore = placeRules("star_hitted", 5);
        auto timeline = [](bool live) {
            rt::Timeline tl =
                boxTimeline(14, "Star board: a star on each place", 420, 220, kProp, {{2, "opening..."}, {14, "open"}}, 14);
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
        tpl::addTwin(registry, "rfsffg_431", twinOfTarget(*s, 14, {{1, "empty"}, {14, "open"}}), timeline(false));
    }
}

// ------------------------------------------------------------------ the ball board

// Tile k stands on a ring around tile 7 (slot 7 in the middle): every swap involves tile 7.
rt::Point tilePosition(int k) {
    static const rt::Point ring[] = {{0, 0},    {-110, -50}, {0, -105}, {110, -50},
                                     {110, 60}, {0, 115},    {-110, 60}, {0, 5}};
    return ring[k];
}

rt::Timeline boardTimeline(bool live) {
    rt::Timeline tl = boxTimeline(21, "Ball board", 460, 380, kProp, {{3, "opening..."}, {21, "open"}}, 21);
    tl.frameLooks[2] = {rt::label("Swap with the middle tile: 1 to 7", -230, 160, 460, 20, 13)};
    tl.placements.push_back(part(live, "pp", 1, 1, 0, 40, 300, 190, 0xFF706050, "Drop the balls here"));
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

void registerBoard(rt::Registry& registry) {
    auto s = std::make_shared<tpl::SwapPuzzleSpec>();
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
    twin->captions = {{1, "empty"}, {2, "tiles"}, {21, "open"}};
    twin->frames[2].stop = true;
    for (int k = 1; k <= 7; ++k)
        twin->frames[2].children.push_back({"m" + std::to_string(k), {}, false, false, s->startFaces[static_cast<std::size_t>(k)]});
    tpl::addTwin(registry, "gfghfghgf_249", twin, boardTimeline(false));
}

// ------------------------------------------------------------------ doors

void registerDoors(rt::Registry& registry) {
    // Door 1 `drs1` of "f6": key 5 into its keyhole `dd`; open, it shows the way up to "f1".
    {
        auto s = targetSpec("key_hitted1", 23, 24, {});
        s->frames[24].call = showsArrow("Up_btn", true);
        rt::Timeline tl = boxTimeline(24, "Door", 260, 380, kDoor, {{2, "opening..."}, {24, "open: go up"}}, 24);
        tl.placements.push_back(part(true, "dd", 1, 23, 70, 0, 60, 70, 0xFF302820, "Keyhole"));
        tpl::addMember<tpl::DropTarget>(registry, "_46tg46t4_445", s, tl);
    }
    // Door 1 as seen from "main": open, it shows the way right.
    {
        FrameScript open;
        open.call = showsArrow("Right_btn", true);
        tpl::addTwin(registry, "tytru_49", tpl::twinOf({{{"key_hitted1"}, atFrame(32)}}, {{32, open}}),
                     boxTimeline(32, "Door to room 2", 120, 170, kDoor, {{1, "locked"}, {32, "open"}}, 32));
    }
    // Door 2 `drs2` in "f1": key 11 onto it; open, it shows the way right to "f2".
    {
        auto s = targetSpec("key_hitted2", 24, 25, {});
        s->frames[25].call = showsArrow("Right_btn", true);
        tpl::addMember<tpl::DropTarget>(registry, "tyht_243", s,
                                        boxTimeline(25, "Door to room 3", 120, 170, kDoor,
                                                    {{1, "locked"}, {2, "opening..."}, {25, "open"}}, 25));
    }
    // The exit door `drs3` of "f29": key 25 onto it; while it opens the close-up cannot be
    // left; open, the run ends (clean-up, the final page 200 ms later).
    {
        auto s = targetSpec("key_hitted4", 0, 50, {});
        s->frames[2].call = showsArrow("Down_btn", false);
        s->frames[50].call = endsRun(200);
        tpl::addMember<tpl::DropTarget>(registry, "grdh_407", s,
                                        boxTimeline(50, "Exit door: use the exit key", 300, 400, kDoor,
                                                    {{1, "locked"}, {2, "opening..."}, {50, "open"}}, 50));
    }
}

// ------------------------------------------------------------------ the dot path

// Dot k stands in a grid of five columns and four rows, numbered row by row: the answer
// 1, 2, 3, 8, 13, 18, 19, 20 runs from dot to neighbouring dot.
rt::Point dotPosition(int k) { return {((k - 1) % 5 - 2) * 90.0, ((k - 1) / 5 - 1.5) * 80.0 + 20}; }

void registerDotPath(rt::Registry& registry) {
    registry.addPlain(Symbol1copy14_453::kLayerClass, rt::Timeline{});
    rt::Timeline dotTl;
    dotTl.look = {rt::ellipse(-15, -15, 30, 30, kDot)};
    registry.add<PathDot>("G2PathDot", dotTl);

    rt::Timeline tl = boxTimeline(15, "Dot board: draw a path with one drag", 500, 380, kProp,
                                  {{2, "opening..."}, {15, "open"}}, 15);
    for (int k = 1; k <= 20; ++k) {
        const rt::Point at = dotPosition(k);
        rt::Placement p = rt::place("G2PathDot", "d" + std::to_string(k), 1, 1, at.x, at.y);
        p.caption = std::to_string(k);
        p.control = true;
        tl.placements.push_back(p);
    }
    rt::Timeline penTl;
    penTl.look = {rt::box(-4, -4, 8, 8, 0xFFFF33FF, 0)};
    registry.addPlain("G2PathPen", penTl);
    tl.placements.push_back(rt::place("G2PathPen", "dragclip", 1, 1, -240, -180));
    tl.placements.push_back(pickup("pt1", 15, 0, 20, 11, true));
    registry.add<Symbol1copy14_453>("Symbol1copy14_453", tl);

    // Its twin: the board with its dots, or open with the key.
    rt::Timeline twin = boxTimeline(2, "Dot board", 500, 380, kProp, {{2, "open"}}, 2);
    for (int k = 1; k <= 20; ++k) {
        const rt::Point at = dotPosition(k);
        twin.frameLooks[1].push_back(rt::ellipse(at.x - 15, at.y - 15, 30, 30, kDot));
    }
    twin.placements.push_back(pickup("pt1", 2, 0, 20, 11, false));
    FrameScript open;
    open.rewards = {{"pt1", "key_taken2", 11}};
    auto twinDesc = tpl::twinOf({{{"paper_clue_used"}, atFrame(2)}}, {{2, open}});
    twinDesc->captions = {{1, "no path"}, {2, "open"}};
    tpl::addTwin(registry, "_7657_383", twinDesc, twin);
}

// ------------------------------------------------------------------ item panel pages

const char* const kPieceLeft = "G2PieceLeft";    // place b1: frame 2 shows piece 8
const char* const kPieceRight = "G2PieceRight";  // place b2: frame 2 shows piece 9

void registerPages(rt::Registry& registry) {
    // The pieces and their places (on the board of page 5 and on the bar icon md10).
    for (const auto& [cls, text] : {std::pair<const char*, const char*>{kPieceLeft, "1 - 2 - 3 - 8"},
                                    {kPieceRight, "13 - 18 - 19 - 20"}}) {
        rt::Timeline tl;
        tl.frames = 2;
        tl.autoplay = false;
        tl.frameLooks[1] = {rt::box(-90, -60, 180, 120, 0x40FFFFFF, 0xFF909090)};
        tl.frameLooks[2] = {tpl::labelledBox(180, 120, kClue, text, 16)};
        registry.addPlain(cls, tl);
    }
    // The shoe (page 2) and the coloured arrow (page 4): showing the page is reading its clue.
    auto cluePage = [&](const std::string& cls, const std::string& flag, const std::string& text) {
        auto s = std::make_shared<tpl::FlagClipSpec>();
        s->frames[1].setFlags = {flag};
        rt::Timeline tl;
        tl.look = {tpl::labelledBox(460, 260, kClue, text, 18)};
        tpl::addFlagClip(registry, cls, s, tl, false);
    };
    cluePage("G2ShoePage", "shoe_stars_seen", "A shoe with stars: 3, then 4, then 2");
    cluePage("G2ArrowPage", "colored_arrow_seen", "Coloured arrows point at 12, 10, 4 and 7");

    // The paper of page 3: unfolding it (input off) shows the symbols, the clue of lock "f4".
    {
        auto desc = std::make_shared<tpl::ClickRevealSpec>(tpl::clickReveal("paper_click", 21, {}, true, 20));
        desc->clip.frames[2].setFlags = {"symbols_seen"};
        rt::Timeline tl;
        tl.frames = 21;
        tl.autoplay = false;
        tl.doneFrom = 21;
        tl.frameLooks[2] = {tpl::labelledBox(300, 200, kPage, "unfolding...", 16)};
        tl.frameLooks[21] = {tpl::labelledBox(460, 260, kClue, "heart   key   moon", 22)};
        tl.placements.push_back(part(true, "w1", 1, 1, 0, 0, 300, 200, kCover, "Folded paper (tap to unfold)", true));
        tpl::addMember<tpl::ClickReveal>(registry, "rtyhtgju_192", desc, tl);
    }
    // The board of page 5 `cc`: the two places b1 and b2; both pieces on it, the whole paper.
    {
        auto s = std::make_shared<tpl::FlagClipSpec>();
        s->restores = {{{"all_paperpiece_hit"}, atFrame(2)}};
        s->afterRestore = {{"b1", {"paper_piece_hitted1"}, false, false, 2}, {"b2", {"paper_piece_hitted2"}, false, false, 2}};
        s->frames[2].stop = true;
        rt::Timeline tl = boxTimeline(2, "Board for the paper pieces", 420, 240, kPage, {{2, "the whole paper: a path"}}, 2);
        tl.placements.push_back(rt::place(kPieceLeft, "b1", 1, 2, -100, 5));
        tl.placements.push_back(rt::place(kPieceRight, "b2", 1, 2, 100, 5));
        tpl::addFlagClip(registry, "_5uy75rt_195", s, tl, false);
    }
    // The phone of page 6 `ph`.
    {
        rt::Timeline tl;
        tl.frames = yeruh_200::kLastFrame;
        tl.autoplay = false;
        tl.doneFrom = yeruh_200::kLastFrame;
        tl.look = {rt::box(-110, -160, 220, 320, kPhone)};
        const std::map<int, std::string> states = {
            {1, "a phone"},          {2, "turned over"},      {3, "back open: no battery"},
            {4, "one battery in"},   {5, "two batteries in"}, {6, "back closed"},
            {7, "ready"},            {8, "starting..."},      {16, "W E L C O M E"}};
        for (const auto& [f, text] : states)
            tl.frameLooks[f] = {rt::box(-95, -140, 190, 230, 0xFFB8D0E8), rt::label(text, -95, -140, 190, 30, 15)};
        const std::string taps[] = {"Phone (tap it)", "Back cover (tap to open)", "Back cover (tap to close)",
                                    "Phone (tap it)", "Buttons (tap them)"};
        const int on[] = {1, 2, 5, 6, 7};
        for (int k = 1; k <= 5; ++k)
            tl.placements.push_back(part(true, "w" + std::to_string(k), on[k - 1], on[k - 1], 0, k == 5 ? 125 : -20, 170,
                                         k == 5 ? 40 : 150, 0xFF8098B0, taps[k - 1], true));
        registry.add<yeruh_200>("yeruh_200", tl);
    }
    // The assembled paper's bar icon md10: a small board with the pieces placed so far.
    {
        rt::Timeline board;
        rt::Placement b1 = rt::place(kPieceLeft, "b1", 1, 1, -14, 14);
        rt::Placement b2 = rt::place(kPieceRight, "b2", 1, 1, 14, 14);
        b1.scaleX = b1.scaleY = b2.scaleX = b2.scaleY = 0.15;
        board.placements = {b1, b2};
        registry.addPlain("G2IconBoard", board);
        rt::Timeline icon;
        // The pieces' numbers would be too small to read on the icon.
        rt::Placement cc = rt::place("G2IconBoard", "cc", 1, 1, 0, 0);
        cc.wordless = true;
        icon.placements.push_back(cc);
        registry.add<tpl::BarIcon>("G2PaperIcon", icon);
    }
}

// ------------------------------------------------------------------ room and close-up placements

// The clue close-ups: their picture holds the clue of a lock.
const std::vector<std::pair<int, std::string>> kCluePictures = {
    {7, "The clock's hand points at 3"},
    {10, "Circled on the calendar: 5, 8, 6"},
    {12, "7 4 6 9 5"},
    {15, "Under the chair: 1 3 2 0"},
    {23, "The clock shows 9, 5 and 7"},
};

struct RoomPlace {
    std::string cls, name;
    int view;             // frame of the room view
    std::string under;    // a twin stands under the hotspot that opens its close-up ("" for none)
    double x, y, scale;   // without a hotspot: where it stands
};

// Props, doors and the state twins of the room views. Each twin, a thumbnail about 100 x 40,
// stands just under the hotspot of the view that opens its close-up, in the gap between the
// rows of hotspots.
const std::vector<RoomPlace> kRoomPlaces = {
    {"yetdujhe_59", "hh", 4, "", 367, 480, 0.65},
    {"tytru_49", "tytru_49", 4, "", 865, 225, 1},
    {"stfstgdgdfg_115", "stfstgdgdfg_115", 4, "m1", 0, 0, 0.2},
    {"dftdgdfg_92", "dftdgdfg_92", 4, "m4", 0, 0, 0.3},
    {"rtyrt5_68", "rtyrt5_68", 4, "m5", 0, 0, 0.3},
    {"fghfhfj_78", "fghfhfj_78", 4, "m6", 0, 0, 0.3},
    {"tyht_243", "drs2", 5, "", 865, 380, 1},
    {"werwrwer_379", "werwrwer_379", 5, "m8", 0, 0, 0.3},
    {"dsfgdxgdgg_322", "dsfgdxgdgg_322", 5, "m11", 0, 0, 0.27},
    {"fgfhgh_338", "fgfhgh_338", 5, "m12", 0, 0, 0.3},
    {"gfghfghgf_249", "gfghfghgf_249", 5, "m13", 0, 0, 0.1},
    {"_7657_383", "_7657_383", 5, "m14", 0, 0, 0.1},
    {"_8u6ti8_276", "_8u6ti8_276", 5, "m16", 0, 0, 0.17},
    {"qweq43w54ew5_356", "qweq43w54ew5_356", 5, "m17", 0, 0, 0.2},
    {"_74676_377", "_74676_377", 5, "m27", 0, 0, 0.3},
    {"_547u5_292", "_547u5_292", 6, "", 367, 480, 0.65},
    {"hgfjncopy_423", "hgfjncopy_423", 6, "", 637, 480, 0.65},
    {"ardfewrwe_401", "ardfewrwe_401", 6, "m19", 0, 0, 0.2},
    {"sfsfsfsd_426", "sfsfsfsd_426", 6, "m20", 0, 0, 0.2},
    {"rfsffg_431", "rfsffg_431", 6, "m21", 0, 0, 0.18},
    {"erfsdfsg_387", "erfsdfsg_387", 6, "m22", 0, 0, 0.3},
    {"waewrererr_421", "waewrererr_421", 6, "m25", 0, 0, 0.2},
    {"ddsgd_386", "ddsgd_386", 6, "m26", 0, 0, 0.2},
};
// How far under its hotspot's centre a twin stands.
constexpr double kTwinBelow = 62;
// At least this far under its hotspot's lower edge (about half a twin's height).
constexpr double kTwinClear = 24;

// The close-up clips, by label number, with their instance names.
const std::vector<std::pair<int, std::pair<std::string, std::string>>> kCloseUpClips = {
    {6, {"_46tg46t4_445", "drs1"}}, {9, {"_4tyerfv_447", "_4tyerfv_447"}}, {14, {"_64T_450", "spx"}},
    {17, {"Symbol1copy14_453", "Symbol1copy14_453"}}, {18, {"wt_460", "wt_460"}}, {19, {"dfghjn_461", "dfghjn_461"}},
    {20, {"et_462", "pbx"}}, {21, {"_4y45r_463", "sst"}}, {22, {"_46t4_464", "wbx"}}, {26, {"fghgfhh_286", "bgx"}},
    {28, {"rtfe3tgf_474", "pzx"}}, {29, {"grdh_407", "drs3"}},
};

}  // namespace

void registerContentClasses(rt::Registry& registry) {
    // The dials, tiles and places first: the clips that hold them name their classes.
    for (auto part : {registerDials, registerPlaces, registerLocks, registerProps, registerTargets, registerBoard,
                      registerDoors, registerDotPath, registerPages})
        part(registry);
}

void addContentPlacements(rt::Timeline& tl) {
    auto& pl = tl.placements;
    auto at = [&](const std::string& cls, const std::string& name, int closeUp) {
        pl.push_back(rt::place(cls, name, closeUpFrame(closeUp), closeUpFrame(closeUp), kCloseUp.x, kCloseUp.y));
    };
    for (const auto& l : kLocks) at(l.cls, l.cls, l.closeUp);
    for (const auto& [closeUp, clip] : kCloseUpClips) at(clip.first, clip.second, closeUp);
    for (const auto& [closeUp, text] : kCluePictures)
        pl.push_back(part(true, "clue" + std::to_string(closeUp), closeUpFrame(closeUp), closeUpFrame(closeUp), kCloseUp.x,
                           kCloseUp.y, 380, 160, kClue, text));
    // The pick-ups lying in "main": the shoe and the knife.
    for (const auto& [name, item, column] : {std::tuple<const char*, int, int>{"shoe", 1, 2}, {"kn", 6, 3}}) {
        const rt::Rect at = station(column, 1);
        pl.push_back(part(true, name, 4, 4, at.x + at.w / 2, at.y + at.h / 2, 90, 60, kItem, config().itemName(item), true));
    }
    for (const auto& r : kRoomPlaces) {
        double x = r.x, y = r.y;
        if (!r.under.empty()) {
            for (const auto& p : tl.placements)
                if (p.name == r.under) {
                    // Clear of a hotspot taller than the others.
                    const double half = p.look.empty() ? 0 : p.look.front().h / 2;
                    x = p.x;
                    y = p.y + std::max(kTwinBelow, half + kTwinClear);
                }
        }
        pl.push_back(placed(r.cls, r.name, r.view, r.view, x, y, r.scale));
    }
}

void addPanelPages(rt::Timeline& panel) {
    for (auto& p : panel.placements)
        if (p.name == "btn") {
            p.caption = "Close";
            p.control = true;
        }
    panel.placements.push_back(rt::place("G2ShoePage", "shoe_page", 2, 2, -10, 20));
    panel.placements.push_back(rt::place("rtyhtgju_192", "rtyhtgju_192", 3, 3, -10, 20));
    panel.placements.push_back(rt::place("G2ArrowPage", "arrow_page", 4, 4, -10, 20));
    panel.placements.push_back(rt::place("_5uy75rt_195", "cc", 5, 5, -30, 30));
    panel.placements.push_back(rt::place("yeruh_200", "ph", 6, 6, -10, 25));
}

std::vector<std::pair<std::string, std::string>> miniatures() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& r : kRoomPlaces)
        if (!r.under.empty()) out.emplace_back(r.name, r.under);
    return out;
}

}  // namespace game2
