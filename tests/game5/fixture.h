// Game 5 in the real app: the shell "Ads" hosting NHouseMc5 (with game 1's exit button
// clip), driven by runner scripts on the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "app/app_host.h"
#include "game5/Game5Tables.h"
#include "game5/NHouseMc5.h"
#include "game5/RoomController.h"
#include "tests/common/AppTest.h"
#include "tests/common/Overlap.h"
#include "tests/common/PackScripts.h"

namespace game5test {

class Game5Test : public apptest::AppTest {
protected:
    void start() { startApp("Ads", app::registerModules); }

    void run(const std::string& script) {
        if (!app_) start();
        runScript(script);
    }

    game5::NHouseMc5* game() { return dynamic_cast<game5::NHouseMc5*>(app_->player().anchor("game")); }
    game5::MyVar5& vars() { return game5::MyVar5::of(app_->player()); }
    rt::Store& store() { return app_->stores().open("brisquel"); }

    // Writes the store file as the app finds it at start-up (before `run` starts the app).
    void writeStore(const rt::Record& record) {
        std::ofstream f(dir_ / "brisquel.store");
        f << rt::recordToJson(record);
    }

    // The overlap check on the screen shown now.
    void expectNoOverlaps(const std::string& screen) {
        EXPECT_TRUE(apptest::noOverlappingControls(app_->player(), screen));
    }

    // Start-up to game 5's play page, and a new game through its instructions page.
    const std::string kToPlayPage = apptest::toPlayPage(5);
    static constexpr const char* kNewGame = apptest::kNewGame;
    // Continue from the play page.
    static constexpr const char* kContinue = "tap game/loadbtn\nwait 50\n";
    // A move by the right arrow or the back button: the tap, then the 200 ms wait.
    static std::string right(const std::string& to) { return "tap game/Right_btn\nwait 250\nexpect game label \"" + to + "\"\n"; }
    static std::string back(const std::string& to) { return "tap game/next_bg\nwait 250\nexpect game label \"" + to + "\"\n"; }
    // Opens spot k of the room shown and closes it again (main waits 200 ms, the others 20).
    static std::string open(int k, int waitMs = 230) {
        return "tap game/dor/d" + std::to_string(k) + "\nwait " + std::to_string(waitMs) + "\n";
    }
    static std::string close(const std::string& wrapper, int waitMs = 230) {
        return "tap game/" + wrapper + "/Down_btn\nwait " + std::to_string(waitMs) + "\n";
    }
    // Takes a pick-up and waits for its flight into the bar.
    static std::string take(const std::string& path) { return "tap game/" + path + "\nwait 1200\n"; }
};

// Lists for records: whole numbers, and a spot list ("" then the spots).
inline rt::Value ints(std::initializer_list<int> l) {
    rt::List out;
    for (int n : l) out.emplace_back(n);
    return rt::Value(std::move(out));
}
inline rt::Value spots(std::initializer_list<int> l) {
    rt::List out{rt::Value("")};
    for (int n : l) out.emplace_back(n);
    return rt::Value(std::move(out));
}

// A record of a game in progress in room `lastFrame` (a view's frame) holding `more`; every
// key it lacks takes its default on reading.
// A record on `lastFrame` with `more`; each held item whose taking `more` does not show gets
// its first taken flag, as every record the game writes holds it.
inline rt::Record recordAt(int lastFrame, rt::Record more = {}) {
    rt::Record r = {{"clueArr", rt::Value(rt::List{rt::Value("")})}, {"lastFrame", lastFrame}};
    for (auto& kv : more) r.push_back(std::move(kv));
    auto has = [&](const std::string& key) {
        return std::any_of(r.begin(), r.end(), [&](const auto& kv) { return kv.first == key; });
    };
    std::vector<std::string> taken;
    for (const auto& kv : r) {
        if (kv.first != "array" || !kv.second.isList()) continue;
        for (const auto& e : kv.second.asList()) {
            const auto& rows = game5::itemFlags();
            const bool shown = std::any_of(rows.begin(), rows.end(), [&](const tpl::ItemFlag& t) {
                return t.item == e.asInt(0) && has(t.flag);
            });
            auto first = std::find_if(rows.begin(), rows.end(), [&](const tpl::ItemFlag& t) { return t.item == e.asInt(0); });
            if (!shown && first != rows.end()) taken.push_back(first->flag);
        }
    }
    for (const auto& f : taken) r.emplace_back(f, true);
    return r;
}

}  // namespace game5test
