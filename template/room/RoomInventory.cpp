// The room game's inventory: the take flight, the counted item, bar presses, the item panel
// and the hand-outs the game makes by itself.
#include <algorithm>
#include <functional>

#include "runtime/button.h"
#include "runtime/player.h"
#include "template/document/BarIcon.h"
#include "template/document/ItemProxy.h"
#include "template/room/RoomGame.h"

namespace tpl {

// The counted item gets one entry in `array`, made with its first unit; later units just raise
// IconCount1. From 0 the first take makes it 1 and goes through subtakeInv, the next makes it 2
// and goes through tweenFun11. The `> 0` test keeps item 0 out of this branch when countedItem()
// is 0 too.
void RoomGame::takeItem(int item) {
    if (item == countedItem() && countedItem() > 0) {
        const bool firstOne = IconCount1 <= 0;
        ++IconCount1;
        if (firstOne) {
            ItextFun1();
            subtakeInv(item);
        } else {
            tweenFun11();
        }
        return;
    }
    subtakeInv(item);
}

namespace {

// The legs of the take flight and of the counted item's zoom: to the middle of the screen,
// back to its own size there, then down to the bar.
constexpr int kToMiddleMs = 500, kShrinkMs = 300, kToBarMs = 300;
constexpr rt::Point kMiddle{450, 217}, kBarEntry{40, 110};
constexpr double kCountedZoom = 4;  // the counted item's scale at the middle

rt::TweenDesc toMiddle(double scale, std::function<void()> then) {
    rt::TweenDesc d;
    d.durationMs = kToMiddleMs;
    d.x = kMiddle.x;
    d.y = kMiddle.y;
    d.scaleX = d.scaleY = scale;
    d.onComplete = std::move(then);
    return d;
}

rt::TweenDesc shrinkBack(std::function<void()> then) {
    rt::TweenDesc d;
    d.durationMs = kShrinkMs;
    d.scaleX = d.scaleY = 1;
    d.onComplete = std::move(then);
    return d;
}

rt::TweenDesc toBar(std::function<void()> then) {
    rt::TweenDesc d;
    d.durationMs = kToBarMs;
    d.x = kBarEntry.x;
    d.y = kBarEntry.y;
    d.ease = {rt::Transition::Sine, rt::EaseDir::In};
    d.onComplete = std::move(then);
    return d;
}

}  // namespace

// Returns false when there is no proxy or player. Nothing was started then and onComplete will not
// run; EndTween11 uses the result to finish at once, so that EnabledFunc is still reached.
bool RoomGame::tweenProxy(rt::TweenDesc desc) {
    auto* p = proxy();
    if (!p || !player()) return false;
    player()->tweens().to(p, std::move(desc));
    return true;
}

// The item enters `array` at the front before any flight starts, so it counts as held while the
// proxy is still moving. An item without an entry in config_.take.flights gets the full flight:
// 500 + 300 + 300 = 1100 ms; a short one is just the last 300 ms.
void RoomGame::subtakeInv(int n) {
    playSound(config_.take.sound);
    array.insert(array.begin(), n);
    auto* i = icon(n);
    if (i && config_.take.presetIconY) i->y = *config_.take.presetIconY;
    auto* p = proxy();
    Flight flight = Flight::Full;
    if (auto it = config_.take.flights.find(n); it != config_.take.flights.end()) flight = it->second;
    // Without a proxy or player no tween could end and call forloop2, so the take is finished
    // here, before DisabledFunc is reached.
    if (flight == Flight::Instant || !p || !player()) {
        if (p) p->alpha = 1;
        funloop();
        return;
    }
    p->alpha = 1;
    p->gotoAndStop(n);
    auto at = pointerInGame();
    p->x = at.x;
    p->y = at.y;
    DisabledFunc();
    if (flight == Flight::Short) tweenProxy(toBar([this] { forloop2(); }));
    else tweenProxy(toMiddle(config_.take.zoomScale.value_or(1), [this] { zoomfun1(); }));
}

void RoomGame::zoomfun1() { tweenProxy(shrinkBack([this] { zoomfun2(); })); }

void RoomGame::zoomfun2() { tweenProxy(toBar([this] { forloop2(); })); }

void RoomGame::forloop2() {
    if (auto* p = proxy()) p->x = kOffLeft;
    EnabledFunc();
    funloop();
}

void RoomGame::armBar() {
    ItextFun1();
    inventrys();
}

void RoomGame::inventrys() { armBarIcons(false); }

void RoomGame::pannalscontentclicks(const rt::PointerEvent& e) {
    playSound("Button");
    // While coomonboo is set, further presses play the sound and do nothing else.
    if (coomonboo) return;
    rt::Clip* i = e.currentTarget;
    if (!i || i->name().rfind("md", 0) != 0) return;
    coomonboo = true;
    // Skips the two letters "md", so "md12" gives 12.
    ans = std::atoi(i->name().c_str() + 2);
    anothermov = i->weak_from_this();
    auto* p = proxy();
    if (p) {
        dummymovieclip = p->weak_from_this();
        p->alpha = 1;
        if (auto* ip = dynamic_cast<ItemProxy*>(p)) {
            auto* bi = dynamic_cast<BarIcon*>(i);
            ip->id = bi ? bi->id : ans;
        }
        p->gotoAndStop(ans);
    }
    auto at = pointerInGame();
    valx = static_cast<int>(at.x);
    valy = static_cast<int>(at.y);
    const int page = panelPage();
    // The first route that passes wins: it lists the item, names the page the panel shows now, and
    // has none of its noneOf flags set.
    for (const auto& route : config_.panelRoutes) {
        if (std::find(route.items.begin(), route.items.end(), ans) == route.items.end()) continue;
        if (!route.whenPanelShows.count(page)) continue;
        if (std::any_of(route.noneOf.begin(), route.noneOf.end(), [&](const std::string& f) { return flag(f); }))
            continue;
        DragClip = true;
        openPanelPage(route.page);
        // No drag follows on this path, so the guard is released here; it is still set when
        // startItemDrag runs.
        coomonboo = false;
        return;
    }
    startItemDrag();
}

void RoomGame::btncloserfuns() {
    // Read before the panel closes, because the hand-outs are chosen by the page being left.
    const int page = panelPage();
    panelClosing(page);
    runHandOuts(page);
    DragClip = false;
    closePanel();
}

void RoomGame::firstViewCatchUps() { runHandOuts(0); }

// Page 0 takes the rows of every page. The latch is set even when the item is already in `array`,
// so losing that item later does not bring it back. A row with an empty anyOf is never due.
void RoomGame::runHandOuts(int page) {
    for (const auto& row : config_.handOuts) {
        if (page != 0 && row.page != page) continue;
        if (std::any_of(row.noneOf.begin(), row.noneOf.end(), [&](const std::string& f) { return flag(f); })) continue;
        const bool due = std::any_of(row.anyOf.begin(), row.anyOf.end(), [&](const std::string& f) { return flag(f); });
        if (due && !flag(row.latch)) {
            setFlag(row.latch, true);
            if (std::find(array.begin(), array.end(), row.item) == array.end()) subtakeInv(row.item);
        }
        // Runs on each pass that finds the latch set, not just the one that set it, so `after` has
        // to bear repeating.
        if (flag(row.latch) && row.after) row.after(*this);
    }
}

void RoomGame::showobjects() {
    // The fly-back's end unhooks the release of the drag it ended, never that of a drag
    // started since.
    if (config_.drag.guardEndUnhooksRelease && !dragging_) unhookRelease();
    if (auto* p = proxy()) p->x = kOffRight;
    for (int n = 1; n <= total; ++n)
        if (auto* i = icon(n)) i->visible = true;
}

void RoomGame::ItextFun1() {
    const CountedItem* row = config_.countedRow(countedItem());
    auto* i = row ? icon(row->item) : nullptr;
    if (!i) return;
    if (auto* t = dynamic_cast<rt::TextField*>(i->childPath(row->text))) {
        t->visible = true;
        t->text = std::to_string(IconCount1);
    }
}

void RoomGame::IconCountFun11() {
    --IconCount1;
    ItextFun1();
}

void RoomGame::IconCountFun12() {
    ++IconCount1;
    ItextFun1();
}

// Acts only at exactly 0, so IconCountFun11 has to lower the count first: from 1 to 0 the item is
// removed, from 2 to 1 it stays.
void RoomGame::IconTakeFun1() {
    if (IconCount1 != 0 || countedItem() <= 0) return;
    removeFromBar(countedItem());
}

void RoomGame::tweenFun11() {
    auto* p = proxy();
    // Comes before the check because the early way out also ends in EndTween12, which calls
    // EnabledFunc.
    DisabledFunc();
    if (!p || !player()) {
        EndTween12();
        return;
    }
    auto at = pointerInGame();
    p->x = at.x;
    p->y = at.y;
    p->alpha = 1;
    p->gotoAndStop(countedItem());
    tweenProxy(toMiddle(kCountedZoom, [this] { EndTween11(); }));
}

void RoomGame::EndTween11() {
    if (!tweenProxy(shrinkBack([this] { EndTween12(); }))) EndTween12();
}

void RoomGame::EndTween12() {
    if (auto* p = proxy()) p->x = kOffLeft;
    ItextFun1();
    EnabledFunc();
}

}  // namespace tpl
