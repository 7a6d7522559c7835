#include "game1/plimgbfm_44.h"

#include "runtime/player.h"
#include "template/RoomGame.h"

namespace game1 {

void plimgbfm_44::frameScript(int frame) {
    if (frame == 1) {
        stop();
        return;
    }
    if (frame != kLastFrame) return;
    stop();
    tpl::RoomGame* g = tpl::RoomGame::of(*this);
    if (!g) return;
    g->EnabledFunc();
    g->allremovedfuns();
    if (g->player()) g->player()->clock().clear(g->tInt);
    // Bound to the game, so a game dropped by home meanwhile never jumps; and only from the
    // escape frame, so a game sent elsewhere in the meantime stays where it is.
    g->setTimeout(kFinalDelayMs, [g] {
        if (g->currentLabel() == "f32") g->gotoAndStop(std::string_view("finalpages"));
    });
}

}  // namespace game1
