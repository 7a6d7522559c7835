/*
 * Takes the exit door from its close-up through the escape to the final page, and builds the
 * timelines of the door, its lock, the lock's target and the key slot. MClip1Fun is the hub: the
 * door calls it on frame 2, the close-up content once the lock is open, and the key slot when its
 * animation ends. Progress is kept in the game's MyVar4 flags rather than in the clips, so a call
 * made again at a later stage picks the right next step from them.
 */
#include "game4/ExitDoor.h"
#include "game4/Game4Looks.h"

#include "game4/ExitDoorContent.h"
#include "game4/ExitDoorKeySlot.h"
#include "game4/Game4Hotspots.h"
#include "game4/NHouseMc4.h"
#include "game4/PassThrough.h"
#include "runtime/button.h"
#include "runtime/player.h"
#include "template/families/FamilyLooks.h"

namespace game4 {

namespace {

constexpr int kHotspot = 22;
// Open from frame 6 means a drag needs five net steps down from frame 1 to reach "a3".
constexpr int kLockFrames = 8, kLockOpen = 6;
// The lock frame stands at the left of the content; its part `hit` comes over the target
// `dd` of `hit1`, at its right, from the frame "a3" on.
constexpr double kLockX = -170, kLockY = -10, kTargetX = -60, kTargetY = 70;

}  // namespace

void quor581_369::frameScript(int frame) {
    NHouseMc4* g = NHouseMc4::of(*this);
    if (!g) return;
    MyVar4& v = g->myVar();
    if (frame == 1) {
        stop();
    } else if (frame == 2) {
        stop();
        // key_2_hitted is set when the escape starts, so a door entered again after that goes to
        // its finished look instead of offering the slot once more.
        if (v.key_2_hitted) gotoAndStop(kFinished);
        else MClip1Fun();
    } else if (frame == 3) {
        // The escape: the player has no input from here to its end.
        g->DisabledFunc();
        v.downPressed = false;
        if (rt::Clip* left = g->arrow("Left_btn")) left->visible = false;
        // Set as the animation starts, so the flag holds even if the escape is left before its
        // end.
        v.mv22Done = true;
    } else if (frame == kEscapeEnd - 1) {
        g->EnabledFunc();
    } else if (frame == kEscapeEnd) {
        // Without this stop, playback would run on into frame 101, whose script can send the game
        // to the final page a second time.
        stop();
        g->gotoAndStop(std::string_view("finalpages"));
    } else if (frame == kFinished) {
        stop();
        // Shown only when the escape had begun before the run was left: it ends now.
        if (g->view()) g->moveTo("finalpages");
    }
}

void quor581_369::MClip1Fun() {
    NHouseMc4* g = NHouseMc4::of(*this);
    if (!g) return;
    MyVar4& v = g->myVar();
    // The names differ by one underscore: key2_hitted means the key is in the slot, key_2_hitted
    // that the escape has begun. A door opened after the key animation was cut short meets this
    // test too, so the escape still starts. Once both are set, a repeated call drops to the return
    // below.
    if (v.key2_hitted && !v.key_2_hitted) {
        v.key_2_hitted = true;
        if (player()) player()->clock().clear(g->tInt);
        v.TopCount = 0;
        g->gameStatus = true;
        gotoAndPlay(std::string_view("a3"));
        return;
    }
    if (!v.lockFrameDone || v.key2_hitted) return;
    rt::Clip* content = child("MClip1");
    if (!content) return;
    // The content must stand at "a2" before the slot is of use, since MClip1fun refuses a tap
    // under any other label.
    content->gotoAndStop(std::string_view("a2"));
    rt::armButton(content->child("box1"), rt::Event::Click, "MClip1fun", [this](const rt::PointerEvent&) { MClip1fun(); },
                  {false, this});
}

void quor581_369::MClip1fun() {
    NHouseMc4* g = NHouseMc4::of(*this);
    rt::Clip* content = child("MClip1");
    rt::Clip* slot = content ? content->child("box1") : nullptr;
    // A tap that fails one of these checks leaves the slot armed, so the player can select the key
    // and tap again.
    if (!g || !slot || !g->isSelected(kKey2) || content->currentLabel() != "a2" || g->myVar().key2_hitted) return;
    // Disarmed before playing, because key2_hitted is set only by the slot's own frame 2 and could
    // not yet stop a second tap here.
    rt::disarmButton(slot, rt::Event::Click, "MClip1fun");
    slot->gotoAndPlay(std::string_view("a2"));
}

void registerExitDoor(rt::Registry& registry) {
    registry.add<quor440_376>("quor440_376");

    rt::Timeline slot;
    slot.frames = 11;
    slot.autoplay = false;
    // The key animation runs from frame 2 to frame 10, where the slot's script stops it; frame 11
    // is reached by the jump from frame 1 when the key is already in.
    slot.labels = {{"a2", 2}, {"a3", 11}};
    slot.doneFrom = 11;
    slot.frameLooks[1] = tpl::labelledBox(130, 130, kLock, say("quor585_378", 1));
    slot.frameLooks[2] = tpl::labelledBox(130, 130, kLock, say("quor585_378", 2));
    slot.frameLooks[11] = tpl::labelledBox(130, 130, kKeyIn, say("quor585_378", 11));
    registry.add<quor585_378>("quor585_378", slot);

    // The lock frame: a bolt pulled down frame by frame; open ("a3") from frame 6 on.
    rt::Timeline lock;
    lock.frames = kLockFrames;
    lock.autoplay = false;
    lock.labels = {{"a1", 1}, {"a3", kLockOpen}};
    // The bolt drops 20 units a frame: its top is at -100 on frame 1, at 0 on frame 6 and at 40 on
    // frame 8.
    for (int f = 1; f <= kLockFrames; ++f)
        lock.frameLooks[f] = {rt::box(-45, -110, 90, 220, kLockFrame),
                              rt::box(-30, -100 + (f - 1) * 20, 60, 40, f >= kLockOpen ? kBoltOpen : kBolt),
                              rt::label(say("Game4LockFrame", f), -45, 80, 90, 24, 13)};
    auto hit = [](int from, int to, double x, double y) {
        rt::Placement p = rt::place("", "hit", from, to, x, y);
        rt::Shape s = rt::box(-14, -12, 28, 24, 0xC0FFE040, 0);
        s.hit = false;
        p.look = {s};
        p.caption = say("Game4LockFrame/hit");
        return p;
    };
    // On frames 1 to 5 `hit` stays far left of the target. From frame 6 it stands at (110, 80) in
    // the lock frame, which with the lock at (-170, -10) is (-60, 70) in the content, exactly
    // where `hit1` is placed.
    lock.placements.push_back(hit(1, kLockOpen - 1, 0, -80));
    lock.placements.push_back(hit(kLockOpen, kLockFrames, kTargetX - kLockX, kTargetY - kLockY));
    registry.addPlain("Game4LockFrame", lock);

    rt::Timeline target;
    rt::Placement dd = rt::place("", "dd", 1, 1, 0, 0);
    rt::Shape dds = rt::box(-20, -20, 40, 40, 0x4000FF00, kTargetRim);
    dds.hit = false;
    dd.look = {dds};
    dd.caption = say("Game4LockTarget/dd");
    target.placements.push_back(dd);
    registry.addPlain("Game4LockTarget", target);

    rt::Timeline content = contentTimeline(tpl::labelledBox(560, 300, kContentFace, ""), 2);
    content.labels = {{"a1", 1}, {"a2", 2}};
    auto& pl = content.placements;
    rt::Placement lf = rt::place("Game4LockFrame", "lockFrame", 1, 1, kLockX, kLockY);
    lf.control = true;
    pl.push_back(lf);
    pl.push_back(rt::place("Game4LockTarget", "hit1", 1, 1, kTargetX, kTargetY));
    // The drag marker follows the pointer unseen; the pass-through marker draws nothing.
    pl.push_back(rt::place("", "ball", 1, 1, kLockX, kLockY - 130));
    pl.push_back(rt::place("quor440_376", "quor440_376", 1, 1, kLockX, kLockY));
    // The slot is on both frames, so it shows beside the closed lock, but it is armed only once
    // lockFrameDone is set.
    rt::Placement key = rt::place("quor585_378", "box1", 1, 2, 150, -10);
    key.control = true;
    pl.push_back(key);
    registry.add<quor810_370>("quor810_370", content);

    rt::Timeline door = hotspotTimeline(kHotspot, quor581_369::kFinished, "quor810_370");
    door.frameLooks[3] = tpl::labelledBox(kSpotW, kSpotH, kDoorOpening, say("quor581_369", 3));
    door.frameLooks[quor581_369::kEscapeEnd] =
        tpl::labelledBox(kSpotW, kSpotH, kDoorOpening, say("quor581_369", quor581_369::kEscapeEnd));
    registry.add<quor581_369>("quor581_369", door);
}

}  // namespace game4
