// A small room game on the template, and a minimal host for it, so the template's
// machinery can be driven by the runner without any real game or the shell.
//
// TestRoom: play page, instructions, room views "main" and "f1", close-ups "f2" (box, bell
// holder, six pick-ups) and "f3" (slot), escape "f4" with its door `drs`, final page. Six
// items: 3 is counted (like game 1's bells), 5 and 6 open panel pages 2 and 3. Its drop
// table has a use-up row, a row whose target is missing before one that matches, two
// counted rows and a row that needs an earlier flag and a finished-set follow-up.
//
// TestHost: the root class; it creates the game, holds it as currentSWF and plays the
// shell's part of go (next_btns), continue (loadbtn) and play again (again_btn).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/registry.h"
#include "template/GameGlobals.h"
#include "template/RoomGame.h"
#include "contract/HostedGame.h"

namespace tpltest {

class TestGlobals : public tpl::GameGlobals {
public:
    TestGlobals() : GameGlobals("testroom") {}
};

class TestRoom : public tpl::RoomGame {
public:
    explicit TestRoom(const tpl::RoomConfig& config);
    TestRoom();
    tpl::GameGlobals& globals() const override;
    std::map<std::string, bool> flags;
    int panelOpenings = 0;

protected:
    void closeupExtras(const std::string& label) override;
    void panelOpening(int page) override;
};

class TestHost : public rt::Clip, public contract::GameHost {
public:
    TestHost();
    void frameScript(int frame) override;
    void ListenerFun() override;
    contract::HostedGame* currentSWF() const override;
    TestRoom* room() const;
    int listenerCalls = 0;
    // The game class the host creates ("TestRoom", or "TestRoomVariant" with the parameters
    // in which games 2 and 3 differ from game 1).
    inline static std::string gameClass = "TestRoom";

private:
    std::weak_ptr<rt::Clip> game_;
};

const tpl::RoomConfig& testConfig();
// The test room with the other values of every parameter: moves at once with a sound, the
// set-up first on every view, no score reset, "object" takes at scale 1 without the icon's
// y preset (item 5 at once, item 6 by the short flight), layout without opacity, a 0.3 s
// fly-back, release and watch on the game clip, the guard's end unhooking the release, a
// clean-up that ends the game and a reset that clears the sound switches.
const tpl::RoomConfig& variantConfig();
void registerAll(rt::Registry& registry);

}  // namespace tpltest
