// The mobile phone of item panel page 6 (instance `ph`): two taps open its back, the game's
// drop table puts the two batteries in (frames 3 and 4), three more taps close it, make it
// ready and press its buttons, and frames 8 to 15 (input off) show the letter clue of lock
// "f25" on frame 16. Every state is a game flag, so the page reopens where it was left: frame
// 1 shows the state of the furthest flag, and the frames with a tap area (w1 on 1, w2 on 2,
// w3 on 5, w4 on 6, w5 on 7) arm it when shown.
#pragma once

#include "template/families/FlagClip.h"

namespace game2 {

class yeruh_200 : public tpl::FlagClip {
public:
    yeruh_200();

    // Arms the tap area w<k> (Click_Fun, Click_Fun2 .. Click_Fun5).
    void Click_Fun(int k);
    // A tap on w<k> (w1_clk .. w5_clk): unhooked, its flag set, the next state shown.
    void w_clk(int k);

    static constexpr int kLastFrame = 16;

protected:
    void unrestored() override { Click_Fun(1); }
    void entered(int frame) override;
};

}  // namespace game2
