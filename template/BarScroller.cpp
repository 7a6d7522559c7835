/*
 * Pages the `content` strip vertically, one step per arrow use. Frame 1 arms the arrows; an
 * arrow's handler checks the limit and starts a tween under the game's input lock, and the tween's
 * completion releases the lock and arms for the new position.
 */
#include "template/BarScroller.h"

#include "runtime/player.h"
#include "template/RoomGame.h"

namespace tpl {

BarScroller::BarScroller(BarScrollParams params) : params_(params) {}

rt::Clip* BarScroller::content() const { return child("content"); }

void BarScroller::frameScript(int frame) {
    if (frame != 1) return;
    stop();
    if (auto* up = child("Up_Arr")) up->tabEnabled = false;
    if (auto* down = child("Down_Arr")) down->tabEnabled = false;
    arr_Fun();
}

void BarScroller::arr_Fun() {
    auto* strip = content();
    if (!strip) return;
    if (auto* up = child("Up_Arr"); up && strip->y > params_.upWhileAbove) {
        up->buttonMode = true;
        up->on(rt::Event::Press, "udown_fun", [this](const rt::PointerEvent&) { udown_fun(); });
    }
    if (auto* down = child("Down_Arr"); down && strip->y <= params_.downArmedAtMost) {
        down->buttonMode = true;
        down->on(rt::Event::Click, "ddown_fun", [this](const rt::PointerEvent&) { ddown_fun(); });
    }
}

void BarScroller::udown_fun() {
    auto* strip = content();
    // arr_Fun only adds handlers, so an arrow armed earlier still fires at the limit; this test is
    // what stops the slide.
    if (strip && strip->y > params_.upWhileAbove) slide(-params_.step);
}

void BarScroller::ddown_fun() {
    auto* strip = content();
    if (strip && strip->y < params_.downWhileBelow) slide(params_.step);
}

void BarScroller::slide(double by) {
    auto* strip = content();
    if (!strip || !player()) return;
    // Locks after the early return above, so a path that takes the lock also starts the tween that
    // releases it.
    if (auto* game = RoomGame::of(*this)) game->DisabledFunc();
    rt::TweenSpec desc;
    desc.duration = params_.slideSeconds;
    desc.y = strip->y + by;
    desc.onComplete = [this] { endFun(); };
    player()->tweens().to(strip, desc);
}

void BarScroller::endFun() {
    if (auto* game = RoomGame::of(*this)) game->EnabledFunc();
    arr_Fun();
}

}  // namespace tpl
