/*
 * Drives the tap clip by frame numbers and game flags: makeSpec() holds the stops, the input
 * switches and the restores, and the handlers move the clip between them. With nothing restored,
 * Click_Fun() arms w1, whose click sets tap_on and plays from frame 2 to the stop on frame 6. On
 * frame 35 entered() picks the towel's state from the flags and arms w2, arms pt or hides both the
 * towel and the water.
 */
#include "game1/Timeline_277.h"

#include "template/RoomGame.h"

namespace game1 {

std::shared_ptr<const tpl::FlagClipSpec> Timeline_277::makeSpec() {
    auto s = std::make_shared<tpl::FlagClipSpec>();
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

Timeline_277::Timeline_277() : FlagClip(makeSpec(), true) {}

void Timeline_277::unrestored() { Click_Fun(); }

void Timeline_277::entered(int frame) {
    if (frame != 35) return;
    rt::Clip* pt = child("pt");
    rt::Clip* ww = child("ww");
    rt::Clip* w2 = child("w2");
    if (pt) pt->tabEnabled = false;
    if (flagOn("wet_towel_taken")) {
        if (pt) pt->visible = false;
        if (ww) ww->visible = false;
        if (w2) w2->gotoAndStop(5);
    } else if (flagOn("tap_off")) {
        // The handle was turned earlier, so ww and w2 go straight to their end state, without the
        // animation w2_clk() plays, and the towel is armed as it is there.
        if (ww) ww->visible = false;
        if (w2) w2->gotoAndStop(5);
        armTowel();
    } else {
        Click_Fun1();
    }
}

void Timeline_277::Click_Fun() {
    rt::Clip* w1 = child("w1");
    if (!w1) return;
    w1->tabEnabled = false;
    w1->buttonMode = true;
    w1->on(rt::Event::Click, "w1_clk", [this](const rt::PointerEvent&) { w1_clk(); });
}

void Timeline_277::w1_clk() {
    if (rt::Clip* w1 = child("w1")) {
        w1->gotoAndPlay(2);
        w1->off(rt::Event::Click, "w1_clk");
        // Undoes the buttonMode set in Click_Fun(), so the turned knob no longer acts as a button.
        w1->buttonMode = false;
    }
    setGameFlag("tap_on");
    gotoAndPlay(2);
}

void Timeline_277::Click_Fun1() {
    rt::Clip* w2 = child("w2");
    if (!w2) return;
    w2->tabEnabled = false;
    w2->buttonMode = true;
    w2->on(rt::Event::Click, "w2_clk", [this](const rt::PointerEvent&) { w2_clk(); });
}

void Timeline_277::w2_clk() {
    if (rt::Clip* w2 = child("w2")) {
        w2->off(rt::Event::Click, "w2_clk");
        w2->buttonMode = false;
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
    if (tpl::RoomGame* g = game()) g->armPickup(pt, "wet_towel_taken", 2);
}

}  // namespace game1
