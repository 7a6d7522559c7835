// The plain close-up content (MClip1 of a hotspot's close-up): its first frame makes its
// child Down_btn a button whose press closes the open close-up (the game's Down_btnFun).
// Contents with behaviour of their own hook their Down_btn the same way (hookDown).
#pragma once

#include "runtime/clip.h"

namespace game4 {

class quor444_52 : public rt::Clip {
public:
    void frameScript(int frame) override;
    // Hooks the press of `holder`'s child Down_btn to the game's Down_btnFun.
    static void hookDown(rt::Clip& holder);
};

}  // namespace game4
