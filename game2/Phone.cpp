/*
 * Steps a phone clip through its frames by taps and battery drops, each recorded as a flag.
 * Entering a frame arms the area kTaps ties to it; the tap sets its flag and moves on. Frames 3
 * and 4 have no tap: the battery rows of the drop table lead on to 4 and 5.
 */
#include "game2/Phone.h"

#include <memory>
#include <string>

#include "runtime/button.h"

namespace game2 {

namespace {

// The phone's taps: the frame that arms each tap area, the flag its tap sets and the frame
// it shows next (the buttons' tap plays the clue animation from there).
struct PhoneTap {
    int frame;
    const char* flag;
    int next;
    bool plays;
};
constexpr PhoneTap kTaps[] = {
    {1, "mobile_click", 2, false},       {2, "mobile_back_click", 3, false}, {5, "mobile_again_back", 6, false},
    {6, "mobile_again_click", 7, false}, {7, "btns_click", 8, true},
};
constexpr int kKeys = static_cast<int>(std::size(kTaps));  // w1 to w5

std::shared_ptr<const tpl::FlagClipDesc> phoneDesc() {
    auto s = std::make_shared<tpl::FlagClipDesc>();
    // From the furthest progress back to the first tap, as a later flag joins the earlier ones
    // already set.
    s->restores = {{{"btns_click"}, tpl::atFrame(yeruh_200::kLastFrame)},
                   {{"mobile_again_click"}, tpl::atFrame(7)},
                   {{"mobile_again_back"}, tpl::atFrame(6)},
                   {{"battery_hitted2"}, tpl::atFrame(5)},
                   {{"battery_hitted1"}, tpl::atFrame(4)},
                   {{"mobile_back_click"}, tpl::atFrame(3)},
                   {{"mobile_click"}, tpl::atFrame(2)}};
    for (int f : {2, 3, 4, 5, 6, 7, yeruh_200::kLastFrame}) s->frames[f].stop = true;
    // Frame 8 has no stop, so the clue animation runs on, with input off until frame 15.
    s->frames[8].inputOff = true;
    s->frames[8].setFlags = {"alpha_welcome_seen"};
    s->frames[15].inputOn = true;
    return s;
}

}  // namespace

yeruh_200::yeruh_200() : FlagClip(phoneDesc(), true) {}

void yeruh_200::entered(int frame) {
    // Frame 1 is passed over, so w1 is armed only by a direct Click_Fun(1).
    for (int k = 1; k <= kKeys; ++k)
        if (kTaps[k - 1].frame == frame && frame != 1) Click_Fun(k);
}

void yeruh_200::Click_Fun(int k) {
    if (k < 1 || k > kKeys) return;
    const std::string area = "w" + std::to_string(k);
    rt::armButton(child(area), rt::Event::Click, area + "_clk", [this, k](const rt::PointerEvent&) { w_clk(k); },
                  {false, this});
}

void yeruh_200::w_clk(int k) {
    if (k < 1 || k > kKeys) return;
    const PhoneTap& tap = kTaps[k - 1];
    const std::string area = "w" + std::to_string(k);
    // Uses the name Click_Fun armed with. Tapping w3 on frame 5 leads to frame 6, where w4 is
    // armed.
    rt::disarmButton(child(area), rt::Event::Click, area + "_clk");
    setGameFlag(tap.flag);
    if (tap.plays) gotoAndPlay(tap.next);
    else gotoAndStop(tap.next);
}

}  // namespace game2
