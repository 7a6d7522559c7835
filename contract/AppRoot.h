// The pack root's side towards the program that runs it: what a desktop window asks of it
// where a phone has a key of its own. The shell's root clip implements it.
#pragma once

namespace contract {

class AppRoot {
public:
    virtual ~AppRoot() = default;
    // Asks the player whether to leave the app: the root's exit dialog, over whatever shows.
    // False when the root has no such question to ask now.
    virtual bool askToExit() = 0;
};

}  // namespace contract
