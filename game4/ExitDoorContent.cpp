/*
 * Turns pointer moves over the lock frame into single frame steps and, once the bolt is down,
 * hands control to the door's MClip1Fun. A press starts the drag, moves step the bolt, and a
 * release ends it; Played ties the three together, and the unseen `ball` keeps the previous
 * pointer position for comparison.
 */
#include "game4/ExitDoorContent.h"

#include "game4/CloseUpContent.h"
#include "game4/ExitDoor.h"
#include "game4/NHouseMc4.h"
#include "runtime/button.h"
#include "runtime/player.h"

namespace game4 {

namespace {

constexpr const char* kRelease = "upFun";
constexpr const char* kMove = "moveFun";

}  // namespace

quor810_370::quor810_370() { fields().add("Played", Played); }

void quor810_370::frameScript(int frame) {
    NHouseMc4* g = NHouseMc4::of(*this);
    if (frame == 1) {
        stop();
        quor444_52::hookDown(*this);
        Played = false;
        // The marker follows the pointer and takes none of it.
        if (rt::Clip* ball = child("ball")) rt::setInput(*ball, false);
        // With the lock opened earlier, the drag is skipped and the content goes straight to the
        // key slot.
        if (g && g->myVar().lockFrameDone) gotoAndStop(std::string_view("a2"));
        else lockFrameFun();
    } else if (frame == 2) {
        stop();
        quor444_52::hookDown(*this);
        if (g && g->myVar().lockFrameDone)
            if (auto* door = dynamic_cast<quor581_369*>(parent())) door->MClip1Fun();
    }
}

void quor810_370::lockFrameFun() {
    rt::armButton(child("lockFrame"), rt::Event::Press, "Down_Fun", [this](const rt::PointerEvent&) { Down_Fun(); },
                  {false, this});
}

void quor810_370::ballToPointer() {
    rt::Clip* ball = child("ball");
    if (!ball || !player()) return;
    const rt::Point p = mousePosition();
    ball->x = p.x;
    ball->y = p.y;
}

void quor810_370::Down_Fun() {
    ballToPointer();
    if (Played || !player()) return;
    Played = true;
    if (rt::Clip* lock = child("lockFrame")) lock->on(rt::Event::Move, kMove, [this](const rt::PointerEvent&) { moveFun(); }, this);
    // The release is heard on the stage, so letting go outside the lock frame ends the drag too.
    player()->stage().on(rt::Event::Release, kRelease, [this](const rt::PointerEvent&) { upFun(); }, this);
}

void quor810_370::moveFun() {
    rt::Clip* lock = child("lockFrame");
    rt::Clip* ball = child("ball");
    if (!Played || !lock || !ball) return;
    // One step a move, whatever its length: back when the pointer is not below the marker.
    if (mousePosition().y <= ball->y) lock->prevFrame();
    else lock->nextFrame();
    ballToPointer();
    rt::Clip* hit = lock->child("hit");
    rt::Clip* target = child("hit1") ? child("hit1")->child("dd") : nullptr;
    if (lock->currentLabel() != "a3" || !hit || !target || !hit->hitTestObject(target)) return;
    NHouseMc4* g = NHouseMc4::of(*this);
    if (!g) return;
    // Set before the jump to "a2", whose frame script calls the door only when this flag is true.
    g->myVar().lockFrameDone = true;
    Played = false;
    // The lock frame is placed on frame 1 only, so its handlers are removed while it can still be
    // found.
    unhookDrag();
    gotoAndStop(std::string_view("a2"));
}

void quor810_370::upFun() {
    // After a successful drag Played is already false, so the release that follows does not reset
    // anything.
    if (!Played) return;
    Played = false;
    if (rt::Clip* lock = child("lockFrame")) lock->gotoAndStop(std::string_view("a1"));
}

void quor810_370::unhookDrag() {
    if (rt::Clip* lock = child("lockFrame")) {
        rt::disarmButton(lock, rt::Event::Press, "Down_Fun");
        lock->off(rt::Event::Move, kMove);
    }
    if (player()) player()->stage().off(rt::Event::Release, kRelease);
}

}  // namespace game4
