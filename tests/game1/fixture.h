// Game 1 in the real app: the shell "Ads" hosting NHouseMc1, driven by runner scripts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "tests/common/AppTest.h"
#include "tests/common/PackScripts.h"
#include "game1/NHouseMc1.h"
#include "game1/register.h"
#include "shell/register.h"

namespace game1test {

class Game1Test : public apptest::AppTest {
protected:
    void start() {
        startApp("Ads", [](rt::Registry& r) {
            game1::registerClasses(r);
            shell::registerClasses(r);
        });
    }

    void run(const std::string& script) {
        if (!app_) start();
        runScript(script);
    }

    game1::NHouseMc1* game() {
        auto* c = app_->player().anchor("game");
        return dynamic_cast<game1::NHouseMc1*>(c);
    }
    rt::Store& store() { return app_->stores().open("varnholt"); }

    // Start-up to game 1's play page, and a new game to its first view.
    inline static const std::string kToPlayPage = apptest::toPlayPage(1);
    static constexpr const char* kNewGame = apptest::kNewGame;
    // A move: the tap, then the 10 ms wait with input locked.
    static std::string go(const std::string& what) { return "tap game/" + what + "\nwait 20\n"; }

};

}  // namespace game1test
