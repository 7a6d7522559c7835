// Game 4 in the real app: the shell "Ads" hosting NHouseMc4, driven by runner scripts. A
// saved game is a store file written before the app starts (the record a run left), so a
// test can start in any view with any progress, as a player continuing that run would.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game4/NHouseMc4.h"
#include "game4/register.h"
#include "runtime/player.h"
#include "shell/register.h"
#include "tests/common/AppTest.h"
#include "tests/common/Overlap.h"

namespace game4test {

class Game4Test : public apptest::AppTest {
protected:
    void start() {
        startApp("Ads", [](rt::Registry& r) {
            game4::registerClasses(r);
            shell::registerClasses(r);
        });
    }
    void run(const std::string& script) {
        if (!app_) start();
        runScript(script);
    }
    // Writes the saved record of store "tollimer" as the app finds it at start-up; a record
    // names its frame, held items and progress, the other keys take their defaults.
    void saved(const rt::Record& record) {
        std::ofstream f(dir_ / "tollimer.store");
        f << rt::recordToJson(record);
    }
    game4::NHouseMc4* game() { return dynamic_cast<game4::NHouseMc4*>(app_->player().anchor("game")); }
    game4::MyVar4& vars() { return game4::MyVar4::of(app_->player()); }
    rt::Store& store() { return app_->stores().open("tollimer"); }
    rt::Clip* at(const std::string& path) { return game() ? game()->path(path) : nullptr; }
    ::testing::AssertionResult noOverlaps(const std::string& screen) {
        return apptest::noOverlappingControls(app_->player(), screen);
    }

    // Start-up to game 4's play page: title, instructions, host screen, select, loading.
    static constexpr const char* kToPlayPage =
        "waitfor shell frame 2 30000\n"
        "tap shell/play_btn\n"
        "tap shell/next_btns\n"
        "waitfor shell label \"main\" 5000\n"
        "tap shell/lmc/m4\n"
        "waitfor game label \"playpage\" 30000\n"
        "wait 200\n";
    // New game, its instructions page and the shell's go button.
    static constexpr const char* kNewGame =
        "tap game/play_btn\n"
        "expect game label \"instrcutionpage\"\n"
        "tap game/next_btns\n"
        "expect game label \"main\"\n";
    static constexpr const char* kContinue =
        "expect game/loadbtn frame 1\n"
        "tap game/loadbtn\n";
    // An arrow and the 100 ms move behind it.
    static std::string go(const std::string& arrow, const std::string& label) {
        return "tap game/" + arrow + "\nwait 100\nexpect game label \"" + label + "\"\n";
    }
};

}  // namespace game4test
