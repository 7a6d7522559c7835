/*
 * Builds the "testdoc" game out of template parts: its configuration, its two dial locks, its bar,
 * its saved globals and the clip classes with their timelines. buildDoc makes save keys from
 * DocGlobals::savedNames, so those names, the fields bound in the DocGlobals constructor and the
 * values reset_fun restores have to stay in step. TestDocument then adds what is special to this
 * game: arrow visibility, the pick-up and hotspot of "main", and how a taken item enters the bar.
 * Descriptions and timelines meet only through frame numbers, labels and instance names, so a
 * change on one side needs the same change on the other.
 */
#include "tests/template/TestDocument.h"

#include "runtime/button.h"
#include "runtime/player.h"
#include "template/document/BarScroller.h"
#include "template/document/DocumentClasses.h"
#include "template/families/ClickReveal.h"
#include "template/families/DialLock.h"
#include "template/families/FamilyLooks.h"
#include "template/families/PlayOnce.h"
#include "template/families/Symbol224copy_170.h"

namespace tpltest {

namespace {

using tpl::FrameKind;
using tpl::SaveKey;

rt::Value startSpots() { return rt::Value(rt::List{rt::Value(""), 1, 2, 3}); }

tpl::DocumentConfig buildDoc() {
    tpl::DocumentConfig c;
    c.gameName = "testdoc";
    c.total = 4;
    c.frames = 6;
    c.frameRows = tpl::documentFrames({{4, "main", FrameKind::RoomView}, {5, "f1", FrameKind::RoomView}}, 6);
    c.moveWaitMs = 100;
    c.loopSound = "bgSound";
    c.clockText = "0";
    c.keysBeforeHeader.push_back(SaveKey::list("clueArr", tpl::KeyKind::TextList, {rt::Value("")}));
    c.keysAfterHeader.push_back(SaveKey::integer("lastFrame").inGlobals());
    // The key's kind follows the type of the field: a list for MArr1, a number for TopCount,
    // markers for the two pick-ups and flags for the rest. A new name that is not a bool needs its
    // own branch here, or it is keyed as a flag.
    for (const auto& name : DocGlobals::savedNames()) {
        SaveKey k = name == "MArr1"                            ? SaveKey::list(name, tpl::KeyKind::MixedList, startSpots().asList())
                    : name == "TopCount"                       ? SaveKey::integer(name)
                    : name == "item1Num" || name == "wood1Num" ? SaveKey::marker(name)
                                                               : SaveKey::flag(name);
        c.keysAfterHeader.push_back(k.inGlobals());
    }
    // Item 1 is armed on pk1 in enterView and item 2 is the reward in lockDesc; both name the same
    // markers as here.
    c.itemFlags = {{1, "item1Num"}, {2, "wood1Num"}};
    return c;
}

}  // namespace

tpl::BarPagerParams docBar() {
    tpl::BarPagerParams p;
    p.axis = tpl::BarAxis::Horizontal;
    p.step = 321;
    p.first = 0;
    p.pages = 3;
    p.slideMs = 2000;
    p.forwardArrow = "mov_up1";
    p.backArrow = "mov_dwn";
    p.backOnPress = true;
    p.slotsPerPage = 3;
    return p;
}

namespace {

// The numbers describe the DocLock timeline: dials on frame 2, "a3" on frame 3, and the reward
// clip pt on frame 6. The three answers go with the three dials placed there.
std::shared_ptr<const tpl::DialLockDesc> lockDesc() {
    auto s = std::make_shared<tpl::DialLockDesc>();
    s->answers = {3, 1, 2};
    s->gates = {"lockClue"};
    s->solvedFlag = "lockDone";
    s->delayMs = 300;
    s->dialFrame = 2;
    s->openFrom = tpl::atLabel("a3");
    s->offFrame = 3;
    s->onFrame = 5;
    s->lastFrame = 6;
    s->rewards = {{"pt", "wood1Num", 2}};
    s->retestOnDialFrame = true;
    s->wrap = true;
    return s;
}

// The label "opened" is on the DocCase timeline, since DocInner has no labels and is a single
// frame. The lock therefore opens its parent and has no opening frames of its own.
std::shared_ptr<const tpl::DialLockDesc> innerDesc() {
    auto s = std::make_shared<tpl::DialLockDesc>();
    s->answers = {2};
    s->solvedFlag = "caseDone";
    s->openOnParent = true;
    s->openFrom = tpl::atLabel("opened");
    s->offFrame = s->onFrame = s->lastFrame = 0;
    return s;
}

rt::Placement button(const std::string& name, int from, int to, double x, double y, double w, double h,
                     const std::string& text) {
    return tpl::placeBox(name, from, to, x, y, w, h, 0xFF70A0E0, text);
}

}  // namespace

// ------------------------------------------------------------------ globals

DocGlobals::DocGlobals() : GameGlobals("testdoc") {
    // The list is filled before it is bound. In the loop below g[0] becomes "g1" and g[166]
    // becomes "g167", matching savedNames.
    MArr1 = startSpots();
    fields_.add("MArr1", MArr1);
    fields_.add("TopCount", TopCount);
    fields_.add("HitClip", HitClip);
    fields_.add("lockClue", lockClue);
    fields_.add("lockDone", lockDone);
    fields_.add("clueCover", clueCover);
    fields_.add("caseDone", caseDone);
    fields_.add("item1Num", item1Num);
    fields_.add("wood1Num", wood1Num);
    for (std::size_t i = 0; i < g.size(); ++i) fields_.add("g" + std::to_string(i + 1), g[i]);
}

// The base resets its own part first. MArr1 returns to its starting spots, not to an empty list,
// and a field added to the class has to be added here too or it survives into the next game.
void DocGlobals::reset_fun() {
    GameGlobals::reset_fun();
    MArr1 = startSpots();
    TopCount = 0;
    HitClip = lockClue = lockDone = clueCover = caseDone = false;
    item1Num = wood1Num = 0;
    g.fill(false);
}

// buildDoc appends keys in this order, so moving or inserting a name changes the layout of the
// record. Nine names and 167 numbered flags make the 176.
std::vector<std::string> DocGlobals::savedNames() {
    std::vector<std::string> out = {"MArr1", "TopCount", "HitClip", "lockClue", "lockDone",
                                    "clueCover", "caseDone", "item1Num", "wood1Num"};
    for (int i = 1; i <= 167; ++i) out.push_back("g" + std::to_string(i));
    return out;
}

// ------------------------------------------------------------------ document

const tpl::DocumentConfig& docConfig() {
    // Built on the first call and kept until the program ends, so the reference handed to the
    // game's base stays valid.
    static const tpl::DocumentConfig c = buildDoc();
    return c;
}

TestDocument::TestDocument() : DocumentGame(docConfig()) {}

tpl::GameGlobals& TestDocument::globals() const { return myVar(); }

DocGlobals& TestDocument::myVar() const { return tpl::GameGlobals::of<DocGlobals>(*player(), "DocGlobals"); }

void TestDocument::enterView(const tpl::FrameRow& row) {
    DocumentGame::enterView(row);
    // One pair of arrows for both views: right leads on from "main", left back from "f1".
    if (rt::Clip* right = arrow("Right_btn")) right->visible = row.label == "main";
    if (rt::Clip* left = arrow("Left_btn")) left->visible = row.label == "f1";
    // pk1 and mv1 are placed on frame 4 alone, so "f1" has nothing more to arm.
    if (row.label != "main") return;
    armPickup(child("pk1"), "item1Num", 1);
    // The hotspot opens the lock's close-up in place.
    rt::armButton(child("mv1"), rt::Event::Click, "mv1Fun", [this](const rt::PointerEvent&) {
        if (rt::Clip* lock = child("lock")) lock->gotoAndStop(2);
    }, {false, this});
}

// Both arrows are placed on both frames, so a press counts only together with the view it belongs
// to: Right_btn on "f1" does nothing.
void TestDocument::arrowPress(const std::string& arrow) {
    const std::string label = currentLabel();
    if (arrow == "Right_btn" && label == "main") moveTo("f1");
    if (arrow == "Left_btn" && label == "f1") moveTo("main");
}

// The newest item goes to the front: with 1 held, taking 2 gives {2, 1}. funloop comes last so
// that it runs on the changed array.
void TestDocument::takeItem(int item) {
    if (auto* pager = dynamic_cast<tpl::BarScroller*>(bar())) pager->goFirstPage();
    array.insert(array.begin(), item);
    funloop();
}

void registerDocumentClasses(rt::Registry& registry) {
    const auto& c = docConfig();
    tpl::registerBar(registry, "DocBar", "DocStrip", docBar(), c.total, {}, 9);
    tpl::registerFaces(registry, "DocDial", 3, 50, 50, 0xFFE8E8F0);

    rt::Timeline lock;
    lock.frames = 6;
    lock.autoplay = false;
    lock.labels = {{"a3", 3}, {"a4", 6}};
    lock.frameLooks[1] = tpl::labelledBox(120, 80, 0xFF8090A0, "LOCK");
    lock.frameLooks[2] = tpl::labelledBox(260, 120, 0xFF8090A0, "");
    lock.frameLooks[3] = tpl::labelledBox(260, 120, 0xFF8090A0, "opening");
    lock.frameLooks[6] = tpl::labelledBox(260, 120, 0xFFA0C0A0, "open");
    // The dials sit at x -70, 0 and 70, and on frame 2 only, so they leave the screen as soon as
    // the lock moves on to "a3".
    for (int k = 1; k <= 3; ++k) lock.placements.push_back(rt::place("DocDial", "d" + std::to_string(k), 2, 2, (k - 2) * 70.0, 0));
    lock.placements.push_back(tpl::placeBox("pt", 6, 6, 0, -110, 60, 60, 0xFFF0E0A0, "item 2"));
    auto ls = lockDesc();
    // The factory keeps the shared pointer, so all DocLock clips read one constant description.
    registry.add("DocLock", [ls] { return std::make_shared<tpl::DialLock>(ls); }, lock);

    rt::Timeline inner;
    inner.look = {rt::box(-50, -50, 100, 100, 0xFF8090A0)};
    inner.placements.push_back(rt::place("DocDial", "d1", 1, 1, 0, 0));
    auto is = innerDesc();
    registry.add("DocInner", [is] { return std::make_shared<tpl::DialLock>(is); }, inner);

    rt::Timeline box;
    box.frames = 3;
    box.autoplay = false;
    box.labels = {{"opened", 2}};
    box.frameLooks[1] = tpl::labelledBox(200, 160, 0xFFB08860, "CASE");
    box.frameLooks[3] = tpl::labelledBox(200, 160, 0xFFA0C0A0, "case open");
    // The inner lock exists on frame 1 only; once it sends the case to "opened" it is gone along
    // with its dial.
    box.placements.push_back(rt::place("DocInner", "inner", 1, 1, 0, 0));
    registry.add<tpl::PlayOnce>("DocCase", box);

    tpl::FrameScript clueSeen;
    clueSeen.setFlags = {"lockClue"};
    auto clue = std::make_shared<tpl::ClickRevealDesc>(tpl::clickReveal("clueCover", 2, clueSeen));
    rt::Timeline clueTl;
    clueTl.frames = 2;
    clueTl.autoplay = false;
    // This text repeats the answers in lockDesc; change them together. The cover w1 is on frame 1
    // only, so frame 2 leaves the digits in view.
    clueTl.frameLooks[2] = tpl::labelledBox(240, 120, 0xFFFFFFD0, "3 1 2");
    clueTl.placements.push_back(tpl::placeBox("w1", 1, 1, 0, 0, 240, 120, 0xFF907050, "cover"));
    std::shared_ptr<const tpl::ClickRevealDesc> cs = clue;
    registry.add("DocClue", [cs] { return std::make_shared<tpl::ClickReveal>(cs); }, clueTl);

    rt::Timeline exit;
    exit.placements.push_back(tpl::placeBox("dm", 1, 1, 0, 0, 60, 50, 0xFFE08080, "EXIT"));
    registry.add<tpl::Symbol224copy_170>("DocExit", exit);

    rt::Timeline tl = tpl::documentTimeline(c);
    auto& pl = tl.placements;
    pl.push_back(button("Right_btn", 4, 5, 990, 300, 50, 80, ">"));
    pl.push_back(button("Left_btn", 4, 5, 40, 300, 50, 80, "<"));
    pl.push_back(tpl::placeBox("pk1", 4, 4, 300, 150, 60, 60, 0xFFF0E0A0, "item 1"));
    pl.push_back(tpl::placeBox("mv1", 4, 4, 150, 150, 80, 80, 0x4000FF00, "mv1"));
    pl.push_back(rt::place("DocLock", "lock", 4, 4, 600, 250));
    pl.push_back(rt::place("DocClue", "clue", 5, 5, 300, 250));
    pl.push_back(rt::place("DocCase", "case", 5, 5, 700, 250));
    pl.push_back(rt::place("DocExit", "dm", 4, 5, 770, 35));
    pl.push_back(rt::place("DocBar", "pannals", 4, 5, 100, 480));
    // The timeline is moved away here, so every placement has to be added before this call.
    tpl::registerGame<TestDocument>(registry, "TestDocument", c, std::move(tl));
}

}  // namespace tpltest
