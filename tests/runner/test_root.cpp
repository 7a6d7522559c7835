/*
 * Builds the scene that runner scripts act on: a three-frame root whose buttons turn clicks into
 * service calls and count what comes back. registerClasses supplies the timelines and placements,
 * the constructor ties the counters to the field table that scripts read, init publishes the names
 * `MyVar` and `game`, and the script of frame 1 attaches the listeners. The handlers find clips by
 * the names given in registerClasses, so a rename must be made in both places. Service listeners
 * capture the root and share the key "root", by which the destructor takes them off again.
 */
#include "tests/runner/test_root.h"

#include "runtime/player.h"
#include "runtime/services.h"

namespace testroot {

namespace {

// The box starts at the placement's own point, so the centre lies at (x + 40, y + 20): `tapBtn` at
// (100, 100) has its centre at (140, 120), the point the stage-coordinate tests use. The default
// range covers all three root frames.
rt::Placement button(const std::string& name, double x, double y, int from = 1, int to = 3) {
    rt::Placement p = rt::place("", name, from, to, x, y);
    p.look = {rt::box(0, 0, 80, 40, 0xFFC0C0C0)};
    return p;
}

rt::Placement panel(const std::string& cls, const std::string& name, double x, double y, double w, double h) {
    rt::Placement p = rt::place(cls, name, 1, 3, x, y);
    p.look = {rt::box(0, 0, w, h, 0xFF808080)};
    return p;
}

}  // namespace

TestRoot::TestRoot() {
    // The table follows the members, so counts made after construction show up in scripts. The
    // UnknownField test expects the list of names to begin with `taps, presses`, the order used
    // here.
    auto& f = fields();
    f.add("taps", taps);
    f.add("presses", presses);
    f.add("moves", moves);
    f.add("lockedTaps", lockedTaps);
    f.add("underTaps", underTaps);
    f.add("hiddenTaps", hiddenTaps);
    f.add("activations", activations);
    f.add("deactivations", deactivations);
    f.add("stageActivations", stageActivations);
    f.add("stageDeactivations", stageDeactivations);
    f.add("netChanges", netChanges);
    f.add("adReceived", adReceived);
    f.add("adFailed", adFailed);
    f.add("adDismissed", adDismissed);
    f.add("videoFilled", videoFilled);
    f.add("videoNotFilled", videoNotFilled);
    f.add("hovering", hovering);
    f.add("dropped", dropped);
    f.add("online", online);
    f.add("level", level);
    f.add("word", word);
    f.add("lastKey", lastKey);
    f.add("arch", arch);
    f.add("list", list);
    // Asks the player at each read, so nothing here needs a player during construction.
    f.add("frameCount", [this] { return rt::Value(player()->frameCount()); }, {});
}

TestRoot::~TestRoot() {
    // Without a player there are no services to detach from. With one, each listener holding
    // `this` must go before the root does, or a later event would call into a destroyed object.
    if (!player()) return;
    auto& s = player()->services();
    if (s.app) {
        s.app->keyDown.remove("root");
        s.app->activated.remove("root");
        s.app->deactivated.remove("root");
    }
    if (s.network) s.network->changed.remove("root");
    if (s.banner) {
        s.banner->received.remove("root");
        s.banner->failedToReceive.remove("root");
        s.banner->screenDismissed.remove("root");
    }
    if (s.video) s.video->events.remove("root");
}

void TestRoot::init() {
    rt::Player& p = *player();
    Globals& g = p.keep<Globals>("MyVar");
    // The capture refers to the object that the player keeps, not to a local, so it outlives init.
    // Frame 3 asks for the same name and sets the flag this source exposes.
    p.setFieldSource("MyVar", [&g] { return &g.fields; });
    p.setAnchor("game", [this] { return child("p2"); });
    p.setFieldSource("game", [this] {
        rt::Clip* c = child("p2");
        return c ? &c->fields() : nullptr;
    });
}

void TestRoot::frameScript(int frame) {
    // Each entered frame holds until `nextBtn` or the frame 2 timeout moves the root on.
    stop();
    if (frame == 1) {
        wire();
        trace("root ready");
    } else if (frame == 2) {
        setTimeout(1000, [this] { gotoAndStop("end"); });
    } else if (frame == 3) {
        player()->keep<Globals>("MyVar").flag = true;
    }
}

void TestRoot::wire() {
    // A second run of the frame 1 script must not attach the listeners again.
    if (wired_) return;
    wired_ = true;
    rt::Player& p = *player();
    rt::Services& s = p.services();
    arch = s.app->arch();
    auto isOnline = [&s] {
        for (auto& i : s.network->interfaces())
            if (i.active) return true;
        return false;
    };
    // Read once here, because the change listener below updates it only after an event.
    online = isOnline();

    auto onClick = [this](const char* name, std::function<void()> fn) {
        if (rt::Clip* c = find(name)) c->on(rt::Event::Click, "test", [fn](const rt::PointerEvent&) { fn(); });
    };
    onClick("tapBtn", [this, &s] {
        ++taps;
        s.sound->play("Button", false);
        // Set without a flush, so `pending` stays in memory until something flushes the store;
        // StoreUnsavedChange relies on that.
        s.store->open("teststore").set("pending", taps);
        if (auto* tf = dynamic_cast<rt::TextField*>(find("label"))) tf->text = "taps " + std::to_string(taps);
    });
    find("tapBtn")->buttonMode = true;
    find("tapBtn")->on(rt::Event::Press, "test", [this](const rt::PointerEvent&) { ++presses; });
    find("tapBtn")->on(rt::Event::Move, "test", [this](const rt::PointerEvent&) { hovering = true; });
    onClick("saveBtn", [this, &s] {
        rt::Store& st = s.store->open("teststore");
        st.set("taps", taps);
        st.set("word", word);
        st.flush();
    });
    onClick("clearBtn", [&s] { s.store->open("teststore").clear(); });
    onClick("linkBtn", [&s] { s.browser->open("https://example.com/help"); });
    onClick("musicBtn", [&s] { s.sound->play("music", true); });
    onClick("stopBtn", [&s] { s.sound->stopAll(); });
    onClick("exitBtn", [&s] { s.app->exit(); });
    onClick("nextBtn", [this] { nextFrame(); });
    onClick("playBtn", [this] { find("anim")->play(); });
    onClick("advBtn", [&s] { s.banner->loadInterstitial("unit", true); });
    onClick("videoBtn", [&s] { s.video->request("zone"); });
    // These three have working listeners so that a count of 0 shows that the tap was kept away: by
    // the locked parent, by the lid on top, or by being hidden.
    onClick("lockedBtn", [this] { ++lockedTaps; });
    onClick("underBtn", [this] { ++underTaps; });
    onClick("hiddenBtn", [this] { ++hiddenTaps; });
    find("locker")->mouseChildren = false;

    // Drag and drop: the item follows the pointer from its press; the release drops it.
    find("dragItem")->on(rt::Event::Press, "test", [this](const rt::PointerEvent&) {
        player()->startDrag(find("dragItem"));
    });
    // Listens on the stage because a drag can end over any clip. Releases without a drag in
    // progress leave `dropped` as it was.
    p.stage().on(rt::Event::Release, "test", [this](const rt::PointerEvent&) {
        if (!player()->dragged()) return;
        player()->stopDrag();
        dropped = find("dragItem")->hitTestObject(find("target"));
    });
    p.stage().on(rt::Event::Move, "test", [this](const rt::PointerEvent&) { ++moves; });
    p.stage().on(rt::Event::Activate, "test", [this](const rt::PointerEvent&) { ++stageActivations; });
    p.stage().on(rt::Event::Deactivate, "test", [this](const rt::PointerEvent&) { ++stageDeactivations; });

    s.app->keyDown.add("root", [this](rt::KeyEvent& e) { lastKey = e.key; });
    s.app->activated.add("root", [this] { ++activations; });
    s.app->deactivated.add("root", [this] { ++deactivations; });
    s.network->changed.add("root", [this, isOnline] {
        ++netChanges;
        online = isOnline();
    });
    s.banner->received.add("root", [this](const rt::AdInfo&) { ++adReceived; });
    s.banner->failedToReceive.add("root", [this](const rt::AdInfo&) { ++adFailed; });
    s.banner->screenDismissed.add("root", [this] { ++adDismissed; });
    s.video->events.add("root", [this, &s](const rt::VideoEvent& e) {
        // A filled event that carries no advert matches neither branch and is ignored.
        if (e.kind == rt::VideoEventKind::RequestFilled && e.ad) {
            ++videoFilled;
            s.video->show(*e.ad);
        } else if (e.kind == rt::VideoEventKind::RequestNotFilled) {
            ++videoNotFilled;
        }
    });
}

void registerClasses(rt::Registry& registry) {
    registry.add<Panel>("Panel");

    rt::Timeline anim;
    anim.frames = 10;
    anim.labels = {{"mid", 5}, {"done", 10}};
    anim.look = {rt::ellipse(0, 0, 60, 60, 0xFF40A040)};
    registry.add<Anim>("Anim", anim);

    rt::Timeline panelWithItem;
    // Used for both `p1` and `p2`, which makes `item` ambiguous, while `twin` also stands on the
    // root at x 50 and is found there first.
    panelWithItem.placements = {button("item", 10, 10), button("twin", 5, 60)};
    registry.add<Panel>("ItemPanel", panelWithItem);

    rt::Timeline veil;
    veil.placements = {button("veiled", 0, 0)};
    registry.add<Panel>("Veil", veil);

    rt::Timeline locker;
    locker.placements = {button("lockedBtn", 10, 10)};
    registry.add<Panel>("Locker", locker);

    rt::Timeline root;
    root.frames = 3;
    root.labels = {{"home", 1}, {"play", 2}, {"end", 3}};
    root.autoplay = false;
    rt::Placement label = rt::place("TextField", "label", 1, 3, 700, 300);
    label.text = "ready";
    label.look = {rt::box(0, 0, 120, 24, 0)};
    rt::Placement hidden = button("hiddenBtn", 800, 300);
    hidden.visible = false;
    rt::Placement veilRow = panel("Veil", "veil", 800, 400, 80, 40);
    veilRow.visible = false;
    // Covers `underBtn` whole: (490, 190) to (590, 250) against (500, 200) to (580, 240). It must
    // come after that button in the placements to lie on top.
    rt::Placement lid = rt::place("", "lid", 1, 3, 490, 190);
    lid.look = {rt::box(0, 0, 100, 60, 0xFF404040)};
    rt::Placement dragItem = rt::place("", "dragItem", 1, 3, 100, 450);
    dragItem.look = {rt::box(0, 0, 30, 30, 0xFFE0A000)};
    root.placements = {
        button("tapBtn", 100, 100),
        button("saveBtn", 200, 100),
        button("clearBtn", 300, 100),
        button("linkBtn", 400, 100),
        button("musicBtn", 500, 100),
        button("stopBtn", 600, 100),
        button("exitBtn", 700, 100),
        button("nextBtn", 800, 100),
        button("advBtn", 900, 100),
        button("videoBtn", 900, 200),
        rt::place("Anim", "anim", 1, 3, 100, 200),
        button("playBtn", 200, 200),
        panel("Locker", "locker", 300, 200, 100, 60),
        button("underBtn", 500, 200),
        lid,
        panel("ItemPanel", "p1", 100, 300, 100, 110),
        panel("ItemPanel", "p2", 300, 300, 100, 110),
        button("twin", 50, 520),
        label,
        hidden,
        veilRow,
        dragItem,
        panel("Panel", "target", 600, 420, 100, 100),
        button("playOnly", 500, 520, 2, 2),
    };
    registry.add<TestRoot>("TestRoot", root);

    registry.addSound("Button", rt::SoundDef{300, 880, false});
    registry.addSound("music", rt::SoundDef{2000, 220, true});
}

}  // namespace testroot
