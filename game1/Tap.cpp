/*
 * Takes a tap through three clicks, each opening the way to the next: w1 starts the water, w2
 * (armed on frame 35) stops it, and pt is then ready to be picked up. The handlers of w1 and w2
 * record their step as a game flag, and entered() reads the flags to rebuild the matching state
 * whenever frame 35 is reached. Input is off from frame 2 until 5 and from frame 7 until 34, while
 * the clip plays.
 */
#include "game1/Tap.h"

#include "runtime/button.h"
#include "template/document/FamilyHost.h"

namespace game1 {

std::shared_ptr<const tpl::FlagClipDesc> Timeline_277::makeDesc() {
    auto s = std::make_shared<tpl::FlagClipDesc>();
    s->restores = {{{"towel_hitted"}, tpl::atLabel("s3")}, {{"tap_on"}, tpl::atLabel("s1")}};
    // A tap restored as turned on shows its knob turned.
    s->afterRestore = {{"w1", {"tap_on"}, false, false, 4}};
    s->frames[2].inputOff = true;
    s->frames[5].inputOn = true;
    s->frames[6].stop = true;
    s->frames[7].inputOff = true;
    s->frames[34].inputOn = true;
    s->frames[35].stop = true;
    return s;
}

Timeline_277::Timeline_277() : FlagClip(makeDesc(), true) {}

void Timeline_277::unrestored() { Click_Fun(); }

void Timeline_277::entered(int frame) {
    if (frame != 35) return;
    rt::Clip* pt = child("pt");
    rt::Clip* ww = child("ww");
    rt::Clip* w2 = child("w2");
    if (pt) pt->tabEnabled = false;
    // The taken towel is tested first because tap_off is already set by then: the other way round,
    // a towel that was taken would be armed again.
    if (flagOn("wet_towel_taken")) {
        if (pt) pt->visible = false;
        if (ww) ww->visible = false;
        if (w2) w2->gotoAndStop(5);
    } else if (flagOn("tap_off")) {
        if (ww) ww->visible = false;
        if (w2) w2->gotoAndStop(5);
        armTowel();
    } else {
        Click_Fun1();
    }
}

void Timeline_277::Click_Fun() {
    rt::armButton(child("w1"), rt::Event::Click, "w1_clk", [this](const rt::PointerEvent&) { w1_clk(); }, {false, this});
}

void Timeline_277::w1_clk() {
    if (rt::Clip* w1 = child("w1")) {
        w1->gotoAndPlay(2);
        // Disarmed at once, so a second click cannot send the clip back to frame 2.
        rt::disarmButton(w1, rt::Event::Click, "w1_clk");
    }
    setGameFlag("tap_on");
    gotoAndPlay(2);
}

void Timeline_277::Click_Fun1() {
    rt::armButton(child("w2"), rt::Event::Click, "w2_clk", [this](const rt::PointerEvent&) { w2_clk(); }, {false, this});
}

void Timeline_277::w2_clk() {
    if (rt::Clip* w2 = child("w2")) {
        rt::disarmButton(w2, rt::Event::Click, "w2_clk");
        w2->gotoAndPlay(2);
    }
    if (rt::Clip* ww = child("ww")) ww->visible = false;
    setGameFlag("tap_off");
    armTowel();
}

// The wet towel's pick-up (`pt_fun_1`): item 2, flag wet_towel_taken.
void Timeline_277::armTowel() {
    rt::Clip* pt = child("pt");
    if (!pt) return;
    pt->tabEnabled = false;
    if (tpl::FamilyHost* h = host()) h->armPickup(pt, "wet_towel_taken", 2, {});
}

}  // namespace game1
