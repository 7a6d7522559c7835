// Game 4 in the real app: the shell "Ads" hosting NHouseMc4, driven by runner scripts. A
// saved game is a store file written before the app starts (the record a run left), so a
// test can start in any view with any progress, as a player continuing that run would.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/app_host.h"
#include "game4/NHouseMc4.h"
#include "runtime/player.h"
#include "tests/common/AppTest.h"
#include "tests/common/PackScripts.h"
#include "tests/common/Overlap.h"

namespace game4test {

class Game4Test : public apptest::AppTest {
protected:
    // The pack as it ships: every module registered, the shell as the root.
    void run(const std::string& script) {
        if (!app_) startApp("Ads", app::registerModules);
        runScript(script);
    }
    // A record left in view `frame` holding `held` (each item with the first marker that
    // records its taking set, as play leaves it), with further keys.
    static rt::Record savedWith(int frame, rt::List held = {}, rt::Record more = {}) {
        rt::Record r = {{"clueArr", rt::List{rt::Value("")}}, {"lastFrame", frame}};
        for (const auto& item : held)
            for (const auto& t : game4::config().itemFlags)
                if (t.item == item.asInt()) {
                    r.emplace_back(t.flag, 1);
                    break;
                }
        r.emplace_back("array", std::move(held));
        for (auto& kv : more) r.push_back(std::move(kv));
        return r;
    }
    // Writes the saved record of store "tollimer" as the app finds it at start-up; a record
    // names its frame, held items and progress, the other keys take their defaults.
    void saved(const rt::Record& record) {
        std::ofstream f(dir_ / "tollimer.store");
        f << rt::recordToJson(record);
    }
    // Continues the run `record` was left by, from the select screen, then runs `script`.
    void continueFrom(const rt::Record& record, const std::string& script = "") {
        saved(record);
        run(kToPlayPage + kContinue + script);
    }
    game4::NHouseMc4* game() { return dynamic_cast<game4::NHouseMc4*>(app_->player().anchor("game")); }
    game4::MyVar4& vars() { return game4::MyVar4::of(app_->player()); }
    rt::Store& store() { return app_->stores().open("tollimer"); }
    rt::Clip* at(const std::string& path) { return game() ? game()->path(path) : nullptr; }
    ::testing::AssertionResult noOverlaps(const std::string& screen) {
        return apptest::noOverlappingControls(app_->player(), screen);
    }

    // Start-up to game 4's play page, and a new game to its first view.
    inline static const std::string kToPlayPage = apptest::toPlayPage(4);
    static constexpr const char* kNewGame = apptest::kNewGame;
    static constexpr const char* kContinue =
        "expect game/loadbtn frame 1\n"
        "tap game/loadbtn\n";
    // An arrow and the 100 ms move behind it.
    static std::string go(const std::string& arrow, const std::string& label) {
        return "tap game/" + arrow + "\nwait 100\nexpect game label \"" + label + "\"\n";
    }
};

}  // namespace game4test
