// A small game that fulfils the host contract, for driving the shell in tests: a play page
// with play and continue, an instructions page with go, two room views, an escape, a
// "finish early" key (as games 4 and 5 mark the game finished before their final page) and
// a final page with play again and next game. It keeps a save record in its own store.
#pragma once

#include <string>

#include "runtime/registry.h"
#include "runtime/services.h"
#include "contract/HostedGame.h"

namespace shelltest {

class TestGame : public contract::HostedGame {
public:
    TestGame();
    void frameScript(int frame) override;
    void saveFun() override;
    void loadFun() override;
    void GoFun() override;
    void BgonFun() override;

    std::string storeName() const { return "shelltest_" + className(); }
    int saves = 0;  // records written

private:
    rt::Store* store();
    void playPage();
    void firstView();
    void finalPage();
    rt::ChannelId loop_ = 0;
    bool loopCreated_ = false;
};

// Registers the test game under the class names of games first..last ("NHouseMc1" ...), the
// shell's classes and the sounds the test game plays.
void registerAll(rt::Registry& registry, int first = 1, int last = 5);

}  // namespace shelltest
