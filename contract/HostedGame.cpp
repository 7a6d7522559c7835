/*
 * Enters a game's members in its field table under their own names, and finds both sides of the
 * contract through the player's root clip: a game gets its shell, and a clip gets the game that
 * shell holds.
 */
#include "contract/HostedGame.h"

#include "runtime/player.h"

namespace contract {

HostedGame::HostedGame() {
    auto& f = fields();
    f.add("gid", gid);
    f.add("tInt", tInt);
    f.add("timeCnt", timeCnt);
    f.add("score", score);
    f.add("gametimeStart", gametimeStart);
    f.add("gametimePause", gametimePause);
    f.add("gameStatus", gameStatus);
    f.add("once", once);
    f.add("timedeactive", timedeactive);
    f.add("timeback", timeback);
    f.add("bg_mut", bg_mut);
    f.add("ef_mut", ef_mut);
    f.add("mutStart", mutStart);
    f.add("adStatus", adStatus);
}

GameHost* HostedGame::host() const {
    if (!player()) return nullptr;
    // The cast gives null when the root is no GameHost.
    return dynamic_cast<GameHost*>(player()->root());
}

HostedGame* currentGame(const rt::Clip& clip) {
    if (!clip.player()) return nullptr;
    auto* host = dynamic_cast<GameHost*>(clip.player()->root());
    return host ? host->currentSWF() : nullptr;
}

}  // namespace contract
