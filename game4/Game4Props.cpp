// Layout: a view's hotspots stand in two rows of three (Game4Tables hotspotPosition); the
// props and pick-ups of a view take the places its hotspots leave free in the second row
// (x 235, 512, 789 at y 285) or the strip below it (y 415).
#include "game4/Game4Looks.h"
#include "game4/Game4Props.h"

#include "game4/ButtonHolder.h"
#include "game4/CloseUpContent.h"
#include "game4/Game4Actions.h"
#include "game4/Game4Hotspots.h"
#include "game4/Game4Stages.h"
#include "game4/Game4Tables.h"
#include "game4/NHouseMc4.h"
#include "template/families/FamilyLooks.h"
#include "template/families/FamilyRegistry.h"
#include "template/select/SelectGame.h"

namespace game4 {

namespace {

using tpl::atFrame;
using tpl::atLabel;
using tpl::GameAction;
using tpl::Reward;
using tpl::StageClipDesc;

constexpr double kRow2 = 285, kStrip = 415;
constexpr double kColumns[] = {235, 512, 789};

// A pick-up saying what it is (its row in the words).
rt::Placement pickup(const std::string& name, int frame, double x, double y) {
    const std::string& what = say(name);
    rt::Placement p = tpl::placeControl(name, frame, frame, x, y, 70, 34, kPickup, what);
    p.look = tpl::labelledBox(70, 34, kPickup, what, 12);
    p.caption.clear();
    return p;
}

rt::Placement door(const std::string& name, int frame, double x, double y, double w, double h, const std::string& what) {
    rt::Placement p = tpl::placeControl(name, frame, frame, x, y, w, h, kDoor, "");
    p.look = tpl::labelledBox(w, h, kDoor, what, 12);
    p.caption.clear();
    return p;
}

template <class T = tpl::StageClip>
void add(rt::Registry& registry, const std::string& cls, std::shared_ptr<StageClipDesc> desc, rt::Timeline tl) {
    tpl::addMember<T>(registry, cls, std::move(desc), std::move(tl));
}

// A way on from a finished look: a tap on `door1` of the clip on `frame` leads to `label`.
tpl::Stage wayOn(int frame, const std::string& label) {
    tpl::Stage st = tpl::stageAt(atFrame(frame), "door1", 0, "", atFrame(frame));
    st.onUse = doorTo(label);
    return st;
}

// A hotspot's content showing `text` (the plain content with its Down_btn).
void contentSays(rt::Timeline& hotspot, const std::string& text, double w = 420, double h = 200, rt::Colour fill = kContentFace) {
    hotspot.placements.back().look = tpl::labelledBox(w, h, fill, text, 18);
}

// The frames of a door or box hotspot opened with a tool: its use animation from "a3"
// (input off, the tool used up, the close-up ended), input on at `on`, the finished look
// (its last frame) showing the view's arrows.
void useAnimation(tpl::FlagClipDesc& clip, int on, int last) {
    clip.frames[3].inputOff = true;
    clip.frames[3].call = all({tpl::consumesSelected(), closeUpEnds()});
    clip.frames[on].inputOn = true;
    clip.frames[last].stop = true;
    clip.frames[last].call = showsArrows();
}

// ------------------------------------------------------------------ placed props

void registerMainCupboard(rt::Registry& registry) {
    auto s = std::make_shared<StageClipDesc>();
    tpl::Stage open = tpl::stageAt(atFrame(1), "open1door", 0, "open1", atLabel("a2"), true);
    open.passed = atLabel("a3");
    s->stages = {open};
    animates(s->clip, 2, 9, false);
    s->clip.frames[10].stop = true;
    s->clip.frames[10].rewards = {{"round3", "round3Num", kRounds}};
    rt::Timeline tl = stoppedFrames(10, {{"a2", 2}, {"a3", 10}});
    tl.look = spotLook(kProp, say("quor465_64"));
    tl.frameLooks[2] = {tpl::words(say("quor465_64", 2), -75, 0, 150, 24, 13)};
    tl.frameLooks[10] = {};
    tl.placements.push_back(door("open1door", 1, 0, 15, 110, 50, say("open1door")));
    tl.placements.push_back(pickup("round3", 10, 0, 15));
    add(registry, "quor465_64", s, tl);
}

void registerButtonHolder(rt::Registry& registry) {
    rt::Timeline tl;
    // Nothing happens on a tap on its button, so neither is drawn as a control: a flat
    // holder with a round knob, saying what it is.
    tl.look = {rt::box(-60, -35, 120, 70, kProp), tpl::words(say("quor425_92"), -60, -34, 120, 22, 13)};
    rt::Placement knob = rt::place("", "aa", 1, 1, 0, 10);
    knob.look = {rt::ellipse(-50, -17, 100, 34, kHolderKnob, kHolderKnob),
                 tpl::words(say("quor425_92/aa"), -50, -17, 100, 34, 11)};
    tl.placements.push_back(knob);
    registry.add<quor425_92>("quor425_92", tl);
}

void registerMachineBox(rt::Registry& registry) {
    auto s = std::make_shared<StageClipDesc>();
    tpl::Stage use = tpl::stageAt(atFrame(1), "", 3, "laserpen_hitted", atLabel("a2"), true);
    use.passed = atLabel("a3");
    s->stages = {use};
    animates(s->clip, 2, 42, true);
    s->clip.frames[43].stop = true;
    s->clip.frames[43].rewards = {{"machine1", "machine1Num", 4}};
    rt::Timeline tl = stoppedFrames(43, {{"a2", 2}, {"a3", 43}});
    tl.frameLooks[1] = tpl::labelledBox(kSpotW, kSpotH, kProp, say("quor495_283", 1));
    tl.frameLooks[2] = tpl::labelledBox(kSpotW, kSpotH, kProp, say("quor495_283", 2));
    tl.frameLooks[43] = spotLook(kOpen, say("quor495_283", 43));
    tl.doneFrom = 43;
    tl.placements.push_back(pickup("machine1", 43, 0, 15));
    add(registry, "quor495_283", s, tl);
}

void registerClothCupboard(rt::Registry& registry) {
    auto s = std::make_shared<StageClipDesc>();
    // No open flag: left with the cloth inside, it is closed again on the next visit.
    s->stages = {tpl::stageAt(atFrame(1), "door1", 0, "", atLabel("a2"), true)};
    s->clip.restores = {{{"cloth1Num"}, atLabel("a5")}};
    animates(s->clip, 2, 9, false);
    s->clip.frames[10].stop = true;
    s->clip.frames[10].rewards = {{"cloth1", "cloth1Num", 15, tpl::jumpsClip("Clip3/quor797_301", atLabel("a4"), true)}};
    animates(s->clip, 11, 19, false);
    s->clip.frames[20].stop = true;
    rt::Timeline tl = stoppedFrames(20, {{"a2", 2}, {"a4", 11}, {"a5", 20}});
    tl.look = spotLook(kProp, say("quor797_301"));
    for (int f : {2, 11, 20}) tl.frameLooks[f] = {tpl::words(say("quor797_301", f), -75, 0, 150, 24, 13)};
    tl.frameLooks[10] = {};
    tl.placements.push_back(door("door1", 1, 0, 15, 110, 50, say("quor797_301/door1")));
    tl.placements.push_back(pickup("cloth1", 10, 0, 15));
    add(registry, "quor797_301", s, tl);
}

void registerTimeClueBox(rt::Registry& registry) {
    // The holder takes the cloth on its picture box1, which then shows the clock's clue.
    add(registry, "quor804_350", holderDesc(15, "cloth1_hitted", "a2", true, "a3"), holding("quor571_351"));
    auto s = std::make_shared<StageClipDesc>();
    animates(s->clip, 2, 24, true);
    s->clip.frames[25].stop = true;
    s->clip.frames[25].setFlags = {"TimeClue"};
    rt::Timeline tl = stoppedFrames(25, {{"a2", 2}, {"a3", 25}});
    tl.frameLooks[1] = tpl::labelledBox(kSpotW, kSpotH, kDustyPicture, say("quor571_351", 1));
    tl.frameLooks[2] = tpl::labelledBox(kSpotW, kSpotH, kWiping, say("quor571_351", 2));
    tl.frameLooks[25] = tpl::labelledBox(kSpotW, kSpotH, kClue, say("quor571_351", 25));
    tl.doneFrom = 25;
    add(registry, "quor571_351", s, tl);
}

// ------------------------------------------------------------------ containers

// The container of `label` with its hotspots, `extra` placements and the pick-ups `rewards`
// armed by its first frame.
void container(rt::Registry& registry, const std::string& label, std::vector<rt::Placement> extra,
               std::vector<Reward> rewards = {}) {
    const ViewRow* v = viewOf(label);
    rt::Timeline tl = containerTimeline(*v);
    for (auto& p : extra) tl.placements.push_back(std::move(p));
    auto s = std::make_shared<StageClipDesc>();
    s->clip.frames[1].rewards = std::move(rewards);
    add(registry, v->containerClass, s, tl);
}

void registerContainers(rt::Registry& registry) {
    container(registry, "main",
              {rt::place("quor465_64", "quor465_64", 1, 1, kColumns[2], kRow2), rt::place("quor425_92", "quor425_92", 1, 1, kColumns[1], kStrip)});
    container(registry, "f1", {pickup("round4", 1, kColumns[1], kRow2), pickup("book1", 1, kColumns[2], kRow2)},
              {{"round4", "round4Num", kRounds}, {"book1", "book1Num", kBook}});
    container(registry, "f2",
              {asControl(rt::place("quor495_283", "box1", 1, 1, kColumns[1], kRow2)),
               rt::place("quor797_301", "quor797_301", 1, 1, kColumns[2], kRow2)});
    container(registry, "f3", {pickup("ball1", 1, kColumns[0], kRow2), rt::place("quor804_350", "quor804_350", 1, 1, kColumns[1], kRow2)},
              {{"ball1", "ball1Num", kBall}});
    container(registry, "f7", {pickup("round5", 1, kColumns[2], kRow2)}, {{"round5", "round5Num", kRounds}});
    // The views that hold only their hotspots.
    for (const char* label : {"f4", "f5", "f6"}) {
        const ViewRow* v = viewOf(label);
        registry.addPlain(v->containerClass, containerTimeline(*v));
    }
}

// ------------------------------------------------------------------ clue hotspots

// A clue hotspot's close-up shows its clue (its words on frame 2) and sets its flag.
struct ClueRow {
    int hotspot;
    const char* cls;
    const char* flag;
};

const ClueRow kClues[] = {
    {5, "quor626_90", "ColorFlowerClue"},
    {6, "quor787_279", "AppleClue"},
    {11, "quor560_299", "StarClue"},
    {15, "quor522_342", "SymbolClue"},
    {16, "quor524_344", "DirectionClue"},
    {17, "quor816_402", "BoardClue"},
    {33, "quor551_539", "FlowerClue"},
};

void registerClueHotspots(rt::Registry& registry) {
    for (const auto& c : kClues) {
        auto s = std::make_shared<StageClipDesc>();
        s->clip.frames[2].stop = true;
        s->clip.frames[2].setFlags = {c.flag};
        rt::Timeline tl = hotspotTimeline(c.hotspot);
        contentSays(tl, say(c.cls, 2), 640, 200, kClue);
        add(registry, c.cls, s, tl);
    }
}

// ------------------------------------------------------------------ doors and boxes

// A hotspot whose content MClip1 takes `tool`: `flag` (and `also`) set and the use animation
// played from "a3".
tpl::Stage toolOnContent(int tool, const std::string& flag, std::vector<std::string> also = {}) {
    tpl::Stage st = tpl::stageAt(atFrame(2), "MClip1", tool, flag, atLabel("a3"), true);
    st.alsoSets = std::move(also);
    st.passed = atLabel("a4");
    return st;
}

void registerKeyDoor(rt::Registry& registry) {
    constexpr int kOn = 12, kLast = 13;
    auto s = std::make_shared<StageClipDesc>();
    s->stages = {toolOnContent(17, "key1_hitted", {"mv8Done"}), wayOn(kLast, "f2")};
    useAnimation(s->clip, kOn, kLast);
    rt::Timeline tl = hotspotTimeline(8, kLast);
    contentSays(tl, say("quor477_235", 2), 560, 220);
    tl.frameLooks[kLast] = finishedLook(say("quor477_235", kLast));
    tl.placements.push_back(door("door1", kLast, 0, 15, 110, 50, say("quor477_235/door1")));
    add(registry, "quor477_235", s, tl);
}

void registerScannerDoor(rt::Registry& registry) {
    constexpr int kOn = 17, kLast = 18;
    // The machine clip in the door's scanner slot.
    auto m = std::make_shared<StageClipDesc>();
    m->clip.restores = {{{"machine1_hitted"}, atLabel("a3")}};
    animates(m->clip, 2, 9, true);
    m->clip.frames[10].stop = true;
    rt::Timeline machine = stoppedFrames(10, {{"a2", 2}, {"a3", 10}});
    machine.frameLooks[1] = tpl::labelledBox(220, 90, kMachineSlot, say("quor881_294", 1), 13);
    machine.frameLooks[2] = tpl::labelledBox(220, 90, kMachineFitting, say("quor881_294", 2), 13);
    machine.frameLooks[10] = tpl::labelledBox(220, 90, kScanner, say("quor881_294", 10), 13);
    add(registry, "quor881_294", m, machine);

    rt::Timeline face = contentTimeline({rt::box(-280, -110, 560, 220, kContentFace), tpl::words(say("Game4ScannerFace"), -280, -104, 560, 26, 18)});
    face.placements.push_back(rt::place("quor881_294", "machine1", 1, 1, 0, 10));
    registry.add<quor444_52>("Game4ScannerFace", face);

    auto s = std::make_shared<StageClipDesc>();
    tpl::Stage fit = tpl::stageAt(atFrame(2), "MClip1", 4, "machine1_hitted", atLabel("a2"), true);
    fit.moves = "MClip1/machine1";
    fit.passed = atLabel("a3");
    fit.keepsArmed = true;
    tpl::Stage scan = toolOnContent(kFingerprint, "fingerprint1_hitted", {"mv10Done"});
    scan.needs = {"machine1_hitted"};
    s->stages = {fit, scan, wayOn(kLast, "f4")};
    useAnimation(s->clip, kOn, kLast);
    rt::Timeline tl = hotspotTimeline(10, kLast, "Game4ScannerFace");
    tl.frameLooks[kLast] = finishedLook(say("quor508_292", kLast));
    tl.placements.push_back(door("door1", kLast, 0, 15, 110, 50, say("quor508_292/door1")));
    add(registry, "quor508_292", s, tl);
}

void registerSoapClueBox(rt::Registry& registry) {
    constexpr int kOn = 14, kLast = 15;
    auto s = std::make_shared<StageClipDesc>();
    // Its door deselects first, so the tap that opens it is never a knife's use too.
    tpl::Stage open = tpl::stageAt(atFrame(1), "open4door", 0, "open4", atLabel("a2"));
    open.deselects = true;
    tpl::Stage cut = tpl::stageAt(atFrame(2), "", kKnife, "knife2_hitted", atLabel("a3"), true);
    cut.passed = atLabel("a4");
    s->stages = {open, cut};
    s->clip.restores = {{{"knife2_hitted"}, atLabel("a4")}};
    s->clip.frames[2].stop = true;
    animates(s->clip, 3, kOn, true);
    s->clip.frames[kLast].stop = true;
    s->clip.frames[kLast].setFlags = {"SoapClue"};
    rt::Timeline box = stoppedFrames(kLast, {{"a2", 2}, {"a3", 3}, {"a4", kLast}});
    box.doneFrom = kLast;
    box.frameLooks[1] = tpl::labelledBox(300, 150, kProp, "");
    box.frameLooks[2] = tpl::labelledBox(300, 150, kOpen, say("quor579_364", 2));
    box.frameLooks[3] = tpl::labelledBox(300, 150, kOpen, say("quor579_364", 3));
    box.frameLooks[kLast] = tpl::labelledBox(300, 150, kClue, say("quor579_364", kLast), 18);
    box.placements.push_back(door("open4door", 1, 0, 0, 200, 80, say("open4door")));
    add(registry, "quor579_364", s, box);

    rt::Timeline face = contentTimeline({rt::box(-280, -110, 560, 220, kContentFace)});
    // Not drawn as a control: its door is the control of the closed box.
    face.placements.push_back(rt::place("quor579_364", "box1", 1, 1, 0, 0));
    registry.add<quor444_52>("Game4SoapClueFace", face);
    registry.addPlain("quor529_361", hotspotTimeline(18, 4, "Game4SoapClueFace"));
}

void registerColorClueCupboard(rt::Registry& registry) {
    // The inner clue: the closed cupboard, then (label "a2") the open one showing the clue.
    auto c = std::make_shared<StageClipDesc>();
    c->clip.frames[2].stop = true;
    c->clip.frames[2].setFlags = {"ColorClue"};
    rt::Timeline inner = contentTimeline({}, 2);
    inner.labels = {{"a2", 2}};
    inner.frameLooks[1] = tpl::labelledBox(420, 200, kProp, "");
    inner.frameLooks[2] = tpl::labelledBox(420, 200, kClue, say("quor895_399", 2), 20);
    add(registry, "quor895_399", c, inner);

    auto s = std::make_shared<StageClipDesc>();
    tpl::Stage open = tpl::stageAt(atFrame(2), "open3door", 0, "open3", atLabel("a2"));
    open.moves = "MClip1";
    open.passed = atLabel("a2");
    open.onUse = tpl::showsClip("Clip5/mv19/open3door", false);
    s->stages = {open};
    s->clip.frames[2].stop = true;
    s->clip.frames[2].children = {{"open3door", {"open3"}, true}};
    rt::Timeline tl = hotspotTimeline(19, 4, "quor895_399");
    const rt::Point at = hotspotPosition(19);
    rt::Placement d = door("open3door", 2, kContentX - at.x, kContentY - at.y, 300, 120, say("open3door"));
    tl.placements.push_back(d);
    add(registry, "quor815_396", s, tl);
}

void registerPipeBox(rt::Registry& registry) {
    constexpr int kOn = 26, kLast = 27;
    auto s = std::make_shared<StageClipDesc>();
    s->stages = {toolOnContent(kPipe, "pipe1_hitted", {"mv20Done"})};
    useAnimation(s->clip, kOn, kLast);
    s->clip.frames[kLast].rewards = {{"goldencup5", "goldencup5Num", kGoldencups}, {"goldencup6", "goldencup6Num", kGoldencups}};
    rt::Timeline tl = hotspotTimeline(20, kLast);
    contentSays(tl, say("quor814_382", 2), 560, 220);
    placeRewards(tl, 20, {"goldencup5", "goldencup6"});
    add(registry, "quor814_382", s, tl);
}

}  // namespace

void registerRoomProps(rt::Registry& registry) {
    registerMainCupboard(registry);
    registerButtonHolder(registry);
    registerMachineBox(registry);
    registerClothCupboard(registry);
    registerTimeClueBox(registry);
    registerContainers(registry);
    registerClueHotspots(registry);
    registerKeyDoor(registry);
    registerScannerDoor(registry);
    registerSoapClueBox(registry);
    registerColorClueCupboard(registry);
    registerPipeBox(registry);
}

}  // namespace game4
