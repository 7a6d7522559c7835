// The spot clips of game 5's rooms that hand out or take items one at a time: pick-ups,
// openables, item-use targets and clue views, as members of the template's families; and the
// helpers every spot file shares (Game5SpotParts.h).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game5/Game5Content.h"
#include "game5/Game5Looks.h"
#include "game5/Game5SpotParts.h"
#include "game5/Game5Tables.h"
#include "game5/NHouseMc5.h"
#include "game5/RoomController.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/FlagClip.h"
#include "template/families/StageClip.h"

namespace game5 {

namespace {

using tpl::addMember;
using tpl::atFrame;
using tpl::atLabel;
using tpl::GameAction;
using tpl::FamilyHost;
using tpl::FlagClipDesc;
using tpl::Stage;

void addFlagClip(rt::Registry& registry, const std::string& cls, std::shared_ptr<FlagClipDesc> desc, rt::Timeline tl) {
    tpl::addFlagClip(registry, cls, std::move(desc), std::move(tl), true);
}

// One item to take: `child` names its box in the close-up, `flag` records the taking, and `item`
// counts from 1, so its name sits at index item - 1 of itemNames().
struct PickRow {
    std::string child, flag;
    int item;
};

// A spot that hands out up to four items in its close-up; its room look hides the copies of
// those taken, and the last one taken finishes the spot.
void addSpotPickups(rt::Registry& registry, const std::string& cls, int room, int spot, const std::vector<PickRow>& items,
                    bool copies) {
    const rt::Point p = at(room, spot);
    // With copies the room text stays blank, because the small copies in the room look carry the
    // item names instead.
    rt::Timeline tl = spotTimeline(3, p, copies ? "" : words()(cls, 1), words()(cls, 2));
    emptiedLook(tl, 3, p, words()(cls, 3));
    std::vector<std::string> flags;
    for (const auto& i : items) flags.push_back(i.flag);
    auto s = std::make_shared<FlagClipDesc>();
    s->restores = {{flags, atFrame(3)}};
    if (copies) {
        rt::Timeline g1;
        const double n = static_cast<double>(items.size());
        for (std::size_t k = 0; k < items.size(); ++k) {
            // Centres the row on its own middle: with four items the copies sit at x -54, -18, 18
            // and 54, with one at 0. Boxes 34 wide at a step of 36 leave a gap of 2.
            rt::Placement c = rt::place("", "c" + std::to_string(k + 1), 1, 1, (static_cast<double>(k) - (n - 1) / 2) * 36, 0);
            c.look = {rt::box(-17, -9, 34, 18, kItemFill, kPieceRim),
                      rt::label(itemNames()[static_cast<std::size_t>(items[k].item - 1)], -17, -9, 34, 18, 9)};
            g1.placements.push_back(c);
        }
        // The copies become a class of their own, placed below as g1, so that the paths "g1/c1",
        // "g1/c2" and so on reach each copy. These names must stay in step with the child rows of
        // frame 1.
        registry.addPlain(cls + "_room", g1);
        tl.placements.push_back(rt::place(cls + "_room", "g1", 1, 1, p.x, p.y + 34));
        for (std::size_t k = 0; k < items.size(); ++k)
            s->frames[1].children.push_back({"g1/c" + std::to_string(k + 1), {items[k].flag}, true, false, 0});
    }
    s->frames[2].stop = true;
    const double n = static_cast<double>(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        const auto& i = items[k];
        // Spreads the boxes around the close-up's centre: four items stand at -225, -75, 75 and
        // 225 from it, two at -75 and 75, and a single one right on it. They exist on frame 2
        // only.
        tl.placements.push_back(reward(i.child, 2, 2, kCX + (static_cast<double>(k) - (n - 1) / 2) * 150, kCY, i.item));
        // Each item carries the same action, so the taking order doesn't matter: while a flag is
        // still missing it returns, and whichever item completes the list finishes the spot. The
        // item's own flag has to be set before this runs. The captures are copies because the
        // action outlives this call.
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
void addClueView(rt::Registry& registry, const std::string& cls, int room, int spot, const std::string& flag) {
    const rt::Point p = at(room, spot);
    rt::Timeline tl = spotTimeline(2, p, words()(cls, 1), words()(cls, 2));
    tl.placements.push_back(noteBox("clue", 2, 2, kCX, kCY, 620, 200, words()(cls + "/clue"), 22));
    auto s = std::make_shared<FlagClipDesc>();
    s->frames[1].stop = true;
    s->frames[2].stop = true;
    s->frames[2].setFlags = {flag};
    addFlagClip(registry, cls, s, std::move(tl));
}

}  // namespace

// Yields a default point when the room has no such spot, so registration goes on without following
// a null pointer; checkSpotNames is what reports the gap.
rt::Point at(int room, int spot) {
    const SpotPlace* p = spotPlace(room, spot);
    return p ? rt::Point{p->x, p->y} : rt::Point{};
}

tpl::GameAction finishes(int spot) {
    return [spot](tpl::FamilyHost& h) {
        if (NHouseMc5* g = NHouseMc5::of(h)) g->finishSpot(spot);
    };
}

tpl::GameAction inputOff() {
    return [](tpl::FamilyHost& h) { h.DisabledFunc(); };
}

tpl::GameAction retires(int room, int spot) {
    return [room, spot](tpl::FamilyHost& h) {
        if (NHouseMc5* g = NHouseMc5::of(h)) g->myVar().removeSpot(room, spot);
    };
}

// Lays out what the spots share: the room look on frame 1 and the close-up on frame 2, with later
// frames left to the caller. The room look is drawn at p because the room controllers place spot
// clips at 0, 0. Autoplay is off so that the clip waits on frame 1.
rt::Timeline spotTimeline(int frames, rt::Point p, const std::string& roomText, const std::string& title) {
    rt::Timeline tl;
    tl.frames = frames;
    tl.autoplay = false;
    tl.frameLooks[1] = roomLook(p.x, p.y, roomText, kRoomFill);
    tl.frameLooks[2] = closeUpLook(title);
    return tl;
}

// Marks the frame as done as well as drawing it, so the spots here pass their last frame: 3 of 3,
// 11 of 11, 22 of 22 or 47 of 47.
void emptiedLook(rt::Timeline& tl, int frame, rt::Point p, const std::string& text) {
    tl.frameLooks[frame] = roomLook(p.x, p.y, text, kDoneFill);
    tl.doneFrom = frame;
}

rt::Placement stateLine(const std::string& cls, rt::Point p) { return rt::place(cls, "g1", 1, 1, p.x, p.y + 34); }

rt::Placement reward(const std::string& name, int from, int to, double x, double y, int item) {
    return itemBox(name, from, to, x, y, item);
}

void registerSmallSpots(rt::Registry& registry) {
    // Class, room and spot have to repeat a row of spotPlaces: the class picks the words, the two
    // numbers pick the position. With one item, the knife's taking finishes the spot at once.
    addSpotPickups(registry, "Symbol63_293", 2, 7, {{"pt1", "knife_taken", 26}}, false);
    addSpotPickups(registry, "Symbol47_356", 3, 4,
                   {{"pt1", "piece10_taken", 11}, {"pt2", "piece9_taken", 18}, {"pt3", "piece8_taken", 15},
                    {"pt4", "piece13_taken", 29}},
                   true);
    addSpotPickups(registry, "Symbol97_462", 4, 2, {{"pt1", "brush_taken", 24}, {"pt2", "paste_taken", 25}}, true);

    addClueView(registry, "Symbol126_127", 1, 1, "SwapClue_saw");
    addClueView(registry, "Symbol75_51", 1, 7, "MathClue_saw");

    // The open2 cover (f1, spot 1): lifted once, its close-up shows what lay beneath.
    {
        const std::string cls = "Symbol78copy_303";
        const rt::Point p = at(2, 1);
        rt::Timeline tl = spotTimeline(3, p, words()(cls, 1), words()(cls, 2));
        tl.placements.push_back(tpl::placeControl("mc", 2, 2, kCX, kCY, 300, 160, kAreaFill, words()(cls + "/mc")));
        tl.placements.push_back(noteBox("clue", 3, 3, kCX, kCY, 560, 120, words()(cls + "/clue"), 20));
        auto s = std::make_shared<tpl::StageClipDesc>();
        s->clip.frames[3].stop = true;
        // Item 0 means that a plain tap on mc is enough. Nothing plays here: the clip goes
        // straight from frame 2 to 3, so input needs no locking.
        s->stages = {stage(atFrame(2), "mc", 0, "open2", atFrame(3), false)};
        addMember<tpl::StageClip>(registry, cls, s, std::move(tl));
    }
    // The open3 cover (f3, spot 1): its lifting plays with input off.
    {
        const std::string cls = "Symbol50_453";
        const rt::Point p = at(4, 1);
        rt::Timeline tl = spotTimeline(11, p, words()(cls, 1), words()(cls, 2));
        tl.labels = {{"a2", 10}};
        tl.frameLooks[3] = closeUpLook(words()(cls, 3));
        tl.frameLooks[10] = closeUpLook(words()(cls, 10));
        emptiedLook(tl, 11, p, words()(cls, 11));
        tl.placements.push_back(tpl::placeControl("mc", 2, 2, kCX, kCY, 300, 160, kAreaFill, words()(cls + "/mc")));
        tl.placements.push_back(noteBox("clue", 10, 10, kCX, kCY, 420, 120, words()(cls + "/clue"), 24));
        auto s = std::make_shared<tpl::StageClipDesc>();
        s->clip.restores = {{{"open3"}, atFrame(11)}};
        // Input goes off with the first frame of the run and comes back on frame 9, one before the
        // stop on 10. The two must stay paired, or the player would be left without input.
        s->clip.frames[3].inputOff = true;
        s->clip.frames[9].inputOn = true;
        s->clip.frames[10].stop = true;
        s->clip.frames[11].stop = true;
        Stage lift = stage(atFrame(2), "mc", 0, "open3", atFrame(3), true, atLabel("a2"));
        s->stages = {lift};
        addMember<tpl::StageClip>(registry, cls, s, std::move(tl));
    }

    // The paste-and-brush target (main, spot 6): paste, then open, then brush.
    {
        const std::string cls = "Symbol105_101";
        const rt::Point p = at(1, 6);
        rt::Timeline tl = spotTimeline(47, p, words()(cls, 1), words()(cls, 2));
        // Frame plan: 2 waits for the paste, 3 for the opening tap, 4 to 20 open it, 20 waits for
        // the brush, 21 to 46 play the brushing, and 47 is the emptied look.
        tl.labels = {{"a2", 20}, {"a3", 21}, {"a4", 46}};
        for (int f : {3, 4, 20, 21, 46}) tl.frameLooks[f] = closeUpLook(words()(cls, f));
        emptiedLook(tl, 47, p, words()(cls, 47));
        // Each control lives on one frame only, mc1 on 2, mc on 3 and mc2 on 20, so a step can't
        // be taken before the one that leads to its frame.
        tl.placements.push_back(tpl::placeControl("mc1", 2, 2, kCX, kCY, 300, 160, kAreaFill, words()(cls + "/mc1")));
        tl.placements.push_back(tpl::placeControl("mc", 3, 3, kCX, kCY, 300, 160, kAreaFill, words()(cls + "/mc")));
        tl.placements.push_back(tpl::placeControl("mc2", 20, 20, kCX, kCY, 300, 160, kAreaFill, words()(cls + "/mc2")));
        tl.placements.push_back(noteBox("clue", 46, 46, kCX, kCY, 420, 120, words()(cls + "/clue"), 24));
        auto s = std::make_shared<tpl::StageClipDesc>();
        s->clip.restores = {{{"brush_hitted"}, atFrame(47)}};
        s->clip.frames[3].stop = true;
        // Two runs, two locked stretches: frames 4 to 19 and 21 to 45. Between them frame 20 stops
        // with input on, or the brush couldn't be used.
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
        addMember<tpl::StageClip>(registry, cls, s, std::move(tl));
    }
    // The soap-and-cloth target (f1, spot 3): the soap, then the clean cloth.
    {
        const std::string cls = "Symbol70_261";
        const rt::Point p = at(2, 3);
        registerStateLine(registry, "G5CupboardState", 3, {{"a2", 2}, {"a4", 3}});
        rt::Timeline tl = spotTimeline(38, p, "", words()(cls, 2));
        tl.labels = {{"a2", 19}, {"a3", 20}, {"a4", 38}};
        for (int f : {3, 19, 20, 38}) tl.frameLooks[f] = closeUpLook(words()(cls, f));
        tl.placements.push_back(stateLine("G5CupboardState", p));
        tl.placements.push_back(tpl::placeControl("mc1", 2, 2, kCX, kCY, 300, 160, kAreaFill, words()(cls + "/mc1")));
        tl.placements.push_back(tpl::placeControl("mc2", 19, 19, kCX, kCY, 300, 160, kAreaFill, words()(cls + "/mc2")));
        tl.placements.push_back(noteBox("clue", 38, 38, kCX, kCY, 420, 120, words()(cls + "/clue"), 24));
        auto s = std::make_shared<tpl::StageClipDesc>();
        // Both rows steer g1 on the room picture: soap_hitted goes with its frame 2, cloth2_hitted
        // with 3. The spot's own room text is blank for this reason.
        s->clip.frames[1].children = {{"g1", {"soap_hitted"}, false, false, 2}, {"g1", {"cloth2_hitted"}, false, false, 3}};
        s->clip.frames[3].inputOff = true;
        s->clip.frames[18].inputOn = true;
        s->clip.frames[19].stop = true;
        s->clip.frames[20].inputOff = true;
        s->clip.frames[37].inputOn = true;
        s->clip.frames[38].stop = true;
        // The soap, item 21, runs frames 3 to 19; the cloth, item 22, is accepted at that same a2
        // and runs 20 to 38. The second start must stay the first one's end.
        Stage soap = stage(atFrame(2), "mc1", 21, "soap_hitted", atFrame(3), true, atLabel("a2"));
        Stage cloth = stage(atLabel("a2"), "mc2", 22, "cloth2_hitted", atLabel("a3"), true, atLabel("a4"));
        s->stages = {soap, cloth};
        addMember<tpl::StageClip>(registry, cls, s, std::move(tl));
    }
    // The knife target (f1, spot 6) and the cloth target (f3, spot 3): an item used on them
    // leaves another to take.
    struct GiveRow {
        std::string cls;
        int room, spot;
        int item;
        std::string usedFlag, takenFlag;
        int gives;
        bool locksInput;
    };
    // The rows form a chain: the knife, 26, used in room 2 gives item 27; that cloth used in room
    // 4 gives item 22, which Symbol70_261 in room 2 takes after the soap. Changing an item number
    // here breaks the next link.
    const GiveRow gives[] = {
        {.cls = "Symbol66_297", .room = 2, .spot = 6, .item = 26, .usedFlag = "knife_hitted", .takenFlag = "cloth1_taken",
         .gives = 27, .locksInput = true},
        {.cls = "Symbol68_456", .room = 4, .spot = 3, .item = 27, .usedFlag = "cloth1_hitted", .takenFlag = "cloth2_taken",
         .gives = 22, .locksInput = false},
    };
    for (const GiveRow& g : gives) {
        const rt::Point p = at(g.room, g.spot);
        registerStateLine(registry, g.cls + "_state", 2, {{"a2", 2}});
        rt::Timeline tl = spotTimeline(22, p, "", words()(g.cls, 2));
        tl.labels = {{"a2", 21}};
        for (int f : {3, 21}) tl.frameLooks[f] = closeUpLook(words()(g.cls, f));
        emptiedLook(tl, 22, p, words()(g.cls, 22));
        tl.placements.push_back(stateLine(g.cls + "_state", p));
        tl.placements.push_back(tpl::placeControl("mc1", 2, 2, kCX, kCY, 300, 160, kAreaFill, words()(g.cls + "/mc1")));
        tl.placements.push_back(reward("pt1", 21, 21, kCX, kCY, g.gives));
        auto s = std::make_shared<tpl::StageClipDesc>();
        // Restores on the taking, not on the use: with the item used but its gift still lying
        // there, an emptied look would hide what the player has yet to take.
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

// A real item is marked as consumed by its use: the paste, 25, is, while a tap stage with item 0
// has nothing to use up. `passed` is the state where a playing stage's run ends.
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
