// A small room game on the template, so the template's machinery can be driven by the runner
// without any real game or the shell (the host is TestHost).
//
// TestRoom: play page, instructions, room views "main" (with the targets `plate` and `shelf`)
// and "f1", close-ups "f2" (box, bell holder, six pick-ups) and "f3" (slot, chest), escape
// "f4" with its door `drs`, final page. Six items: 3 is counted, 5 and 6 open panel pages 2
// and 3. Its drop table has a use-up row, a row whose target is missing before one that
// matches, two counted rows and a row that needs an earlier flag and a finished-set
// follow-up. The chest on "f3" offers item 5 and, when it is taken, takes item 1 off the bar
// and shows frame 3 of `slot2`. The door ends the run from its last frame (300 ms to the
// final page).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/registry.h"
#include "template/document/GameGlobals.h"
#include "template/room/RoomGame.h"
#include "tests/template/TestHost.h"

namespace tpltest {

class TestGlobals : public tpl::GameGlobals {
public:
    TestGlobals() : GameGlobals("testroom") { fields_.add("handed", handed); }
    void reset_fun() override {
        GameGlobals::reset_fun();
        handed = false;
    }
    bool handed = false;  // the hand-out's latch, kept in the globals
};

class TestRoom : public tpl::RoomGame {
public:
    explicit TestRoom(const tpl::RoomConfig& config);
    TestRoom();
    tpl::GameGlobals& globals() const override;
    std::map<std::string, bool> flags;
    int panelOpenings = 0;
    int panelClosings = 0;
    int customEndings = 0;
    int afterHandOut = 0;
    int firstViews = 0;            // calls of the first view's extras
    std::vector<int> heldAtFirstView;  // `array` as the extras saw it

protected:
    void firstViewExtras() override;
    void closeupExtras(const std::string& label) override;
    void panelOpening(int page) override;
    void panelClosing(int page) override;
};

const tpl::RoomConfig& testConfig();
// The test room with the other values of every parameter: moves at once with a sound, the
// set-up first on every view, no score reset, "object" takes at scale 1 without the icon's
// y preset (item 5 at once, item 6 by the short flight), layout without opacity, a 0.3 s
// fly-back, release and watch on the game clip, the guard's end unhooking the release, a
// clean-up that ends the game and a reset that clears the sound switches.
const tpl::RoomConfig& variantConfig();
// The test room with the rows game 1 has no use for: item 4 is a tool used on `plate` and
// then on `shelf` in "main" (600 ms each, it leaves the bar after both), item 2 dropped on
// `plate` ends by the game's own action, and closing page 2 once the box holds item 1 hands
// out item 6 (latch `handed` in the globals, saved).
const tpl::RoomConfig& extrasConfig();
void registerAll(rt::Registry& registry);

}  // namespace tpltest
