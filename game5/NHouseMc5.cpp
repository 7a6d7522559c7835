/*
 * Runs the room views and two kinds of pick-up: a first take, which puts an item into the bar, and
 * a further piece, which flies and then updates a counter. Both move the clip `called` by tweens,
 * where the end of one stage starts the next; input goes off at the start and comes back at the
 * end. The member array holds the items in bar order, so a position in it is also a slot number.
 * The globals come from the player and are looked up on each use.
 */
#include "game5/NHouseMc5.h"

#include <algorithm>

#include "game5/Game5Tables.h"
#include "game5/RoomController.h"
#include "runtime/button.h"
#include "runtime/player.h"
#include "template/document/BarScroller.h"

namespace game5 {

namespace {

// The flight of a take: from the finger to this point, growing, then back to its size.
constexpr double kFlightX = 450, kFlightY = 217, kGoldFlightY = 219;
constexpr double kTakeScale = 2.3, kPieceScale = 4;
// A finished flight moves the proxy here instead of making it invisible, so the next flight has to
// set its position again.
constexpr double kParkX = -500;
// The take's motions: the bar back to its first page, the proxy's flight and its shrink, an
// icon's slide into its slot.
constexpr int kBarBackMs = 400, kFlyMs = 500, kShrinkMs = 300, kSlideMs = 300;

}  // namespace

NHouseMc5::NHouseMc5() : SelectGame(config()) {}

tpl::GameGlobals& NHouseMc5::globals() const { return myVar(); }

MyVar5& NHouseMc5::myVar() const { return MyVar5::of(*player()); }

// Gives null when the clip's game is not this one, which is why callers test the result before
// using it.
NHouseMc5* NHouseMc5::of(const rt::Clip& clip) { return dynamic_cast<NHouseMc5*>(SelectGame::of(clip)); }

NHouseMc5* NHouseMc5::of(tpl::FamilyHost& host) { return dynamic_cast<NHouseMc5*>(&host); }

// ------------------------------------------------------------------ room views

void NHouseMc5::enterView(const tpl::FrameRow& row) {
    stop();
    // View main gets this call twice, here before the arrows are shown and again after the frame
    // is recorded.
    if (row.label == "main") coomonfunscalls();
    showArrows(row.label);
    if (rt::Clip* back = child("next_bg")) back->visible = row.label != "main";
    // The clue of dial lock 5 is part of this view.
    if (row.label == "f3") myVar().butClue_saw = true;
    recordLastFrame(row.frame);
    coomonfunscalls();
}

void NHouseMc5::firstViewExtras() {
    EnabledFunc();
    rt::armButton(child("next_bg"), rt::Event::Click, "on_nextbg", [this](const rt::PointerEvent&) { on_nextbg(); },
                  {false, this});
    if (rt::Clip* tmt = child("tmt"))
        if (auto* t = dynamic_cast<rt::TextField*>(tmt->child("timer_txt"))) t->text = min + ":" + sec;
    // These read the stored counts. An item whose count is 0 is also dropped from array and the
    // bar laid out again.
    ItextFun();
    GtextFun();
}

void NHouseMc5::firstViewCatchUps() {
    if (currentLabel() == "f3") myVar().butClue_saw = true;
}

void NHouseMc5::on_nextbg() {
    // HitClip is also true while a close-up is still opening, so a tap during that time is ignored
    // too.
    if (myVar().HitClip) return;
    // Back leads where the left arrow does.
    arrowPress("Left_btn");
}

// ------------------------------------------------------------------ host contract

void NHouseMc5::loadFun() {
    if (currentLabel() == "finalpages") return;
    SelectGame::loadFun();
}

void NHouseMc5::GoFun() {
    if (currentLabel() == "finalpages") return;
    SelectGame::GoFun();
}

// ------------------------------------------------------------------ takes

void NHouseMc5::subtakeInv(int item) {
    playSound("obj");
    // A refused hold returns before DisabledFunc, so input stays as it was; only the sound has
    // played.
    if (!holdItem(item)) return;
    if (rt::Clip* i = icon(item)) {
        // The place from which it slides into the first slot.
        i->x = -40;
        i->y = 57;
    }
    DisabledFunc();
    rt::Clip* p = proxy();
    if (!p || !player()) {
        // Input is already off here, so the take goes straight to its last step, whose slides
        // switch it on again.
        funloop1();
        return;
    }
    // The item number is the proxy's frame number: item 7 shows frame 7.
    p->gotoAndStop(item);
    p->alpha = 1;
    p->visible = true;
    const rt::Point at = pointerInGame();
    p->x = at.x;
    p->y = at.y;
    // Scroll and flight start together. The scroll lasts 400 ms, flight and shrink 500 + 300 ms,
    // so the first page is back before the icons slide in at about 800 ms.
    if (rt::Clip* content = barContent()) {
        // The bar scrolls back to its first page.
        rt::TweenDesc back;
        back.durationMs = kBarBackMs;
        back.y = 0;
        back.ease = {rt::Transition::Sine, rt::EaseDir::In};
        back.onComplete = [this] {
            if (auto* pager = dynamic_cast<tpl::BarScroller*>(bar())) pager->arr_Fun();
        };
        player()->tweens().to(content, std::move(back));
    }
    rt::TweenDesc fly;
    fly.durationMs = kFlyMs;
    fly.x = kFlightX;
    fly.y = kFlightY;
    fly.scaleX = fly.scaleY = kTakeScale;
    fly.onComplete = [this] { zoomfun1(); };
    player()->tweens().to(p, std::move(fly));
}

// Second stage of the take: the proxy shrinks from 2.3 to its own size where it landed, then
// funloop1 parks it and lays out the bar.
void NHouseMc5::zoomfun1() {
    rt::Clip* p = proxy();
    if (!p || !player()) return;
    rt::TweenDesc shrink;
    shrink.durationMs = kShrinkMs;
    shrink.scaleX = shrink.scaleY = 1;
    shrink.onComplete = [this] { funloop1(); };
    player()->tweens().to(p, std::move(shrink));
}

void NHouseMc5::funloop1() {
    if (rt::Clip* p = proxy()) p->x = kParkX;
    layOutSliding();
}

// Slot k shows the item array[k]: with array 9, 4 the gold coin goes to slot 0 and item 4 to slot
// 1. Entries lacking an icon or a slot mark are passed over. Input is switched on only from within
// the loop, so at least one held item must have both.
void NHouseMc5::layOutSliding() {
    markEmptyBarPages();
    for (std::size_t k = 0; k < array.size(); ++k) {
        rt::Clip* i = icon(array[k]);
        rt::Clip* s = slot(static_cast<int>(k));
        if (!i || !s) continue;
        // The horizontal place is set at once and only y is tweened, so icons move vertically into
        // their slots.
        i->x = s->x;
        if (!player()) {
            i->y = s->y;
            EnabledFunc();
            continue;
        }
        rt::TweenDesc slide;
        slide.durationMs = kSlideMs;
        slide.y = s->y;
        // The slides run side by side for 300 ms, so this is called once for each icon at nearly
        // the same moment.
        slide.onComplete = [this] { EnabledFunc(); };
        player()->tweens().to(i, std::move(slide));
    }
}

// The count is read when the proxy lands, not when it leaves, so the number on the icon changes
// with the arrival. Without a proxy or a player the number is updated at once.
void NHouseMc5::pieceFlight(int item) {
    DisabledFunc();
    rt::Clip* p = proxy();
    if (!p || !player()) {
        counterText(item);
        EnabledFunc();
        return;
    }
    const rt::Point at = pointerInGame();
    p->x = at.x;
    p->y = at.y;
    p->alpha = 1;
    p->visible = true;
    p->gotoAndStop(item);
    rt::TweenDesc fly;
    fly.durationMs = kFlyMs;
    fly.x = kFlightX;
    // The gold coin lands at y 219, other items at 217.
    fly.y = item == kGoldItem ? kGoldFlightY : kFlightY;
    fly.scaleX = fly.scaleY = kPieceScale;
    rt::TweenDesc shrink;
    shrink.durationMs = kShrinkMs;
    shrink.scaleX = shrink.scaleY = 1;
    player()->tweens().sequence(p, {std::move(fly), std::move(shrink)}, [this, item] {
        if (rt::Clip* pp = proxy()) pp->x = kParkX;
        counterText(item);
        EnabledFunc();
    });
}

// ------------------------------------------------------------------ counters and removal

void NHouseMc5::counterText(int item) {
    const tpl::CountedItem* c = countedItem(item);
    rt::Clip* i = icon(item);
    // Items without a counter entry or an icon are left alone.
    if (!c || !i) return;
    const int count = countOf(item);
    // The icon is moved by hand because layOutSliding visits only items still in array. The text
    // below is then still set, to the count of 0.
    if (count <= 0) {
        i->x = config().select.goneX;
        array.erase(std::remove(array.begin(), array.end(), item), array.end());
        // At once, as a use lays the bar out: a slide would switch input on in the middle of
        // the placing animation that used the last piece.
        funloop();
    }
    if (auto* t = dynamic_cast<rt::TextField*>(i->child(c->text))) {
        t->visible = true;
        t->text = std::to_string(count);
    }
}

void NHouseMc5::PanelSpliceFun(int item) {
    // The icon goes off the bar before its number leaves array, since layOutSliding no longer
    // reaches it afterwards.
    if (rt::Clip* i = icon(item)) i->x = -1500;
    array.erase(std::remove(array.begin(), array.end(), item), array.end());
    funloop();
}

// Both counters are refreshed whichever icon was pressed.
void NHouseMc5::iconPressed(int) {
    ItextFun();
    GtextFun();
}

void NHouseMc5::closePanelAfterTake() {
    rt::Clip* p = itemPanel();
    if (!p) return;
    p->x = kOffStageX;
    p->y = 0;
    p->gotoAndStop(1);
    shadePanel();
}

// ------------------------------------------------------------------ spots

RoomController* NHouseMc5::controller() const { return dynamic_cast<RoomController*>(path("dor")); }

// The spot leaves its list first and the close-up ends second. With no room controller in the view
// neither happens.
void NHouseMc5::finishSpot(int spot) {
    RoomController* c = controller();
    if (!c) return;
    c->arrSpliceFun(spot);
    c->endFun();
}

}  // namespace game5
