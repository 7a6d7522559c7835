// What the exit button needs of the game that hosts it: `nExitFun`, which saves the run and
// returns to the play page. Room games answer through RoomGame::nExitFun; other document
// classes that place the exit button implement this interface.
#pragma once

namespace tpl {

class ExitHost {
public:
    virtual ~ExitHost() = default;
    virtual void nExitFun() = 0;
};

}  // namespace tpl
