// The Down wrapper of a room view: it holds the room's controller `dor` and the room's Down
// button, shown only while a close-up is open, whose click closes it after the room's delay
// with input off. One wrapper class may serve several rooms: its timeline then has a frame
// labelled after each room's view, holding that room's controller, and the wrapper shows the
// frame of the view it stands in.
#pragma once

#include "runtime/clip.h"

namespace game5 {

class RoomController;

class DownWrapper : public rt::Clip {
public:
    void frameScript(int frame) override;
    // The click on Down_btn.
    void dfun();
    RoomController* dor() const;

private:
    void setUp();
};

}  // namespace game5
