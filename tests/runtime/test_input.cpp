#include "core_fixture.h"
#include "runtime/button.h"
#include "tests/common/Overlap.h"

using namespace coretest;
using rt::Clip;
using rt::Event;
using rt::place;

namespace {

// Root holds a panel (100x100 at 0,0) with a button (20x20 at 10,10) and a cover (a
// 30x30 square at 200,0, above everything else).
struct Input : Core {
    Clip* panel = nullptr;
    Clip* button = nullptr;
    Clip* cover = nullptr;
    std::vector<std::string> heard;

    void SetUp() override {
        Core::SetUp();
        reg.addPlain("Button", rt::Timeline{.look = square(20)});
        rt::Timeline panelTl;
        panelTl.look = square(100);
        panelTl.placements = {place("Button", "button", 1, 1, 10, 10)};
        reg.addPlain("Panel", panelTl);
        rt::Timeline rootTl;
        rootTl.placements = {place("Panel", "panel", 1, 1), place("", "cover", 1, 1, 200, 0)};
        rootTl.placements[1].look = square(30);
        reg.addPlain("Root", rootTl);
        start();
        player->setRoot("Root");
        panel = player->root()->child("panel");
        button = panel->child("button");
        cover = player->root()->child("cover");
    }
    void listen(Clip* c, Event type, const std::string& tag) {
        c->on(type, tag, [this, tag](const rt::PointerEvent& e) {
            heard.push_back(tag + "@" + (e.currentTarget ? e.currentTarget->name() : "?"));
        });
    }
    void tapAt(double x, double y) {
        player->pointerDown(x, y);
        player->pointerUp(x, y);
    }
};

TEST_F(Input, PressBubblesFromTargetToStageAndClickNeedsSameTarget) {
    listen(button, Event::Press, "p");
    listen(panel, Event::Press, "p");
    listen(&player->stage(), Event::Press, "p");
    listen(button, Event::Click, "c");
    tapAt(15, 15);
    EXPECT_EQ(heard, (std::vector<std::string>{"p@button", "p@panel", "p@stage", "c@button"}));
    heard.clear();
    player->pointerDown(15, 15);
    player->pointerUp(80, 80);  // released on the panel, not the button
    EXPECT_EQ(heard, (std::vector<std::string>{"p@button", "p@panel", "p@stage"}));
}

TEST_F(Input, LockedHiddenAndPassThroughClips) {
    listen(button, Event::Click, "button");
    listen(panel, Event::Click, "panel");
    listen(&player->stage(), Event::Release, "stage-release");

    listen(&player->stage(), Event::Press, "stage-press");
    panel->mouseChildren = false;  // a lock over the panel's children: the tap is dropped
    tapAt(15, 15);
    EXPECT_EQ(heard, (std::vector<std::string>{"stage-release@stage"}));
    heard.clear();

    panel->mouseChildren = true;
    button->visible = false;  // hidden: the panel beneath gets it
    tapAt(15, 15);
    EXPECT_EQ(heard, (std::vector<std::string>{"stage-press@stage", "stage-release@stage", "panel@panel"}));
    heard.clear();

    button->visible = true;
    button->mouseEnabled = false;  // its own shape lets input through to the panel
    tapAt(15, 15);
    EXPECT_EQ(heard, (std::vector<std::string>{"stage-press@stage", "stage-release@stage", "panel@panel"}));
    heard.clear();

    player->root()->mouseChildren = false;  // the app-wide lock wins over the panel's own flags
    button->mouseEnabled = true;
    tapAt(15, 15);
    EXPECT_EQ(heard, (std::vector<std::string>{"stage-release@stage"}));
}

TEST_F(Input, CoveredClipDoesNotGetTheTap) {
    listen(button, Event::Click, "button");
    cover->x = 0;  // now lies over the button
    tapAt(15, 15);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(player->inputTarget(15, 15), cover);
}

TEST_F(Input, ListenersByKeyInOrderWithSnapshotDispatch) {
    std::vector<std::string> order;
    button->on(Event::Click, "first", [&](auto&) {
        order.push_back("first");
        button->off(Event::Click, "second");  // removed during the dispatch: still runs now
        button->on(Event::Click, "third", [&](auto&) { order.push_back("third"); });
    });
    button->on(Event::Click, "second", [&](auto&) { order.push_back("second"); });
    button->on(Event::Click, "first", [&](auto&) { order.push_back("duplicate"); });
    tapAt(15, 15);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    order.clear();
    tapAt(15, 15);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
}

TEST_F(Input, HandlerMayRemoveItsOwnClip) {
    bool after = false;
    button->on(Event::Click, "kill", [&](const rt::PointerEvent& e) {
        e.currentTarget->removeFromParent();
        e.currentTarget->x = 1;  // the dispatch still holds the clip
    });
    button->on(Event::Click, "after", [&](auto&) { after = true; });
    tapAt(15, 15);
    EXPECT_TRUE(after);
    EXPECT_EQ(panel->child("button"), nullptr);
}

TEST_F(Input, DragFollowsPointerInParentSpaceAndStageHearsMoves) {
    int moves = 0;
    player->stage().on(Event::Move, "m", [&](auto&) { ++moves; });
    panel->x = 50;
    player->pointerMove(60, 20);
    player->startDrag(button);
    EXPECT_DOUBLE_EQ(button->x, 10);  // 60 on stage is 10 in the panel
    player->pointerMove(300, 300);
    EXPECT_DOUBLE_EQ(button->x, 250);
    EXPECT_DOUBLE_EQ(button->y, 300);
    player->stopDrag();
    player->pointerMove(5, 5);
    EXPECT_DOUBLE_EQ(button->x, 250);
    EXPECT_EQ(moves, 3);
    rt::Point local = button->mousePosition();
    EXPECT_DOUBLE_EQ(local.x, 5 - 50 - 250);
}

TEST_F(Input, HandCursorFollowsButtonMode) {
    button->buttonMode = true;
    player->pointerMove(15, 15);
    EXPECT_TRUE(player->handCursor());
    button->useHandCursor = false;
    EXPECT_FALSE(player->handCursor());
    player->pointerMove(80, 80);
    EXPECT_FALSE(player->handCursor());
}

// A bar as games have it: a frame (100 x 100 at 300, 0) showing a strip of three icons
// through a window of its own size; the strip pages by 100 units. Beneath the bar lies a
// button that the strip's hidden icons hang over.
struct Window : Core {
    Clip *bar = nullptr, *strip = nullptr, *beneath = nullptr;
    std::vector<std::string> heard;  // names of the clips pressed, in order

    void SetUp() override {
        Core::SetUp();
        rt::Timeline icons, frame{.look = {rt::box(0, 0, 100, 100, 0xFF604020)}}, root;
        for (int i = 1; i <= 3; ++i) icons.placements.push_back(place("Icon", "md" + std::to_string(i), 1, 1, 10, 100 * i - 90));
        frame.placements = {place("Strip", "content", 1, 1)};
        auto shown = place("Bar", "bar", 1, 1, 300, 0);
        shown.window = rt::Rect{0, 0, 100, 100};
        auto under = place("", "beneath", 1, 1, 300, 100);
        under.look = square(100);
        root.placements = {under, shown};
        for (auto& [cls, tl] : {std::pair{"Icon", rt::Timeline{.look = square(80)}}, std::pair{"Strip", icons},
                                std::pair{"Bar", frame}, std::pair{"Root", root}})
            reg.addPlain(cls, tl);
        start();
        player->setRoot("Root");
        bar = player->root()->child("bar");
        strip = bar->child("content");
        beneath = player->root()->child("beneath");
        for (Clip* c : {strip->child("md1"), strip->child("md2"), strip->child("md3"), beneath})
            c->on(Event::Press, "heard", [this](const rt::PointerEvent& e) { heard.push_back(e.currentTarget->name()); });
    }
    void tapCentreOf(Clip* c) {
        rt::Point p = c->bounds().centre();
        player->pointerDown(p.x, p.y);
        player->pointerUp(p.x, p.y);
    }
};

TEST_F(Window, OnlyTheIconsInsideTheWindowAreReachable) {
    ASSERT_TRUE(bar->window.has_value()) << "the placement row gives the window";
    Clip* md1 = strip->child("md1");
    Clip* md2 = strip->child("md2");
    // The second icon hangs over the button beneath, outside the bar's window.
    EXPECT_EQ(player->inputTarget(350, 150), beneath);
    EXPECT_EQ(player->topmostAt(350, 150), beneath);
    EXPECT_FALSE(md2->hitTestPoint(350, 150));
    EXPECT_TRUE(md2->bounds().empty()) << "nothing of it is drawn";
    EXPECT_TRUE(md1->hitTestPoint(350, 50));
    EXPECT_EQ(player->inputTarget(350, 50), md1);

    tapCentreOf(md1);
    player->pointerDown(350, 150);  // where md2 would be drawn without the window
    player->pointerUp(350, 150);
    EXPECT_EQ(heard, (std::vector<std::string>{"md1", "beneath"}));

    // The strip pages up: now the second icon is the one shown and pressable.
    strip->y = -100;
    heard.clear();
    EXPECT_TRUE(md1->bounds().empty());
    EXPECT_EQ(player->inputTarget(350, 50), md2);
    tapCentreOf(md2);
    EXPECT_EQ(heard, (std::vector<std::string>{"md2"}));
}

TEST_F(Window, HalfShownIconCountsOnlyInsideAndTheFrameItselfIsNotCut) {
    strip->y = -50;  // md1 from -40 to 40, md2 from 60 to 140
    Clip* md1 = strip->child("md1");
    Clip* md2 = strip->child("md2");
    rt::Rect b1 = md1->bounds(), b2 = md2->bounds();
    EXPECT_DOUBLE_EQ(b1.y, 0);
    EXPECT_DOUBLE_EQ(b1.h, 40);
    EXPECT_DOUBLE_EQ(b2.y, 60);
    EXPECT_DOUBLE_EQ(b2.h, 40);
    EXPECT_EQ(player->inputTarget(350, 99), md2);
    EXPECT_EQ(player->inputTarget(350, 101), beneath);
    // The bar's own drawing and bounds are its frame: the window cuts only what it holds.
    rt::Rect whole = bar->bounds();
    EXPECT_DOUBLE_EQ(whole.y, 0);
    EXPECT_DOUBLE_EQ(whole.h, 100);
    EXPECT_EQ(player->inputTarget(305, 50), bar) << "between the icons, the bar's own look";
    // Bounds in another clip's space are cut the same way.
    rt::Rect inStrip = md2->bounds(strip);
    EXPECT_DOUBLE_EQ(inStrip.y, 110);
    EXPECT_DOUBLE_EQ(inStrip.h, 40);
}

TEST_F(Window, WindowsFollowTransformsAndNestedWindowsAddUp) {
    bar->x = 0;
    bar->scaleX = bar->scaleY = 2;  // the window now covers 0..200 on the stage
    Clip* md2 = strip->child("md2");
    EXPECT_TRUE(md2->bounds().empty());
    EXPECT_EQ(player->inputTarget(100, 150), strip->child("md1"));
    strip->window = rt::Rect{0, 0, 100, 40};  // the strip's own window: 0..80 on the stage
    EXPECT_EQ(player->inputTarget(100, 150), bar);
    EXPECT_EQ(player->inputTarget(100, 60), strip->child("md1"));
    rt::Rect b = strip->child("md1")->bounds();
    EXPECT_DOUBLE_EQ(b.y, 20);
    EXPECT_DOUBLE_EQ(b.h, 60);
    ASSERT_TRUE(strip->child("md1")->clipOnStage().has_value());
    EXPECT_DOUBLE_EQ(strip->child("md1")->clipOnStage()->h, 80);
    bar->window.reset();
    strip->window.reset();
    EXPECT_EQ(player->inputTarget(100, 300), md2) << "without windows, everything counts";
}

// The no-traps check on a small screen: which controls take input and which overlaps count.
TEST_F(Window, OverlapCheckFindsTrapsAndLetsNestedControlsBe) {
    auto arm = [](Clip* c) { rt::armButton(c, Event::Click, "t", [](const rt::PointerEvent&) {}); };
    reg.addPlain("Blank", rt::Timeline{});
    auto add = [&](const std::string& name, double x, double y, double w, double h, Clip* into = nullptr) {
        auto c = player->create("Blank", name);
        c->look = {rt::box(0, 0, w, h, 0xFF808080)};
        c->x = x;
        c->y = y;
        (into ? into : player->root())->addChild(c);
        return c.get();
    };
    Clip* exitBtn = add("dm", 600, 0, 60, 50);
    Clip* panel = add("panel", 500, 40, 300, 200);
    Clip* close = add("btn", 260, 0, 40, 40, panel);  // inside its panel
    arm(exitBtn);
    arm(panel);
    arm(close);
    auto found = apptest::overlappingControls(*player);
    ASSERT_EQ(found.size(), 1u) << "the panel's top edge lies on the exit button";
    EXPECT_EQ(found[0].first, "Root/dm");
    EXPECT_EQ(found[0].second, "Root/panel");
    EXPECT_DOUBLE_EQ(found[0].where.h, 10);
    EXPECT_TRUE(apptest::noOverlappingControls(*player, "allowed", {{"panel", "dm"}}));

    panel->y = 50;  // edge to edge: no point in doubt
    EXPECT_TRUE(apptest::noOverlappingControls(*player, "touching"));
    close->x = 120;
    close->y = -20;  // the close button now hangs over the exit button
    found = apptest::overlappingControls(*player);
    ASSERT_EQ(found.size(), 2u) << "the button, and the panel it sticks out of (a press on it reaches both)";
    EXPECT_EQ(found[0].second, "Root/panel");
    EXPECT_EQ(found[1].second, "Root/panel/btn");
    EXPECT_DOUBLE_EQ(found[1].where.h, 20);
    close->x = 260;
    close->y = 0;

    // Covered, hidden and windowed-out controls take no input, so they overlap nothing.
    Clip* shade = add("shade", 0, 0, 1024, 600);
    EXPECT_TRUE(apptest::liveControls(*player).empty()) << "a shade over everything";
    shade->visible = false;
    // The strip's icons and the button beneath listen for presses (the fixture's).
    EXPECT_EQ(apptest::liveControlNames(*player), (std::vector<std::string>{"beneath", "md1", "dm", "panel", "btn"}))
        << "md2 and md3 lie outside the bar's window, over the button beneath";
    strip->y = -100;
    auto names = apptest::liveControlNames(*player);
    EXPECT_NE(std::find(names.begin(), names.end(), "md2"), names.end()) << "paged into the window";
    EXPECT_TRUE(apptest::noOverlappingControls(*player, "md2 in the window, beneath below it"));
}

// A clip that hooks stage handlers and then goes: the pointer moving and releasing runs none
// of them, and its keys are free for the next clip to hook.
TEST_F(Input, ListenersBoundToAGoneOwnerNeverRun) {
    auto owner = player->create("Button", "watcher");
    player->root()->addChild(owner);
    int runs = 0;
    auto& stage = player->stage();
    stage.on(Event::Release, "drop", [&runs](const rt::PointerEvent&) { ++runs; }, owner.get());
    stage.on(Event::Move, "track", [&runs](const rt::PointerEvent&) { ++runs; }, owner.get());
    stage.on(Event::EnterFrame, "watch", [&runs](const rt::PointerEvent&) { ++runs; }, owner.get());
    player->pointerMove(40, 40);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(stage.hasListener(Event::Release, "drop"));

    player->root()->removeChild(owner.get());
    owner.reset();  // destroyed
    player->pointerMove(50, 50);
    player->pointerDown(50, 50);
    player->pointerUp(60, 60);
    player->advanceFrames(2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(stage.hasListener(Event::Release, "drop"));

    auto next = player->create("Button", "next");
    player->root()->addChild(next);
    stage.on(Event::Release, "drop", [&runs](const rt::PointerEvent&) { runs += 10; }, next.get());
    player->pointerDown(50, 50);
    player->pointerUp(60, 60);
    EXPECT_EQ(runs, 11);
}

// An owner removed by a listener earlier in the same dispatch stops its own listener there.
TEST_F(Input, OwnerRemovedDuringTheDispatchStopsItsListener) {
    auto owner = player->create("Button", "watcher");
    std::weak_ptr<Clip> weak = owner;
    player->root()->addChild(owner);
    owner.reset();
    int runs = 0;
    auto& stage = player->stage();
    stage.on(Event::Release, "first", [this, &weak](const rt::PointerEvent&) {
        if (auto o = weak.lock()) player->root()->removeChild(o.get());
    });
    stage.on(Event::Release, "second", [&runs](const rt::PointerEvent&) { ++runs; }, weak.lock().get());
    tapAt(500, 500);
    EXPECT_EQ(runs, 0);
}

}  // namespace

// The words checks on a small screen: words under a done mark or a solid control are found,
// words a see-through control lies over, words hidden whole under an opaque box painted later
// and the words of a wordless clip are not; tiny and overlong words are found.
TEST_F(Window, WordsChecksFindCoveredTinyAndOverlongWords) {
    reg.addPlain("Blank", rt::Timeline{});
    auto add = [&](const std::string& name, rt::Look look, double x, double y, Clip* into = nullptr) {
        auto c = player->create("Blank", name);
        c->look = std::move(look);
        c->x = x;
        c->y = y;
        (into ? into : player->root())->addChild(c);
        return c.get();
    };
    strip->visible = false;
    player->root()->child("beneath")->visible = false;
    Clip* card = add("card", {rt::box(0, 0, 200, 100, 0xFFFFFFFF), rt::label("Title words", 0, 0, 200, 30, 16)}, 400, 300);
    EXPECT_TRUE(apptest::noWordsCovered(*player, "alone"));
    Clip* ball = add("ball", {rt::box(0, 0, 40, 40, 0xFF2040C0)}, 90, 0, card);
    rt::armButton(ball, Event::Click, "t", [](const rt::PointerEvent&) {});
    auto found = apptest::coveredWords(*player);
    ASSERT_EQ(found.size(), 1u) << "the ball lies on the title of the card that holds it";
    EXPECT_EQ(found[0].words, "Title words");
    EXPECT_EQ(found[0].cover, "control");
    ball->look = {rt::box(0, 0, 40, 40, 0x30FFFFFF)};
    EXPECT_TRUE(apptest::noWordsCovered(*player, "a see-through control over the title"));
    ball->look = {rt::box(0, 0, 40, 40, 0xFF2040C0)};
    ball->y = 60;
    EXPECT_TRUE(apptest::noWordsCovered(*player, "the ball under the title"));

    // The done mark's check disc stands at the bottom right of the done clip, over a note beside it.
    add("note", {rt::box(0, 0, 60, 30, 0xFFE0E0E0), rt::label("Note", 0, 0, 60, 30, 14)}, 580, 365);
    card->done = true;
    found = apptest::coveredWords(*player);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].words, "Note");
    EXPECT_EQ(found[0].cover, "done mark");
    card->done = false;

    // Hidden whole under an opaque box painted later: not seen, so not covered.
    add("sheet", {rt::box(0, 0, 1024, 600, 0xFF000000)}, 0, 0);
    EXPECT_TRUE(apptest::noWordsCovered(*player, "under a sheet"));
    player->root()->child("sheet")->visible = false;

    // Tiny and overlong words; a wordless clip draws none.
    Clip* mini = add("mini", {rt::box(0, 0, 60, 20, 0xFFE0E0E0), rt::label("Box with dials", 0, 0, 60, 20, 14)}, 50, 400);
    mini->scaleX = mini->scaleY = 0.3;
    EXPECT_FALSE(apptest::noTextTooSmall(*player, "a small copy's words"));
    EXPECT_EQ(apptest::smallTexts(*player).size(), 1u);
    mini->wordless = true;
    EXPECT_TRUE(apptest::noTextTooSmall(*player, "a wordless small copy"));
    add("tag", {rt::box(0, 0, 40, 20, 0xFFE0E0E0), rt::label("Fingerprint", 0, 0, 40, 20, 14)}, 50, 500);
    ASSERT_EQ(apptest::longWords(*player).size(), 1u) << "even at 9 px the word is wider than its box";
    EXPECT_EQ(apptest::longWords(*player)[0].text, "Fingerprint");
}
