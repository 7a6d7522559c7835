#include "game5/DownWrapper.h"

#include "game5/NHouseMc5.h"
#include "game5/RoomController.h"
#include "runtime/button.h"

namespace game5 {

RoomController* DownWrapper::dor() const { return dynamic_cast<RoomController*>(child("dor")); }

void DownWrapper::frameScript(int frame) {
    stop();
    if (frame == 1) {
        // The frame of the room this wrapper stands in, when it serves several.
        if (NHouseMc5* g = NHouseMc5::of(*this)) {
            const int own = frameOf(g->currentLabel());
            if (own > 1) {
                gotoAndStop(own);
                return;
            }
        }
    }
    setUp();
}

void DownWrapper::setUp() {
    rt::Clip* down = child("Down_btn");
    if (!down) return;
    down->visible = false;
    rt::armButton(down, rt::Event::Click, "dfun", [this](const rt::PointerEvent&) { dfun(); }, {false, this});
}

void DownWrapper::dfun() {
    NHouseMc5* g = NHouseMc5::of(*this);
    RoomController* c = dor();
    if (!g || !c) return;
    g->DisabledFunc();
    // Bound to the wrapper: a room left or a game dropped meanwhile closes nothing.
    setTimeout(c->delayMs(), [this] {
        NHouseMc5* game = NHouseMc5::of(*this);
        RoomController* room = dor();
        if (!game || !room || !onStage()) return;
        game->EnabledFunc();
        if (rt::Clip* down = child("Down_btn")) down->visible = false;
        room->endFun();
    });
}

}  // namespace game5
