// The exit door's close-up content: frame 1 ("a1") the locked look, where the lock frame is
// dragged open: each pointer move over it steps it one frame, forward when the pointer moves
// down, back otherwise; with the lock frame at "a3" and its part `hit` over the target `dd`
// of `hit1`, the lock is open (lockFrameDone). A release anywhere before that sends it back
// to "a1". Frame 2 ("a2") the opened lock with the key slot `box1`. Its Down_btn closes the
// close-up on both frames.
#pragma once

#include "runtime/clip.h"

namespace game4 {

class quor810_370 : public rt::Clip {
public:
    quor810_370();
    void frameScript(int frame) override;
    void lockFrameFun();
    void Down_Fun();
    void moveFun();
    void upFun();

    bool Played = false;  // a drag is in progress

private:
    void ballToPointer();
    void unhookDrag();
};

}  // namespace game4
