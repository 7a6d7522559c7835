// A minimal host for the template's test games: the root class; it creates the game, holds
// it as currentSWF and plays the shell's part of go (next_btns), continue (loadbtn, after the
// game's own handler) and play again (again_btn).
#pragma once

#include <memory>
#include <string>

#include "contract/HostedGame.h"
#include "runtime/clip.h"
#include "template/document/DocumentGame.h"

namespace tpltest {

class TestHost : public rt::Clip, public contract::GameHost {
public:
    TestHost();
    void frameScript(int frame) override;
    void ListenerFun() override;
    contract::HostedGame* currentSWF() const override;
    tpl::DocumentGame* doc() const;
    // Drops the game as home does (nothing saved).
    void dropGame();
    int listenerCalls = 0;
    // The game class the host creates ("TestRoom", "TestRoomVariant", "TestRoomExtras",
    // "TestDocument").
    inline static std::string gameClass = "TestRoom";

private:
    std::shared_ptr<rt::Clip> game_;
};

}  // namespace tpltest
