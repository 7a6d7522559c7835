/*
 * Runs a room's cycle of arming hotspots, opening a close-up and closing it. Entering frame 1
 * calls MoveFun1, which arms the listed spots; a click goes to m_fun1, which records the spot and,
 * after the delay, calls showOpen and setFun. endFun and arrSpliceFun both clear TopCount and
 * HitClip, then run MoveFun1 again so the hotspots follow the current list. The clips opened are
 * held by weak pointers, so each use has to lock them first.
 */
#include "game5/RoomController.h"

#include <algorithm>

#include "game5/Game5Tables.h"
#include "game5/NHouseMc5.h"
#include "runtime/button.h"
#include "template/select/InPlaceCloseUps.h"

namespace game5 {

namespace {

rt::Value clipName(const std::weak_ptr<rt::Clip>& w) {
    auto c = w.lock();
    return c ? rt::Value(c->name()) : rt::Value();
}

void setVisible(rt::Clip* c, bool on) {
    if (c) c->visible = on;
}

}  // namespace

RoomController::RoomController(int room) : room_(room) {
    fields().add("mclip", [this] { return clipName(mclip); }, {});
    fields().add("dclip", [this] { return clipName(dclip); }, {});
}

// The range test guards the table index: room 5 gives 0, and the loops over the spots then do
// nothing.
int RoomController::spotCount() const { return room_ >= 1 && room_ <= 4 ? kSpotCount[static_cast<std::size_t>(room_)] : 0; }

rt::Clip* RoomController::hotspot(int k) const { return child("d" + std::to_string(k)); }
rt::Clip* RoomController::spotClip(int k) const { return child("m" + std::to_string(k)); }

NHouseMc5* RoomController::game() const { return NHouseMc5::of(*this); }

// The button is a sibling of the controller, so there is none until the controller has a parent;
// setVisible accepts that null.
rt::Clip* RoomController::downButton() const { return parent() ? parent()->child("Down_btn") : nullptr; }

void RoomController::frameScript(int frame) {
    if (frame != 1) return;
    stop();
    MoveFun1();
}

void RoomController::showOpen() {
    NHouseMc5* g = game();
    if (!g) return;
    setVisible(g->arrow("Right_btn"), false);
    setVisible(g->arrow("Left_btn"), false);
    setVisible(downButton(), true);
    setVisible(g->child("next_bg"), false);
}

void RoomController::showClosed() {
    NHouseMc5* g = game();
    if (!g) return;
    g->showArrows(roomLabel(room_));
    setVisible(g->child("next_bg"), room_ != 1);
}

// Every hotspot first goes to frame 2, then the listed ones return to frame 1 and are armed. With
// four spots and a list of 2 and 4, d1 and d3 stay on frame 2.
void RoomController::MoveFun1() {
    NHouseMc5* g = game();
    if (!g) return;
    MyVar5& mv = g->myVar();
    const int n = spotCount();
    for (int k = 1; k <= n; ++k) {
        rt::Clip* h = hotspot(k);
        if (!h) continue;
        tpl::InPlaceCloseUps::setNumber(*h, "num", k);
        h->gotoAndStop(2);
    }
    const std::vector<int> listed = MyVar5::spotsOf(*mv.spotList(room_));
    for (int s : listed) {
        rt::Clip* h = hotspot(s);
        if (!h) continue;
        h->gotoAndStop(1);
        tpl::InPlaceCloseUps::setNumber(*h, "num", s);
        // This runs again after each close; the fixed key keeps a hotspot from collecting a second
        // handler.
        rt::armButton(h, rt::Event::Click, "m_fun1", [this](const rt::PointerEvent& e) {
            if (e.currentTarget) m_fun1(*e.currentTarget);
        }, {false, this});
        if (rt::Clip* m = spotClip(s)) tpl::InPlaceCloseUps::recordIndex(*m);
    }
    // A close-up saved open comes back at once, without delay or input lock; a record that
    // names a spot this room no longer lists opens nothing.
    const int open = mv.TopCount;
    rt::Clip* again = g->closeUps().reopen(*this, 1, n, [&listed](int s) {
        return std::find(listed.begin(), listed.end(), s) == listed.end();
    });
    if (!again) return;
    mclip = again->weak_from_this();
    if (rt::Clip* h = hotspot(open)) {
        dclip = h->weak_from_this();
        h->gotoAndStop(2);
    }
    showOpen();
}

void RoomController::m_fun1(rt::Clip& h) {
    NHouseMc5* g = game();
    // HitClip is set before the delay starts, so a second click during the wait is ignored.
    if (!g || g->myVar().HitClip) return;
    dclip = h.weak_from_this();
    h.gotoAndStop(2);
    const int n = tpl::InPlaceCloseUps::numberOf(h, "num");
    rt::Clip* m = spotClip(n);
    mclip = m ? m->weak_from_this() : std::weak_ptr<rt::Clip>();
    g->DisabledFunc();
    g->myVar().HitClip = true;
    g->myVar().TopCount = n;
    // Bound to the controller: a room left or a game dropped meanwhile opens nothing.
    setTimeout(delayMs(), [this] {
        NHouseMc5* game5 = game();
        if (!game5 || !onStage()) return;
        game5->EnabledFunc();
        showOpen();
        setFun();
    });
}

void RoomController::setFun() {
    NHouseMc5* g = game();
    auto m = mclip.lock();
    if (!g || !m) return;
    g->closeUps().open(*m, g->myVar().TopCount);
}

void RoomController::endFun() {
    NHouseMc5* g = game();
    if (!g) return;
    g->myVar().TopCount = 0;
    showClosed();
    setVisible(downButton(), false);
    if (auto m = mclip.lock()) {
        // Back to its room look (redrawn from the progress) and to its place among the spots.
        g->closeUps().setCurrent(m.get());
        g->closeUps().close();
    }
    for (int k = 1; k <= spotCount(); ++k)
        if (rt::Clip* s = spotClip(k)) s->gotoAndStop(1);
    g->myVar().HitClip = false;
    MoveFun1();
}

void RoomController::arrSpliceFun(int spot) {
    NHouseMc5* g = game();
    if (!g) return;
    g->myVar().TopCount = 0;
    g->myVar().HitClip = false;
    // The spot must leave the list before MoveFun1 reads it, or its hotspot would be armed again.
    g->myVar().removeSpot(room_, spot);
    // MoveFun1 only arms and never disarms, so the old handler has to be taken off here.
    rt::disarmButton(hotspot(spot), rt::Event::Click, "m_fun1");
    MoveFun1();
}

}  // namespace game5
