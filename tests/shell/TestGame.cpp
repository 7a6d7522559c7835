/*
 * Implements a six-frame game whose pages are buttons laid out on one timeline. Entering a frame
 * runs frameScript, which stops the playhead and attaches the handlers that move to other frames.
 * The page methods call the host's ListenerFun when a page is set up. Room frames note lastFrame
 * in a store opened per class name, saveFun adds the counters, and the play page reads the record
 * to choose between a new game and continue. Continue calls loadFun before GoFun, so the counters
 * are back before a room is entered.
 */
#include "tests/shell/TestGame.h"

#include <memory>

#include "runtime/player.h"
#include "shell/register.h"

namespace shelltest {

namespace {

using rt::Event;

// The values are timeline frame numbers and are also stored as lastFrame, so renumbering would
// change placements, jumps and saved records together.
enum Frame { kStop = 1, kPlayPage = 2, kInstructions = 3, kMain = 4, kRoom2 = 5, kFinal = 6 };

// The frame range is inclusive: walk_btn with 4 and 5 exists in both rooms. The name is both the
// drawn label and the key that child() looks up.
rt::Placement button(const std::string& name, int from, int to, double x, double y, const std::string& cls = "") {
    rt::Placement p = rt::place(cls, name, from, to, x, y);
    p.look = {rt::box(0, 0, 150, 50, 0xFFFFFFFF, 0xFF000000), rt::label(name, 0, 0, 150, 50)};
    return p;
}

rt::Timeline gameTimeline() {
    rt::Timeline t;
    t.frames = 6;
    t.labels = {{"playpage", kPlayPage}, {"instrcutionpage", kInstructions}, {"main", kMain}, {"f1", kRoom2}, {"finalpages", kFinal}};
    // The game covers the whole host screen, select buttons included.
    t.look = {rt::box(0, 0, 1024, 600, 0xFFD0D8E0, 0)};
    // Buttons may share a position only if their frame ranges do not meet: play_btn (2), win_btn
    // (4 to 5) and again_btn (6) all sit at 200, 480. The upper row steps by 180 for 150-wide
    // boxes, which leaves gaps of 30.
    t.placements = {
        button("hm_btn", 2, 6, 20, 60),
        button("mute_btn", 2, 5, 200, 60),
        button("rateBtn", 2, 5, 380, 60),
        button("more_btn", 2, 5, 560, 60),
        button("walk_btn", 4, 5, 740, 60),
        button("play_btn", 2, 2, 200, 480),
        button("loadbtn", 2, 2, 500, 480, "TestLoadBtn"),
        button("next_btns", 3, 3, 437, 480),
        button("go_f1", 4, 4, 20, 480),
        button("go_main", 5, 5, 20, 480),
        button("win_btn", 4, 5, 200, 480),
        button("key_btn", 4, 5, 380, 480),
        button("fx_btn", 4, 5, 560, 480),
        button("again_btn", 6, 6, 200, 480),
        button("nxtset", 6, 6, 500, 480),
        [] {
            rt::Placement p = rt::place("TextField", "total_txt", 6, 6, 800, 480);
            p.look = {rt::box(0, 0, 100, 30, 0, 0)};
            return p;
        }(),
    };
    return t;
}

// Does not play by itself, so the button rests on the frame that playPage picks.
rt::Timeline loadButtonTimeline() {
    rt::Timeline t;
    t.frames = 2;  // 1: continue offered, 2: inert
    t.autoplay = false;
    return t;
}

}  // namespace

TestGame::TestGame() {}

// Null without a player or a store service, so callers test the result before use.
rt::Store* TestGame::store() {
    auto* s = player() ? player()->services().store.get() : nullptr;
    return s ? &s->open(storeName()) : nullptr;
}

void TestGame::frameScript(int frame) {
    stop();
    switch (frame) {
        case kPlayPage:
            playPage();
            break;
        case kInstructions:
            if (auto* h = host()) h->ListenerFun();
            break;
        case kMain:
        case kRoom2:
            // Written on each room entry, so the record follows the player between rooms even
            // before saveFun adds the counters and flushes.
            if (auto* s = store()) s->set("lastFrame", frame);
            // Only the first room entered starts the music and calls the host; moving between
            // rooms repeats neither.
            if (!once) firstView();
            if (auto* b = child(frame == kMain ? "go_f1" : "go_main"))
                b->on(Event::Click, "game.move", [this, frame](const rt::PointerEvent&) { gotoAndStop(frame == kMain ? kRoom2 : kMain); });
            if (auto* b = child("win_btn"))
                b->on(Event::Click, "game.win", [this](const rt::PointerEvent&) {
                    player()->clock().clear(tInt);
                    gotoAndStop("finalpages");
                });
            if (auto* b = child("key_btn"))
                b->on(Event::Click, "game.key", [this](const rt::PointerEvent&) {
                    player()->clock().clear(tInt);
                    // The game counts as finished while the player stays in the room; gid is not
                    // touched here.
                    gameStatus = true;
                });
            if (auto* b = child("fx_btn"))
                b->on(Event::Click, "game.fx", [this](const rt::PointerEvent&) {
                    if (!ef_mut) player()->services().sound->play("Button", false);
                });
            break;
        case kFinal:
            finalPage();
            break;
        default:
            break;
    }
}

void TestGame::playPage() {
    score = 0;
    // Clearing once makes the next room entry a first view again and keeps saveFun from writing
    // until then.
    once = mutStart = bg_mut = ef_mut = gametimePause = gameStatus = timedeactive = timeback = gametimeStart = false;
    auto* s = store();
    auto* play = child("play_btn");
    auto* load = child("loadbtn");
    if (play) {
        play->visible = true;
        play->on(Event::Click, "game.play", [this](const rt::PointerEvent&) {
            if (auto* st = store()) st->clear();
            gotoAndStop(kInstructions);
        });
    }
    if (load && s) {
        auto last = s->get("lastFrame");
        // An empty store makes the button inert. A lastFrame of 1 or more, such as 5, hides
        // play_btn and arms continue. A record without lastFrame does neither and leaves play_btn
        // visible.
        if (s->empty()) {
            load->gotoAndStop(2);
        } else if (last && last->asInt() >= 1) {
            if (play) play->visible = false;
            load->gotoAndStop(1);
            load->on(Event::Click, "game.continue", [this](const rt::PointerEvent&) {
                loadFun();
                GoFun();
            });
        }
    }
    if (auto* h = host()) h->ListenerFun();
}

void TestGame::firstView() {
    once = true;
    if (!bg_mut) {
        // The channel is kept so that BgonFun can stop this very loop later.
        loop_ = player()->services().sound->play("bgSound", true);
        loopCreated_ = true;
    }
    if (auto* h = host()) h->ListenerFun();
}

void TestGame::finalPage() {
    player()->services().sound->stopAll();
    if (auto* t = dynamic_cast<rt::TextField*>(child("total_txt"))) t->text = std::to_string(score);
    gametimeStart = false;
    // With the record gone, again_btn leads to a play page that offers no continue.
    if (auto* s = store()) s->clear();
    player()->clock().clear(tInt);
    gameStatus = true;
    bg_mut = ef_mut = mutStart = false;
    if (auto* h = host()) h->ListenerFun();
    if (auto* b = child("again_btn"))
        b->on(Event::Press, "game.playNow", [this](const rt::PointerEvent&) {
            gametimeStart = false;
            gotoAndStop("playpage");
        });
}

void TestGame::saveFun() {
    // Before the first room there is no progress to keep, and currentFrame() would record the play
    // or instructions page.
    if (!once) return;
    auto* s = store();
    if (!s) return;
    s->set("lastFrame", currentFrame());
    s->set("timeCnt", timeCnt);
    s->set("score", score);
    s->set("gameStatus", gameStatus);
    s->flush();
    ++saves;
}

// A field missing from the record leaves its member as it was, so a record holding only lastFrame
// keeps the score of 0 set by playPage.
void TestGame::loadFun() {
    auto* s = store();
    if (!s) return;
    if (auto v = s->get("timeCnt")) timeCnt = static_cast<int>(v->asInt());
    if (auto v = s->get("score")) score = static_cast<int>(v->asInt());
    if (auto v = s->get("gameStatus")) gameStatus = v->asBool();
}

void TestGame::GoFun() {
    auto* s = store();
    auto last = s ? s->get("lastFrame") : std::nullopt;
    if (last && last->asInt() >= 1) gotoAndStop(static_cast<int>(last->asInt()));
}

// Stops the old channel before starting a new one, so repeated calls never stack loops. Does
// nothing if firstView started no music.
void TestGame::BgonFun() {
    if (!loopCreated_) return;
    auto& sound = *player()->services().sound;
    sound.stop(loop_);
    loop_ = sound.play("bgSound", true);
}

// Both ends are included: 1 and 2 register NHouseMc1 and NHouseMc2, which lets a test leave the
// higher games unregistered.
void registerAll(rt::Registry& registry, int first, int last) {
    for (int i = first; i <= last; ++i)
        registry.add<TestGame>("NHouseMc" + std::to_string(i), gameTimeline());
    registry.addPlain("TestLoadBtn", loadButtonTimeline());
    registry.addSound("bgSound", rt::SoundDef{1000, 220, true});
    shell::registerClasses(registry);
}

}  // namespace shelltest
