// The flowers-count puzzle of close-up "f24": two targets `d1` and `d2` count their taps; with
// exactly 5 on `d1`, 6 on `d2` and the flowers clue seen, the puzzle is solved and, 200 ms
// later, plays its solving frames (input off, the designs clue shown, input on). The counts
// are shown nowhere, never go down and start at 0 on every visit.
#pragma once

#include <memory>
#include <string>

#include "template/families/FlagClip.h"

namespace game1 {

class plimythnkjm_294 : public tpl::FlagClip {
public:
    plimythnkjm_294();

    void btn_clk();
    void on_clks(rt::Clip& target);
    void checks();

    int count(const std::string& target) const;
    std::weak_ptr<rt::Clip> dclip;  // the target tapped last

    static constexpr int kNeedD1 = 5;
    static constexpr int kNeedD2 = 6;
    static constexpr int kWaitMs = 200;

protected:
    void unrestored() override;

private:
    int d1count_ = 0, d2count_ = 0;
};

}  // namespace game1
