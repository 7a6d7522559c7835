// The tap of close-up "f4": turned on by its knob `w1` (the water starts, input off meanwhile),
// it soaks the towel dropped on it while it shows "s1" (the drop handler plays it from "s2"),
// and once its handle `w2` is turned off the wet towel `pt` can be taken. Frame 1 restores
// "s3" (towel soaked) or "s1" (water running) from the game's flags.
#pragma once

#include <memory>

#include "template/families/FlagClip.h"

namespace game1 {

class Timeline_277 : public tpl::FlagClip {
public:
    Timeline_277();

    void Click_Fun();
    void w1_clk();
    void Click_Fun1();
    void w2_clk();

    // The clip's frames and restores (shared with its state twin's restores).
    static std::shared_ptr<const tpl::FlagClipDesc> makeDesc();

protected:
    void unrestored() override;
    void entered(int frame) override;

private:
    void armTowel();
};

}  // namespace game1
