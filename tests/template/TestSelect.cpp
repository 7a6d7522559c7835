/*
 * Builds a complete select-then-tap game from tables, stage descriptions and timelines, so the
 * template can be driven without a real game. The tables come from one shared configuration, which
 * both the document's constructor and the registration read. Progress lives in the globals object:
 * pick-ups and stages name its fields as their flags, and the save keys list the same names.
 * Entering a view arms what stands there, and opening, closing or leaving an in-place close-up
 * goes through the document, which then arms the hotspots again. Registration adds the parts first
 * and the game last, since the game's tables and stages refer to the parts by name.
 */
#include "tests/template/TestSelect.h"

#include "tests/template/TestDocument.h"

#include "runtime/button.h"
#include "runtime/player.h"
#include "template/document/DocumentClasses.h"
#include "template/families/FamilyLooks.h"
#include "template/families/StageClip.h"
#include "template/select/SelectClasses.h"
#include "template/select/SelectPager.h"

namespace tpltest {

namespace {

using tpl::atFrame;
using tpl::atLabel;
using tpl::FrameKind;
using tpl::SaveKey;

// Position n is item n + 1: the first name belongs to item 1. The same order gives the frames of
// the name clip, so inserting a name shifts both.
const std::vector<std::string> kNames = {"Key", "Note", "Coins", "Cup", "Stone", "Brush", "Map"};
// The order must match the pointer array in the SelGlobals constructor, which pairs the two by
// index. A flag added here alone would make that loop read past the end of the array.
const std::vector<std::string> kFlags = {"downPressed", "keyUsed", "shelfDone", "cupUsed", "jar1", "jar2",
                                         "boxOpen", "boxDone", "doorBrush", "doorKey"};
// Paired by index with the marker pointers in the SelGlobals constructor. There are eight markers
// for seven items, because the two coins are separate pick-ups of item 3.
const std::vector<std::string> kMarkers = {"key1Num", "noteNum", "coin1Num", "coin2Num", "cupNum", "stoneNum", "brushNum", "mapNum"};

tpl::SelectConfig buildSelect() {
    tpl::SelectConfig c;
    c.gameName = "testselect";
    c.total = 7;
    c.frames = 6;
    c.frameRows = tpl::documentFrames({{4, "main", FrameKind::RoomView}, {5, "f1", FrameKind::RoomView}}, 6);
    c.moveWaitMs = 100;
    // Both rows ask for downPressed to be false, so setting that flag hides both arrows whichever
    // view is showing.
    c.arrows = {{.arrow = "Right_btn", .from = "main", .to = "f1", .shownWhen = {{"downPressed", false}}},
                {.arrow = "Left_btn", .from = "f1", .to = "main", .shownWhen = {{"downPressed", false}}}};
    c.loopSound = "bgSound";
    c.bar = docBar();
    for (std::size_t n = 0; n < kNames.size(); ++n) c.itemNames[static_cast<int>(n) + 1] = kNames[n];
    c.itemUse = tpl::ItemUse::Select;
    c.itemFlags = {{1, "key1Num"}, {2, "noteNum"}, {3, "coin1Num"}, {3, "coin2Num"}, {4, "cupNum"},
                   {5, "stoneNum"}, {6, "brushNum"}, {7, "mapNum"}};
    c.select.lightSlots = true;
    c.select.nameText = "ntxt";
    c.select.views = {{2, 2}, {7, 3}};
    c.panelOpen = {512, 250};
    c.select.goneY = 1000;
    c.counted = {{3, "coinCount", "txt/stext", {"coinsTaken"}}};
    c.closeUps.viewFrame = "cframe";
    c.keysBeforeHeader.push_back(SaveKey::list("clueArr", tpl::KeyKind::TextList, {rt::Value("")}));
    // Keys marked inGlobals go by name, so each needs a field of the same name added in the
    // SelGlobals constructor.
    for (const char* n : {"TopCount", "coinCount", "coinsTaken"}) c.keysAfterHeader.push_back(SaveKey::integer(n).inGlobals());
    c.keysAfterHeader.push_back(SaveKey::integer("cframe", 1).inGlobals());
    for (auto& k : tpl::flagKeys(kFlags, tpl::KeySource::Globals)) c.keysAfterHeader.push_back(k);
    for (auto& k : tpl::markerKeys(kMarkers, tpl::KeySource::Globals)) c.keysAfterHeader.push_back(k);
    return c;
}


// The content of a close-up: its Down_btn closes the open close-up.
class SelContent : public rt::Clip {
public:
    // Arms the button on frame 1 only. The press finds its game at run time, and does nothing if
    // that game is not a TestSelect.
    void frameScript(int frame) override {
        if (frame != 1) return;
        rt::armButton(child("Down_btn"), rt::Event::Press, "Down_btnFun", [this](const rt::PointerEvent&) {
            if (auto* g = dynamic_cast<TestSelect*>(tpl::SelectGame::of(*this))) g->Down_btnFun();
        }, {false, this});
    }
};

// A hotspot's timeline: closed look (frame 1), close-up over the view (frame 2, its content
// MClip1), a finishing animation "a3" and the finished look "a4" (frame 6).
rt::Timeline hotspotTimeline(const std::string& what, double hx, double hy) {
    rt::Timeline tl;
    tl.frames = 6;
    tl.autoplay = false;
    tl.labels = {{"a2", 2}, {"a3", 3}, {"a4", 6}};
    tl.doneFrom = 6;
    tl.frameLooks[1] = tpl::labelledBox(90, 90, 0x6000FF00, what);
    // Subtracting the hotspot's own position puts the close-up at the same place for every
    // hotspot. For the lock at (320, 200) the box is at local (-200, -130), which is (120, 70) in
    // the container.
    tl.frameLooks[2] = {rt::box(120 - hx, 70 - hy, 780, 400, 0xFFC9C3B8)};
    tl.frameLooks[3] = tpl::labelledBox(90, 90, 0xFF90A090, "...");
    tl.frameLooks[6] = tpl::labelledBox(90, 90, 0xFFA0C0A0, what + " done");
    // The content stands on frame 2 alone, so its Down_btn and the stage area MClip1 exist only
    // while the close-up is open.
    tl.placements.push_back(rt::place("SelContent", "MClip1", 2, 2, 512 - hx, 270 - hy));
    return tl;
}

// A hotspot whose close-up content MClip1 is one stage: `item` selected (0: none) sets `flag`
// and sends the hotspot to `next`, playing on when `plays`; passed, it shows "a4".
std::shared_ptr<tpl::StageClipDesc> hotspotStage(int item, const std::string& flag, const std::string& next, bool plays) {
    auto s = std::make_shared<tpl::StageClipDesc>();
    tpl::Stage st = tpl::stageAt(atFrame(2), "MClip1", item, flag, atLabel(next), plays);
    st.passed = atLabel("a4");
    s->stages = {st};
    // Holds the finished look for a hotspot that plays its way here from "a3".
    s->clip.frames[6].stop = true;
    return s;
}

// Using the key sets keyUsed and plays from frame 3. Input goes off there and comes back on frame
// 5, before the stop on frame 6, so the two settings belong together: without the second, input
// would stay off after the animation.
std::shared_ptr<const tpl::StageClipDesc> keyHotspot() {
    auto s = hotspotStage(1, "keyUsed", "a3", true);
    s->clip.frames[3].inputOff = true;
    s->clip.frames[3].call = [](tpl::FamilyHost& h) {
        tpl::consumesSelected()(h);
        tpl::endsCloseUp()(h);
    };
    s->clip.frames[5].inputOn = true;
    return s;
}

// Needs no item and skips the animation: the tap goes straight from frame 2 to frame 6, and
// arriving there ends the close-up.
std::shared_ptr<const tpl::StageClipDesc> shelfHotspot() {
    auto s = hotspotStage(0, "shelfDone", "a4", false);
    s->clip.frames[6].call = tpl::endsCloseUp();
    return s;
}

tpl::Stage stage(int at, std::string area, int item, std::string flag, int next) {
    return tpl::stageAt(atFrame(at), std::move(area), item, std::move(flag), atFrame(next));
}

std::shared_ptr<const tpl::StageClipDesc> cupDesc() {
    auto s = std::make_shared<tpl::StageClipDesc>();
    auto st = stage(1, "", 4, "cupUsed", 2);
    st.consumes = true;
    s->stages = {st};
    return s;
}

// The two stages chain by frame: the first coin sets jar1 and moves frame 1 to 2, the second sets
// jar2 and moves 2 to 3. A flag for each coin lets a half-filled jar be told from a full one.
std::shared_ptr<const tpl::StageClipDesc> jarDesc() {
    auto s = std::make_shared<tpl::StageClipDesc>();
    auto one = stage(1, "", 3, "jar1", 2), two = stage(2, "", 3, "jar2", 3);
    one.piece = two.piece = true;
    s->stages = {one, two};
    return s;
}

// The lid is placed on frame 1 only, so its area is gone once the first stage has moved the box to
// frame 2, where the stone is taken.
std::shared_ptr<const tpl::StageClipDesc> boxDesc() {
    auto s = std::make_shared<tpl::StageClipDesc>();
    auto lid = stage(1, "lid", 0, "boxOpen", 2), stone = stage(2, "", 5, "boxDone", 3);
    lid.deselects = true;
    stone.consumes = true;
    s->stages = {lid, stone};
    return s;
}

// Both stages start on frame 1, because the brush moves the child `knob` to its frame 2 and leaves
// the door where it is. The area stays armed for the key, which is held back until doorBrush is
// set and then sends the door itself to frame 3.
std::shared_ptr<const tpl::StageClipDesc> doorDesc() {
    auto s = std::make_shared<tpl::StageClipDesc>();
    auto brush = stage(1, "", 6, "doorBrush", 2), key = stage(1, "", 1, "doorKey", 3);
    brush.moves = "knob";
    brush.keepsArmed = true;
    brush.consumes = key.consumes = true;
    key.needs = {"doorBrush"};
    s->stages = {brush, key};
    return s;
}

rt::Timeline steps(int frames, const std::string& what, double w, double h) {
    rt::Timeline tl;
    tl.frames = frames;
    tl.autoplay = false;
    tl.doneFrom = frames;
    for (int f = 1; f <= frames; ++f)
        tl.frameLooks[f] = tpl::labelledBox(w, h, 0xFFB08860, what + " " + std::to_string(f));
    return tl;
}

template <class Desc>
void addStage(rt::Registry& r, const std::string& cls, Desc desc, rt::Timeline tl) {
    // Every clip made for this class shares the one description, so it must hold no state of a
    // single clip.
    r.add(cls, [desc] { return std::make_shared<tpl::StageClip>(desc); }, std::move(tl));
}

}  // namespace

// ------------------------------------------------------------------ globals

SelGlobals::SelGlobals() : GameGlobals("testselect") {
    fields_.add("TopCount", TopCount);
    fields_.add("cframe", cframe);
    fields_.add("coinCount", coinCount);
    fields_.add("coinsTaken", coinsTaken);
    bool* flags[] = {&downPressed, &keyUsed, &shelfDone, &cupUsed, &jar1, &jar2, &boxOpen, &boxDone, &doorBrush, &doorKey};
    for (std::size_t i = 0; i < kFlags.size(); ++i) fields_.add(kFlags[i], *flags[i]);
    int* markers[] = {&key1Num, &noteNum, &coin1Num, &coin2Num, &cupNum, &stoneNum, &brushNum, &mapNum};
    for (std::size_t i = 0; i < kMarkers.size(); ++i) fields_.add(kMarkers[i], *markers[i]);
}

// cframe goes back to 1, not 0, matching its initial value and the default of its save key. A new
// field needs a line here as well as in the constructor.
void SelGlobals::reset_fun() {
    GameGlobals::reset_fun();
    TopCount = coinCount = coinsTaken = 0;
    cframe = 1;
    downPressed = keyUsed = shelfDone = cupUsed = jar1 = jar2 = boxOpen = boxDone = doorBrush = doorKey = false;
    key1Num = noteNum = coin1Num = coin2Num = cupNum = stoneNum = brushNum = mapNum = 0;
}

// ------------------------------------------------------------------ document

TestSelect::TestSelect() : SelectGame(testSelectConfig()) { fields().add("takes", takes); }

tpl::GameGlobals& TestSelect::globals() const { return vars(); }

// Dereferences the player, so it may be called only once the document belongs to one.
SelGlobals& TestSelect::vars() const { return tpl::GameGlobals::of<SelGlobals>(*player(), "SelGlobals"); }

// The sound comes before the check, so a take that holdItem refuses is still heard but is not
// counted. The pager is called only when the bar is off its first page.
void TestSelect::subtakeInv(int item) {
    playSound("object");
    if (!holdItem(item)) return;
    ++takes;
    if (auto* pager = dynamic_cast<tpl::SelectPager*>(bar()); pager && !pager->onFirstPage()) pager->tweenGoFun();
    funloop();
}

void TestSelect::enterView(const tpl::FrameRow& row) {
    DocumentGame::enterView(row);
    if (row.label == "main") {
        // Comes before armHotspots, which decides by each hotspot's current frame and must see the
        // frames as reopening leaves them. The numbers 1 and 3 are the range mv1 to mv3.
        if (rt::Clip* c = child("Clip1")) closeUps().reopen(*c, 1, 3);
        armHotspots();
        const std::pair<const char*, const char*> picks[] = {{"pk1", "key1Num"}, {"pk2", "noteNum"}, {"pk3a", "coin1Num"},
                                                             {"pk3b", "coin2Num"}, {"pk4", "cupNum"}, {"pk5", "stoneNum"},
                                                             {"pk6", "brushNum"}, {"pk7", "mapNum"}};
        // Parallel to the pick-ups above: entries 2 and 3, pk3a and pk3b, both give item 3 but
        // record different markers.
        const int items[] = {1, 2, 3, 3, 4, 5, 6, 7};
        for (int i = 0; i < 8; ++i) armPickup(child(picks[i].first), picks[i].second, items[i]);
    } else {
        closeUps().leave();
        // Both arrows need this flag false, so it is cleared before arrowsChanged works out which
        // to show.
        vars().downPressed = false;
    }
    arrowsChanged();
}

void TestSelect::armHotspots() {
    rt::Clip* container = child("Clip1");
    if (!container) return;
    for (int n = 1; n <= 3; ++n) {
        rt::Clip* h = container->child("mv" + std::to_string(n));
        // A hotspot off frame 1 is open or finished and gets no click. This also makes the method
        // fit to call again after a close-up shuts.
        if (!h || h->currentFrame() != 1) continue;
        tpl::InPlaceCloseUps::recordIndex(*h);
        rt::armButton(h, rt::Event::Click, "bg1_fun", [this, n](const rt::PointerEvent& e) {
            rt::Clip* hot = e.currentTarget;
            // The frame is checked again at the click, as the hotspot may have moved on since it
            // was armed.
            if (!hot || hot->currentFrame() != 1) return;
            RemFun();
            // The event and name must be those used for arming. The open hotspot takes no further
            // click until armHotspots finds it on frame 1 again.
            rt::disarmButton(hot, rt::Event::Click, "bg1_fun");
            closeUps().open(*hot, n);
        }, {false, this});
    }
}

// Does nothing when no close-up is open. Arming follows the close, so that the hotspot's frame is
// judged after it has shut.
void TestSelect::Down_btnFun() {
    if (!closeUps().isOpen()) return;
    RemFun();
    closeUps().close();
    armHotspots();
}

void TestSelect::arrowPress(const std::string& arrow) {
    RemFun();
    // The close-up is left before the base class handles the move to the other view.
    closeUps().leave();
    SelectGame::arrowPress(arrow);
}

void TestSelect::arrowsChanged() { showArrows(currentLabel()); }

const tpl::SelectConfig& testSelectConfig() {
    // Built on the first call and shared from then on, so a caller that wants other values must
    // change a copy.
    static const tpl::SelectConfig c = buildSelect();
    return c;
}

void registerSelectTestClasses(rt::Registry& registry) {
    const auto& c = testSelectConfig();
    tpl::SelectBarLayout layout;
    layout.zoomMark = true;
    tpl::registerSelectBar(registry, "SelBar", "SelStrip", c, layout, true);

    registry.addPlain("SelPlain", hotspotTimeline("Shelf 1", 200, 200));
    {
        rt::Timeline content;
        content.look = tpl::labelledBox(200, 120, 0xFFE0D8C8, "close-up");
        content.placements.push_back(tpl::placeBox("Down_btn", 1, 1, 0, 160, 80, 40, 0xFF70A0E0, "v"));
        registry.add<SelContent>("SelContent", content);
    }
    addStage(registry, "SelKeyHotspot", keyHotspot(), hotspotTimeline("Lock", 320, 200));
    addStage(registry, "SelShelfHotspot", shelfHotspot(), hotspotTimeline("Shelf 3", 440, 200));
    rt::Timeline container;
    // The position must repeat the one given to hotspotTimeline for the same class, or the
    // close-up opens shifted by the difference.
    container.placements.push_back(rt::place("SelPlain", "mv1", 1, 1, 200, 200));
    container.placements.push_back(rt::place("SelKeyHotspot", "mv2", 1, 1, 320, 200));
    container.placements.push_back(rt::place("SelShelfHotspot", "mv3", 1, 1, 440, 200));
    registry.addPlain("SelContainer", container);

    addStage(registry, "SelCup", cupDesc(), steps(2, "cup target", 100, 80));
    addStage(registry, "SelJar", jarDesc(), steps(3, "jar", 100, 80));
    rt::Timeline box = steps(3, "box", 140, 100);
    box.placements.push_back(tpl::placeBox("lid", 1, 1, 0, 0, 80, 50, 0xFF907050, "lid"));
    addStage(registry, "SelBox", boxDesc(), box);
    rt::Timeline door = steps(3, "door", 120, 140);
    rt::Timeline knob = steps(2, "knob", 40, 30);
    // Overrides the value steps() sets, which would be 2 here.
    knob.doneFrom = 0;
    registry.addPlain("SelKnob", knob);
    door.placements.push_back(rt::place("SelKnob", "knob", 1, 3, 0, -40));
    addStage(registry, "SelDoor", doorDesc(), door);

    rt::Timeline names;
    names.frames = 8;
    names.autoplay = false;
    names.labels = {{"end", 8}};
    // Frame n shows the name of item n, so frame 1 reads kNames[0]. Frame 8, "end", is given no
    // look and serves as the blank.
    for (int n = 1; n <= 7; ++n) names.frameLooks[n] = {rt::label(kNames[static_cast<std::size_t>(n - 1)], 0, 0, 120, 24)};
    registry.addPlain("SelNames", names);
    registry.addPlain("SelPanel", tpl::panelTimeline(2));

    rt::Timeline tl = tpl::documentTimeline(c);
    auto& pl = tl.placements;
    auto button = [&](const std::string& name, double x, double y, const std::string& text) {
        // Both arrows are placed on both views, frames 4 and 5; the arrow rows decide which one
        // shows.
        pl.push_back(tpl::placeBox(name, 4, 5, x, y, 50, 80, 0xFF70A0E0, text));
    };
    button("Right_btn", 990, 300, ">");
    button("Left_btn", 35, 300, "<");
    const char* picks[] = {"pk1", "pk2", "pk3a", "pk3b", "pk4", "pk5", "pk6", "pk7"};
    // The boxes are 60 wide at steps of 85, so pk1 starts at 160, pk2 at 245 and pk7, the last, at
    // 755.
    for (int i = 0; i < 8; ++i) pl.push_back(tpl::placeBox(picks[i], 4, 4, 160 + i * 85, 400, 60, 60, 0xFFF0E0A0, picks[i]));
    pl.push_back(rt::place("SelContainer", "Clip1", 4, 4, 0, 0));
    pl.push_back(rt::place("SelCup", "cupTarget", 5, 5, 200, 250));
    pl.push_back(rt::place("SelJar", "jar", 5, 5, 350, 250));
    pl.push_back(rt::place("SelBox", "box", 5, 5, 520, 250));
    pl.push_back(rt::place("SelDoor", "door", 5, 5, 700, 250));
    pl.push_back(rt::place("SelBar", "pannals", 4, 5, 200, 500));
    pl.push_back(rt::place("SelNames", "ntxt", 4, 5, 560, 510));
    pl.push_back(rt::place("SelPanel", "panel", 4, 5, 1500, 230));
    // Comes last because registering the game checks the names in its tables and stages against
    // the placed instances, and refuses the game if one is missing.
    tpl::registerGame<TestSelect>(registry, "TestSelect", c, std::move(tl));
}

}  // namespace tpltest
