/*
 * Describes one room game as data and registers it in three configurations, together with the
 * clips, sounds and other test games that share the registry. build gives the base configuration;
 * variantConfig and extrasConfig each start from a fresh copy of it and change or add rows.
 * TestRoom supplies the hooks that data can't express: arming pick-ups by view and counting calls
 * for the tests to read. All three games use one timeline, so clip names and frame numbers in the
 * rows have to match the placements in registerAll.
 */
#include "tests/template/TestRoom.h"

#include "runtime/player.h"
#include "template/room/RoomClasses.h"
#include "template/families/DropTarget.h"
#include "template/families/FamilyLooks.h"
#include "tests/template/TestDocument.h"
#include "tests/template/TestSelect.h"

namespace tpltest {

namespace {

using tpl::FrameKind;

// One list serves twice: build makes these the progress flags and their save keys, and the
// TestRoom constructor adds each as a named field. A flag that is left out here gets neither.
const char* const kFlags[] = {"box_hit",    "slot_hit",   "t_used",     "h1",         "h2",        "all_done",
                              "pk1_taken",  "pk2_taken",  "pk3a_taken", "pk3b_taken", "pk4_taken", "pk5_taken",
                              "pk6_taken",  "plate_hit",  "shelf_hit",  "chest_taken"};

tpl::RoomConfig build() {
    tpl::RoomConfig c;
    c.gameName = "testroom";
    c.total = 6;
    c.frames = 9;
    c.frameRows = tpl::documentFrames({{4, "main", FrameKind::RoomView},
                                       {5, "f1", FrameKind::RoomView},
                                       {6, "f2", FrameKind::CloseUp},
                                       {7, "f3", FrameKind::CloseUp},
                                       {8, "f4", FrameKind::Escape}},
                                      9);
    // A row names the arrow, the view it stands on and the view it leads to. Down_btn has two rows
    // because f2 goes back to "main" and f3 to "f1", the views whose hotspots open them.
    c.arrows = {{"Right_btn", "main", "f1", {}, true},
                {"Left_btn", "f1", "main", {}, true},
                {"Down_btn", "f2", "main", {}, true},
                {"Down_btn", "f3", "f1", {}, true}};
    c.hotspots = {{"h1", "main", "f2", {"t_used"}, false},
                  {"h3", "main", "", {}, true},
                  {"h2", "f1", "f3", {}, false}};
    c.counted = {{3, "IconCount1"}};
    c.panelRoutes = {{{5}, 2, {1, 2}, {}}, {{6}, 3, {1, 3}, {}}};
    using tpl::DropEnd;
    using tpl::TargetChange;
    // Item 1 on the box in f2: the box has to be on frame 1 with box_hit still false. The drop
    // sets box_hit and shows frame 2, so the row can't match a second time.
    tpl::DropRow useUp{1, "f2", 0, "box", "", {1, ""}, {{"box_hit", false}}, "box_hit", "", TargetChange::ShowFrame,
                       {2, ""}, DropEnd::UseUp, {}, {}};
    // registerAll places no clip called "ghost". The row comes before slot for the same item and
    // view, so item 2 has to get past a row without a target to reach slot2.
    tpl::DropRow missing{2, "f3", 0, "ghost", "", {1, ""}, {}, "slot_hit", "", TargetChange::ShowFrame, {2, ""},
                         DropEnd::UseUp, {}, {}};
    tpl::DropRow slot{2, "f3", 0, "slot2", "", {1, ""}, {{"slot_hit", false}}, "slot_hit", "", TargetChange::ShowFrame,
                      {2, ""}, DropEnd::UseUp, {}, {}};
    // The two pieces of item 3 go to the same holder one after the other. The first takes it from
    // frame 1 to 2 and sets h1; the second finds frame 2, sets h2 and shows frame 3.
    tpl::DropRow bell1{3, "f2", 0, "holder", "", {1, ""}, {{"h1", false}}, "h1", "", TargetChange::ShowFrame, {2, ""},
                       DropEnd::CountedOne, {}, {}};
    tpl::DropRow bell2{3, "f2", 0, "holder", "", {2, ""}, {{"h2", false}}, "h2", "", TargetChange::ShowFrame, {3, ""},
                       DropEnd::CountedOne, {}, {}};
    // Item 4 fits the box only after item 1 has: it needs frame 2 and box_hit true. Its closing
    // step works out all_done from both flags.
    tpl::DropRow second{4, "f2", 0, "box", "", {2, ""}, {{"box_hit", true}, {"t_used", false}}, "t_used", "",
                        TargetChange::PlayFrom, {3, ""}, DropEnd::UseUp, {},
                        [](tpl::RoomGame& g) { g.setFlag("all_done", g.flag("box_hit") && g.flag("t_used")); }};
    c.drops = {useUp, missing, slot, bell1, bell2, second};
    // The figures the template's tests check: a 10 ms move, a take that grows to 4 with the
    // icon waiting at y 74.2, and a bar of five 347-unit pages from y 20, slots from y 43.
    c.moveWaitMs = 10;
    c.loopSound = "bgSound";
    c.firstViewResetsScore = true;
    c.take = {"Button", 74.2, 4, {}};
    c.bar = {tpl::BarAxis::Vertical, 347.0, 20.0, 5};
    c.bar.slotInset = 43;
    c.escapeDoor = "drs";
    // The order of these lines is the order of the keys: the item count, then the flags as kFlags
    // lists them, then the counters. Reordering kFlags therefore reorders the record.
    for (const char* f : kFlags) c.progressFlags.push_back(f);
    c.keysAfterHeader.push_back(tpl::SaveKey::itemCount());
    for (auto& k : tpl::flagKeys(c.progressFlags)) c.keysAfterHeader.push_back(k);
    for (auto& k : tpl::RoomGame::counterKeys()) c.keysAfterHeader.push_back(k);
    // Item 3 is counted (two pieces); item 5 is in the chest and on f2.
    c.itemFlags = {{1, "pk1_taken"},  {2, "pk2_taken"},  {3, "pk3a_taken"}, {3, "pk3b_taken"},
                   {4, "pk4_taken"},  {5, "pk5_taken"},  {5, "chest_taken"}, {6, "pk6_taken"}};
    return c;
}

// Puts a clip on one single frame with a grey box centred on x, y. A width of 100 gives a box from
// -50 to 50 around the clip's own origin.
rt::Placement target(const std::string& cls, const std::string& name, int frame, double x, double y, double w,
                     double h) {
    auto p = rt::place(cls, name, frame, frame, x, y);
    p.look = {rt::box(-w / 2, -h / 2, w, h, 0xFF808080)};
    return p;
}

}  // namespace

const tpl::RoomConfig& testConfig() {
    static const tpl::RoomConfig c = build();
    return c;
}

// The same rooms, rows and flags with the other setting of many options: no move wait, other
// sounds, other flights and other drag rules. Frames and clip names stay as they are, so the
// common timeline still fits.
const tpl::RoomConfig& variantConfig() {
    static const tpl::RoomConfig c = [] {
        tpl::RoomConfig v = build();
        v.moveWaitMs = 0;
        v.arrowSound = "Button";
        v.setupFirstOnEveryView = true;
        v.setupFirstOn.clear();
        v.firstViewResetsScore = false;
        v.loopSound = "gameSound";
        v.take.sound = "object";
        v.take.presetIconY.reset();
        v.take.zoomScale = 1;
        v.take.flights = {{5, tpl::Flight::Instant}, {6, tpl::Flight::Short}};
        v.layoutSetsAlpha = false;
        v.drag.flyBackMs = 300;
        v.drag.releaseOnStage = false;
        v.drag.watchUnlocksInput = false;
        v.drag.guardEndUnhooksRelease = true;
        v.cleanupRunsFinReset = true;
        v.resetClearsSoundSwitches = true;
        return v;
    }();
    return c;
}

const tpl::RoomConfig& extrasConfig() {
    static const tpl::RoomConfig c = [] {
        using tpl::DropEnd;
        using tpl::TargetChange;
        tpl::RoomConfig x = build();
        const std::vector<std::string> both = {"plate_hit", "shelf_hit"};
        // Plate and shelf each check only their own flag, so item 4 can go to either first. Both
        // rows carry the same pair of flags, and Reusable lets the one item serve both.
        tpl::DropRow plate{4, "main", 0, "plate", "", {1, ""}, {{"plate_hit", false}}, "plate_hit", "",
                           TargetChange::ShowFrame, {2, ""}, DropEnd::Reusable, {}, {}, 600, both};
        tpl::DropRow shelf{4, "main", 0, "shelf", "", {1, ""}, {{"shelf_hit", false}}, "shelf_hit", "",
                           TargetChange::ShowFrame, {2, ""}, DropEnd::Reusable, {}, {}, 600, both};
        // This row has no flag and no condition beyond the plate's frame 1. Its ending is left
        // wholly to the function below, which counts the call for the tests.
        tpl::DropRow custom{2, "main", 0, "plate", "", {1, ""}, {}, "", "", TargetChange::PlayFrom, {2, ""},
                            DropEnd::Custom,
                            [](tpl::RoomGame& g) {
                                // The cast to a reference throws if the game is not a TestRoom, so
                                // this configuration can't be used with another RoomGame class.
                                ++dynamic_cast<TestRoom&>(g).customEndings;
                                g.coomonremo();
                                g.guardDrop();
                            },
                            {}};
        // The new rows go ahead of the ones from build, whose own order is kept.
        x.drops.insert(x.drops.begin(), {plate, shelf, custom});
        tpl::HandOutRow hand;
        hand.page = 2;
        hand.anyOf = {"box_hit"};
        // The hand-out of item 6 depends on box_hit, and its latch "handed" records that it took
        // place. The latch is not in kFlags, so it gets its own save key in the globals below.
        hand.latch = "handed";
        hand.item = 6;
        hand.after = [](tpl::RoomGame& g) { ++dynamic_cast<TestRoom&>(g).afterHandOut; };
        x.handOuts = {hand};
        x.keysAfterHeader.push_back(tpl::SaveKey::flag("handed").inGlobals());
        // Item 6 now has two flags, pk6_taken and handed, for its two sources.
        x.itemFlags.push_back({6, "handed"});
        return x;
    }();
    return c;
}

TestRoom::TestRoom() : TestRoom(tpltest::testConfig()) {}

// The base is given a configuration that lives in a function's static, so it outlasts every game
// made from it.
TestRoom::TestRoom(const tpl::RoomConfig& config) : RoomGame(config) {
    for (const char* f : kFlags) fields().add(f, flags[f]);
}

// Looks the globals up through the player, so it can be called only once the clip belongs to one.
tpl::GameGlobals& TestRoom::globals() const { return tpl::GameGlobals::of<TestGlobals>(*player(), "TestGlobals"); }

// Arms only the pick-ups placed on the view just entered: f2 is frame 6 and f3 is frame 7. pk3a
// and pk3b both give item 3 but have separate flags, so each piece can be taken once.
void TestRoom::closeupExtras(const std::string& label) {
    if (label == "f2") {
        armPickup(child("pk1"), "pk1_taken", 1);
        armPickup(child("pk3a"), "pk3a_taken", 3);
        armPickup(child("pk3b"), "pk3b_taken", 3);
        armPickup(child("pk4"), "pk4_taken", 4);
        armPickup(child("pk5"), "pk5_taken", 5);
        armPickup(child("pk6"), "pk6_taken", 6);
    } else if (label == "f3") {
        armPickup(child("pk2"), "pk2_taken", 2);
    }
}

void TestRoom::panelOpening(int) { ++panelOpenings; }
void TestRoom::panelClosing(int) { ++panelClosings; }

// Keeps a copy of the held items as they stand at this moment, so that a test can still compare
// them after later takes.
void TestRoom::firstViewExtras() {
    ++firstViews;
    heldAtFirstView = array;
}

// The escape door: frame 1 closed, 2 opening, 3 open; the open door ends the run.
class TestDoor : public rt::Clip {
public:
    // Frame 2 has no action, so a door set playing runs on through it to frame 3. The stop there
    // comes before endRun, and a door outside a document game just stays open.
    void frameScript(int frame) override {
        if (frame == 1) stop();
        if (frame != 3) return;
        stop();
        if (auto* g = tpl::DocumentGame::of(*this)) g->endRun(300);
    }
};

// The chest: its reward (item 5) takes item 1 off the bar and shows slot2's frame 3.
std::shared_ptr<const tpl::FlagClipDesc> chestDesc() {
    // The reward's function captures both actions by value because it runs long after this
    // function has returned. slot2 is on the same frame as the chest, so it is there to be
    // changed.
    auto s = std::make_shared<tpl::FlagClipDesc>();
    tpl::GameAction removes = tpl::removesFromBar(1);
    tpl::GameAction jumps = tpl::jumpsClip("slot2", tpl::atFrame(3));
    s->frames[1].rewards = {{"pt", "chest_taken", 5, [removes, jumps](tpl::FamilyHost& h) {
                                 removes(h);
                                 jumps(h);
                             }}};
    return s;
}

void registerAll(rt::Registry& registry) {
    const auto& c = testConfig();
    tpl::RoomClassNames names{"TestBar", "TestStrip", "TestProxy", "TestPanel"};
    tpl::registerTemplateClasses(registry);
    tpl::registerRoomClasses(registry, c, names, tpl::panelTimeline(2));
    // Three frames that don't play by themselves: boxes wait on the frame a drop row shows, and
    // the door waits closed on frame 1.
    rt::Timeline three;
    three.frames = 3;
    three.autoplay = false;
    registry.addPlain("TestBox", three);
    auto timeline = tpl::roomTimeline(c, names, [](rt::Timeline& tl) {
        auto& pl = tl.placements;
        pl.push_back(target("TestBox", "box", 6, 600, 300, 100, 100));
        pl.push_back(target("TestBox", "holder", 6, 820, 300, 100, 100));
        const char* picks[] = {"pk1", "pk3a", "pk3b", "pk4", "pk5", "pk6"};
        // The six pick-ups stand 100 apart, from x 250 to x 750, all on f2.
        for (int i = 0; i < 6; ++i) pl.push_back(target("", picks[i], 6, 250 + i * 100, 470, 60, 60));
        pl.push_back(target("TestBox", "slot2", 7, 600, 300, 100, 100));
        pl.push_back(target("", "pk2", 7, 250, 470, 60, 60));
        pl.push_back(rt::place("TestChest", "chest", 7, 7, 850, 300));
        pl.push_back(target("TestDoor", "drs", 8, 512, 300, 200, 300));
        // Plate and shelf are on "main" in all three games, but only extrasConfig has drop rows
        // for them.
        pl.push_back(target("TestBox", "plate", 4, 700, 460, 100, 80));
        pl.push_back(target("TestBox", "shelf", 4, 860, 460, 100, 80));
    });
    rt::Timeline chest;
    chest.look = {rt::box(-70, -70, 140, 140, 0xFFB08860)};
    chest.placements.push_back(tpl::placeBox("pt", 1, 1, 0, 0, 60, 60, 0xFFF0E0A0, "item 5"));
    registry.add("TestChest", [] { return std::make_shared<tpl::DropTarget>(chestDesc()); }, chest);
    rt::Timeline door = three;
    registry.add<TestDoor>("TestDoor", door);
    registry.add<TestRoom>("TestRoom", timeline);
    // The variants differ in configuration alone: same class, same timeline. The name registered
    // here is what TestHost::gameClass selects.
    registry.add("TestRoomVariant", [] { return std::make_shared<TestRoom>(variantConfig()); }, timeline);
    registry.add("TestRoomExtras", [] { return std::make_shared<TestRoom>(extrasConfig()); }, timeline);
    rt::Timeline host;
    host.autoplay = false;
    registry.add<TestHost>("TestHost", host);
    registerDocumentClasses(registry);
    registerSelectTestClasses(registry);
    // Both music names are needed: the base configuration loops bgSound and the variant gameSound.
    // Button and object are short effects with the default definition.
    rt::SoundDef loop;
    loop.durationMs = 60000;
    loop.music = true;
    registry.addSound("bgSound", loop);
    registry.addSound("gameSound", loop);
    registry.addSound("Button", rt::SoundDef{});
    registry.addSound("object", rt::SoundDef{});
}

}  // namespace tpltest
