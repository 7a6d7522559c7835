// The host contract between the pack shell and a hosted game, the game's side: the fields of
// the game that the shell reads and writes and the methods it calls. Every game document
// class derives from HostedGame; the shell's root clip implements GameHost. The shell and
// every game link this library; neither needs the other's insides.
#pragma once

#include <string>

#include "contract/GameHost.h"
#include "runtime/clip.h"

namespace contract {

// The game's side. The fields are public and in the game's field table under these names.
class HostedGame : public rt::Clip {
public:
    HostedGame();

    // Frames the shell and the game agree on: the play page of the game's timeline, and the
    // continue button `loadbtn`, which takes a click on its live frame only.
    static constexpr int kPlayPageFrame = 2;
    static constexpr int kLoadLiveFrame = 1, kLoadInertFrame = 2;

    rt::TimerId gid = 0;   // game timer interval id (the shell starts and stops it)
    rt::TimerId tInt = 0;  // advert timer interval id
    int timeCnt = 0;       // seconds left before the next ad break
    int score = 0;
    bool gametimeStart = false;  // timed play is on
    bool gametimePause = false;  // the sound panel is open
    bool gameStatus = false;     // the game is finished
    bool once = false;           // the first view of the current run has been shown
    bool timedeactive = false;   // timed play was stopped by the app going to the background
    bool timeback = false;       // companion of timedeactive
    bool bg_mut = false;         // background music muted
    bool ef_mut = false;         // sound effects muted
    bool mutStart = false;       // the sound panel's opening slide is under way
    bool adStatus = false;       // kept by the shell: the running ad break is frozen

    // Writes the save record and flushes, only while `once` is set.
    virtual void saveFun() = 0;
    // Reads the save record into the game's fields and globals (plain values only).
    virtual void loadFun() = 0;
    // Goes to the frame stored under the record's lastFrame.
    virtual void GoFun() = 0;
    // Restarts the background loop from its start, looping; nothing before a loop exists.
    virtual void BgonFun() = 0;
    // Stop of the timeline is Clip::stop().

    // The shell hosting this game (the root clip), or null when hosted by something else.
    GameHost* host() const;
};

// The game a clip belongs to, found as the root's currentSWF; null when none is held.
HostedGame* currentGame(const rt::Clip& clip);

}  // namespace contract
