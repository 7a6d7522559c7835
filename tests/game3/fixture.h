// Game 3 in the real app: the shell "Ads" hosting NHouseMc3, driven by runner scripts, at a
// frame rate and on a processor of the test's choice, with records written as the game (or
// an older copy of it) would have saved them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game3/NHouseMc3.h"
#include "game3/register.h"
#include "shell/Ads.h"
#include "shell/register.h"
#include "tests/common/AppTest.h"
#include "tests/common/PackScripts.h"

namespace game3test {

class Game3Test : public apptest::AppTest {
protected:
    // Starts the app (again, on the same data directory: a relaunch) at `fps`, on `arch`.
    void start(int fps = 24, const std::string& arch = "") {
        app_.reset();
        startApp("Ads", registerAll, arch, fps);
    }
    static void registerAll(rt::Registry& r) {
        game3::registerClasses(r);
        shell::registerClasses(r);
    }

    void run(const std::string& script) {
        if (!app_) start();
        runScript(script);
    }

    game3::NHouseMc3* game() { return dynamic_cast<game3::NHouseMc3*>(app_->player().anchor("game")); }
    shell::Ads* ads() { return dynamic_cast<shell::Ads*>(app_->player().root()); }
    rt::Store& store() { return app_->stores().open("morvadine"); }

    // A record as a run saved it: the game's record of a fresh run, with `values` put over it.
    // Written by a game on its first view, so every key is there; then the app is started
    // again, as after the app was closed.
    void saveRecord(const std::map<std::string, rt::Value>& values, int fps = 24) {
        start(fps);
        run(std::string(kToPlayPage) + kNewGame);
        game()->saveFun();
        for (const auto& [k, v] : values) store().set(k, v);
        store().flush();
        start(fps);
    }

    // Start-up to game 3's play page, and a new game to its first view.
    inline static const std::string kToPlayPage = apptest::toPlayPage(3);
    static constexpr const char* kNewGame = apptest::kNewGame;
    // Continue from the play page.
    static constexpr const char* kContinue =
        "expect game/loadbtn frame 1\n"
        "tap game/loadbtn\n";
};

}  // namespace game3test
