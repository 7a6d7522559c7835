// Game 2 in the real app: the shell "Ads" hosting NHouseMc2 (and game 1, whose next button
// leads to it), driven by runner scripts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game1/register.h"
#include "game2/Game2Tables.h"
#include "game2/NHouseMc2.h"
#include "game2/register.h"
#include "shell/Ads.h"
#include "shell/register.h"
#include "tests/common/AppTest.h"
#include "tests/common/Overlap.h"
#include "tests/common/PackScripts.h"

namespace game2test {

class Game2Test : public apptest::AppTest {
protected:
    static void registerAll(rt::Registry& r) {
        game1::registerClasses(r);
        game2::registerClasses(r);
        shell::registerClasses(r);
    }
    void start() { startApp("Ads", registerAll); }
    // The app on another processor (an ARM device saves on deactivation) or frame rate (moves
    // of the pointer take four frames: at 240 a second they fit inside the 100 ms drop guard).
    void startWith(const std::string& arch, int fps) { startApp("Ads", registerAll, arch, fps); }

    void run(const std::string& script) {
        if (!app_) start();
        runScript(script);
    }

    game2::NHouseMc2* game() { return dynamic_cast<game2::NHouseMc2*>(app_->player().anchor("game")); }
    shell::Ads* shell() { return dynamic_cast<shell::Ads*>(app_->player().root()); }
    rt::Store& store() { return app_->stores().open("quennard"); }

    static constexpr const char* kToSelect = apptest::kToSelect;
    static inline const std::string kLaunch = apptest::launchGame(2);
    static constexpr const char* kNewGame = apptest::kNewGame;
    // A move: the tap, then the 200 ms wait with input locked.
    static std::string go(const std::string& what) { return "tap game/" + what + "\nwait 220\n"; }
    static std::string at(const std::string& label) { return "expect game label \"" + label + "\"\n"; }

    void newGame() { run(std::string(kToSelect) + kLaunch + kNewGame); }
    // Takes the items in turn (the last given ends up first on the bar), each with the flag
    // that records its taking (the first of its flags not yet set), as its pick-up would.
    void give(const std::vector<int>& items) {
        for (int n : items) {
            for (const auto& tie : game2::config().itemFlags) {
                if (tie.item != n || game()->flag(tie.flag)) continue;
                game()->setFlag(tie.flag, true);
                break;
            }
            game()->subtakeInv(n);
            run("wait 1200\n");
        }
    }
    // A new game standing on `label`, holding `items`, with `flags` set.
    void standOn(const std::string& label, const std::vector<int>& items = {}, const std::vector<std::string>& flags = {}) {
        newGame();
        for (const auto& f : flags) game()->setFlag(f, true);
        game()->gotoAndStop(label);
        give(items);
    }
    // Home confirmed: the run is saved and the game dropped; then the play page again.
    void homeAndBack() {
        run("tap game/hm_btn\ntap shell/HomeMc/hmeyes_Btn\nwait 200\n");
        run(kLaunch);
    }
    ::testing::AssertionResult noOverlaps(const std::string& screen) {
        return apptest::noOverlappingControls(app_->player(), screen);
    }
};

}  // namespace game2test
