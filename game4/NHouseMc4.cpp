#include "game4/NHouseMc4.h"

#include "game4/CloseUpContent.h"
#include "game4/HotspotPuzzle.h"

#include "runtime/button.h"
#include "runtime/player.h"
#include "template/families/SlotBoard.h"
#include "template/select/SelectPager.h"

namespace game4 {

namespace {

// A taken item's icon turns into its slot in this time (an arrow faster); a counted piece
// taken while the bar shows another page waits for the page back, then stays highlighted.
constexpr int kZoomMs = 800, kArrowZoomMs = 300, kPageBackMs = 2000, kHighlightMs = 1000;
constexpr int kZoomAfterPageBackMs = kPageBackMs + 1;  // just after the bar's slide back ends

std::string tapKey(const ViewRow& v) { return "bg" + std::to_string(v.frame - 3) + "_fun"; }

}  // namespace

NHouseMc4::NHouseMc4() : SelectGame(game4::config()) {
    fields().add("DragClip", DragClip);
    fields().add("num", num);
}

tpl::GameGlobals& NHouseMc4::globals() const { return myVar(); }

MyVar4& NHouseMc4::myVar() const { return MyVar4::of(*player()); }

NHouseMc4* NHouseMc4::of(const rt::Clip& clip) { return dynamic_cast<NHouseMc4*>(SelectGame::of(clip)); }

const ViewRow* NHouseMc4::view() const { return viewAt(currentFrame()); }

rt::Clip* NHouseMc4::container() const {
    const ViewRow* v = view();
    return v ? child(v->container) : nullptr;
}

rt::Clip* NHouseMc4::hotspotClip(int n) const {
    rt::Clip* c = container();
    return c ? c->child("mv" + std::to_string(n)) : nullptr;
}

// ------------------------------------------------------------------ timeline

void NHouseMc4::frameScript(int frame) {
    if (frame == 2) {
        DragClip = false;
        num = 1;
    } else if (frame == kFinalFrame) {
        EnabledFunc();
        DragClip = false;
    }
    SelectGame::frameScript(frame);
}

void NHouseMc4::enterView(const tpl::FrameRow& row) {
    stop();
    const ViewRow* v = viewAt(row.frame);
    if (!v) return;
    if (row.frame == 4) coomonfunscalls();
    // The close-up that was open when the view was left (or the record written) opens again;
    // the arrow target's never does.
    rt::Clip* reopened = nullptr;
    if (rt::Clip* c = container()) reopened = closeUps().reopen(*c, v->first, v->last, [](int n) { return n == 14; });
    std::weak_ptr<rt::Clip> shown = reopened ? reopened->weak_from_this() : std::weak_ptr<rt::Clip>();
    BtnVisible_Fun();
    BgFun(*v);
    recordLastFrame(row.frame);
    if (row.frame != 4) coomonfunscalls();
    // After the first view's set-up, whose counters switch input on.
    if (auto h = shown.lock()) closeUpShown(*h);
}

void NHouseMc4::closeUpShown(rt::Clip& hot) {
    if (hot.currentFrame() != 2) return;
    if (rt::Clip* content = hot.child("MClip1")) quor444_52::hookDown(*content);
    if (auto* puzzle = dynamic_cast<HotspotPuzzle*>(&hot)) puzzle->shown();
}

void NHouseMc4::firstViewExtras() {
    if (auto* t = dynamic_cast<rt::TextField*>(path("tmt/timer_txt"))) t->text = min + ":" + sec;
    myVar().HitClip = false;
    if (rt::Clip* name = child("ntxt")) name->gotoAndStop(std::string_view("end"));
}

void NHouseMc4::firstViewCatchUps() {
    MyVar4& g = myVar();
    // A knife used on the ball's page and not yet given back (a run left with the page open).
    if (g.knife1_hitted && !g.knife_1_hitted) KnifeFun();
    // Arrows shot at the target without solving the Arrow lock come back, all that were taken.
    g.arrow1_hitted = g.arrow2_hitted = g.arrow3_hitted = g.arrow4_hitted = false;
    if (g.ArrowTakeCount != 0 && !g.ArrowDone) {
        g.ArrowCount = g.ArrowTakeCount;
        SUBTAKE_14_FUN();
    }
    RtextFun();
    GtextFun();
}

void NHouseMc4::loadFun() {
    const bool shown = once;
    SelectGame::loadFun();
    // A close-up opened again by the view already shown may have moved on at its opening (a
    // board whose last slot was filled just before the save): what it shows stands.
    if (rt::Clip* open = shown ? closeUps().current() : nullptr) {
        if (auto* board = dynamic_cast<tpl::SlotBoard*>(open)) board->reread();
        else if (auto* puzzle = dynamic_cast<HotspotPuzzle*>(open)) puzzle->reread();
        // A finishing animation runs with input off, which the second read's counters
        // switched on.
        if (auto* puzzle = dynamic_cast<HotspotPuzzle*>(open); puzzle && puzzle->ending()) DisabledFunc();
    }
    rt::Clip* door = shown ? hotspotClip(22) : nullptr;
    if (!door || door->currentLabel() != "a3") return;
    MyVar4& g = myVar();
    g.key2_hitted = g.key_2_hitted = g.mv22Done = true;
    g.downPressed = false;
    g.TopCount = 0;
    gameStatus = true;
    if (player()) player()->clock().clear(tInt);
    if (rt::Clip* left = arrow("Left_btn")) left->visible = false;
    // The escape runs with input off, which the second read's counters switched on.
    DisabledFunc();
}

// ------------------------------------------------------------------ arrows and views

void NHouseMc4::arrowPress(const std::string& arrow) {
    // The down arrow closes the open close-up; the up arrow does nothing.
    if (arrow == "Down_btn") {
        Down_btnFun();
        return;
    }
    if (arrow == "Up_btn") return;
    // The side arrows deselect and forget the close-up tapped last, whether or not they lead on.
    RemFun();
    closeUps().leave();
    SelectGame::arrowPress(arrow);
}

void NHouseMc4::applyFinishedLooks(const ViewRow& v) {
    rt::Clip* c = container();
    if (!c) return;
    for (const auto& f : finishedLooks()) {
        if (f.hotspot < v.first || f.hotspot > v.last || !flag(f.flag)) continue;
        // A hotspot playing its finishing animation (opened again at entry) plays on to its end.
        if (rt::Clip* h = c->child("mv" + std::to_string(f.hotspot)); h && !h->isPlaying())
            h->gotoAndStop(std::string_view("a4"));
    }
}

void NHouseMc4::BgFun(const ViewRow& v) {
    rt::Clip* c = container();
    if (!c) return;
    for (int n = v.first; n <= v.last; ++n) {
        rt::Clip* h = c->child("mv" + std::to_string(n));
        if (!h) continue;
        h->tabEnabled = false;
        const bool arm = h->currentFrame() == 1 && !flag("mv" + std::to_string(n) + "Done");
        // The first hotspot is tested before the finished looks are shown, so it is armed even
        // when it is about to show its finished look.
        applyFinishedLooks(v);
        if (!arm) continue;
        tpl::InPlaceCloseUps::recordIndex(*h);
        tpl::InPlaceCloseUps::setNumber(*h, "cont", n);
        rt::armButton(h, rt::Event::Click, tapKey(v),
                      [this, n](const rt::PointerEvent& e) {
                          if (e.currentTarget) bgFun(*e.currentTarget, n);
                      },
                      {false, this});
    }
}

void NHouseMc4::bgFun(rt::Clip& hot, int n) {
    const ViewRow* v = view();
    if (!v) return;
    RemFun();
    closeUps().setCurrent(&hot);
    rt::disarmButton(&hot, rt::Event::Click, tapKey(*v));
    if (rt::Clip* c = hot.parent()) c->raiseToTop(&hot);
    // A first hotspot armed in its finished look only comes to the top.
    if (hot.currentFrame() != 1) return;
    DisabledFunc();
    closeUps().open(hot, n);
    EnabledFunc();
    closeUpShown(hot);
}

void NHouseMc4::Down_btnFun() {
    rt::Clip* open = MClip();
    // With no close-up open there is nothing to close (the exit work would restore a hotspot
    // that is not there).
    if (!closeUps().isOpen() || !open || open->currentFrame() != 2) return;
    const ViewRow* v = view();
    playSound("Button");
    RemFun();
    DisabledFunc();
    closeUps().close();
    EnabledFunc();
    MyVar4& g = myVar();
    if (v && v->label == "f3" && (g.arrow1_hitted || g.arrow2_hitted || g.arrow3_hitted || g.arrow4_hitted)) {
        g.arrow1_hitted = g.arrow2_hitted = g.arrow3_hitted = g.arrow4_hitted = false;
        ArrowVisFun();
    }
    if (v && v->label == "f4" && g.knife2_hitted && !g.knife_2_hitted) KnifeFun();
    if (v) BgFun(*v);
}

// ------------------------------------------------------------------ takes

void NHouseMc4::subtakeInv(int item) {
    // An item held already stays as it is.
    if (holds(item)) return;
    playSound("object");
    auto* pager = dynamic_cast<tpl::SelectPager*>(bar());
    if (pager && !pager->onFirstPage()) {
        // The bar slides back first; the item is held and stored at once, only its zoom waits.
        pager->tweenGoFun(kPageBackMs);
        DisabledFunc();
        holdItem(item);
        setTimeout(kZoomAfterPageBackMs, [this, item] { startZoom(item); });
        return;
    }
    DisabledFunc();
    RemFun();
    holdItem(item);
    startZoom(item);
}

void NHouseMc4::startZoom(int item) {
    rt::Clip* i = icon(item);
    if (!i) {
        funloop();
        EnabledFunc();
        return;
    }
    if (item == kArrowsItem) Arrowzoomfun(*i);
    else zoomfun1(*i);
}

void NHouseMc4::zoom(rt::Clip& i, int ms, bool arrows) {
    rt::Clip* anim = barContent() ? barContent()->child("anim") : nullptr;
    if (anim) anim->visible = true;
    i.scaleX = i.scaleY = 0.3;
    funloop();
    if (anim)
        if (rt::Clip* s = slot(0)) {
            anim->x = s->x;
            anim->y = s->y;
        }
    rt::TweenDesc t;
    t.durationMs = ms;
    t.scaleX = t.scaleY = 1;
    t.rotation = i.rotation + 360;
    t.onComplete = [this, arrows] {
        if (arrows) Arrowfunloop();
        else funloop1();
    };
    if (player()) player()->tweens().to(&i, t);
}

void NHouseMc4::zoomfun1(rt::Clip& i) { zoom(i, kZoomMs, false); }

void NHouseMc4::funloop1() {
    if (rt::Clip* anim = barContent() ? barContent()->child("anim") : nullptr) anim->visible = false;
    EnabledFunc();
}

void NHouseMc4::Arrowzoomfun(rt::Clip& i) { zoom(i, kArrowZoomMs, true); }

void NHouseMc4::Arrowfunloop() {
    if (rt::Clip* anim = barContent() ? barContent()->child("anim") : nullptr) anim->visible = false;
    MtextFun();
}

void NHouseMc4::KnifeFun() {
    MyVar4& g = myVar();
    const bool held = holds(kKnife);
    if (g.knife1_hitted && g.knife2_hitted) {
        KnifeTakeFun();
    } else if (g.knife1_hitted && !g.knife_1_hitted) {
        g.knife_1_hitted = true;
        if (!held) subtakeInv(kKnife);
    } else if (g.knife2_hitted && !g.knife_2_hitted) {
        g.knife_2_hitted = true;
        if (!held) subtakeInv(kKnife);
    }
}

void NHouseMc4::panelClosing(int page) {
    DragClip = false;
    const MyVar4& g = myVar();
    if (page == 8 && g.knife1_hitted && !g.knife_1_hitted) KnifeFun();
}

void NHouseMc4::iconPressed(int) { DragClip = panelPage() > 1; }

// ------------------------------------------------------------------ counted items

void NHouseMc4::MtextFun() {
    MyVar4& g = myVar();
    g.ArrowCount = g.ArrowTakeCount;
    showCount(kArrowsItem);
}

void NHouseMc4::SUBTAKE_14_FUN() {
    // Once the Arrow lock has taken them, the arrows never come back.
    if (myVar().ArrowDone) return;
    if (!holds(kArrowsItem)) subtakeInv(kArrowsItem);
    else MtextFun();
}

void NHouseMc4::timeOnProxy(int ms, std::function<void()> done) {
    rt::Clip* proxy = child("called");
    if (!proxy || !player()) {
        setTimeout(ms, std::move(done));
        return;
    }
    rt::TweenDesc t;
    t.durationMs = ms;
    t.scaleX = t.scaleY = 1;
    t.rotation = proxy->rotation + 360;
    t.onComplete = std::move(done);
    player()->tweens().to(proxy, t);
}

void NHouseMc4::onePieceMore(int item) {
    auto highlight = [this, item](int frame) {
        if (rt::Clip* i = icon(item))
            if (rt::Clip* bb = i->child("bb")) bb->gotoAndStop(frame);
    };
    DisabledFunc();
    auto* pager = dynamic_cast<tpl::SelectPager*>(bar());
    if (pager && !pager->onFirstPage()) {
        pager->tweenGoFun(kPageBackMs);
        timeOnProxy(kPageBackMs, [this, item, highlight] {
            highlight(2);
            setTimeout(kHighlightMs, [highlight] { highlight(1); });
            showCount(item);
        });
        return;
    }
    highlight(2);
    timeOnProxy(kZoomMs, [this, item, highlight] {
        highlight(1);
        showCount(item);
    });
}

}  // namespace game4
