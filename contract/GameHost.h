// The shell's side of the host contract, as games see it: the one shell operation that games
// call (ListenerFun) and the game the shell holds now. The shell's root clip implements it.
#pragma once

namespace contract {

class HostedGame;

class GameHost {
public:
    virtual ~GameHost() = default;
    // Wires the standard buttons of the held game's current frame; wiring a wired button
    // changes nothing. Does nothing when no game is held.
    virtual void ListenerFun() = 0;
    // The game held now (`currentSWF`), or null.
    virtual HostedGame* currentSWF() const = 0;
};

}  // namespace contract
