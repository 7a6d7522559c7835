// Game 1 played through the pack as a player would: each .script file of this folder is a
// runner script that starts at the shell's select screen, drives the pointer over named clips
// and the virtual clock, and checks what the player and the save file would show. The same
// scripts, played line by line, check every record the game would save along the way.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/app_host.h"
#include "app/runner.h"
#include "game1/NHouseMc1.h"
#include "runtime/sim_services.h"
#include "tests/game1_play/ScriptData.h"

namespace {

struct ScriptRun {
    int code = -1;
    std::string out, err;
};

// Called after each line when a script is run line by line: the app, the line's number and text.
using AfterLine = std::function<void(app::HeadlessApp&, int, const std::string&)>;

ScriptRun runFile(const std::string& name, const AfterLine& afterLine = {}) {
    std::ifstream in = game1play::ScriptData::open(name);
    game1play::ScriptData data("game1_play_" + name);
    data.options.traceFile = (data.dir() / "trace.log").string();
    ScriptRun r;
    app::HeadlessApp host(data.options, app::registerModules);
    EXPECT_TRUE(host.start());
    std::ostringstream out, err;
    if (!afterLine) {
        r.code = app::runScript(in, host, out, err);
    } else {
        std::string line;
        r.code = 0;
        for (int number = 1; r.code == 0 && std::getline(in, line); ++number) {
            r.code = app::runScript(line + "\n", host, out, err);
            if (r.code == 0) afterLine(host, number, line);
        }
    }
    r.out = out.str();
    r.err = err.str();
    return r;
}

void expectPasses(const std::string& name) {
    ScriptRun r = runFile(name);
    EXPECT_EQ(r.code, 0) << name << " failed:\n" << r.err << "\noutput:\n" << r.out;
}

// The scripts played line by line: after every line of a run, the record the game would save
// at that moment must be one it trusts. An item tied to the wrong flag, or a range that play
// goes past, fails at the line where play first departs from game 1's record tables.
void everySaveAlongIsTrusted(const std::string& name) {
    // The record is written into a store of its own, so the game's store is untouched.
    rt::Trace scratchTrace;
    rt::FileStoreService scratch("", scratchTrace);
    rt::Store& record = scratch.open("scratch");
    int checked = 0;
    ScriptRun r = runFile(name, [&](app::HeadlessApp& host, int number, const std::string& line) {
        auto* game = dynamic_cast<game1::NHouseMc1*>(host.player().anchor("game"));
        if (!game || !game->once) return;
        record.clear();
        game->record().write(*game, record);
        auto why = game->record().check(*game, record);
        EXPECT_FALSE(why.has_value()) << name << " line " << number << " (" << line << "): " << why.value_or("");
        ++checked;
    });
    EXPECT_EQ(r.code, 0) << name << " failed:\n" << r.err;
    EXPECT_GT(checked, 100) << name;
}

}  // namespace

TEST(Game1Play, NewGameToTheFinalPage) { expectPasses("win.script"); }
TEST(Game1Play, ExitMidRunAndContinue) { expectPasses("exit_continue.script"); }
TEST(Game1Play, LocksPuzzlesAndDrops) { expectPasses("edges.script"); }
TEST(Game1Play, HomeDuringTheDoorWaitThenContinue) { expectPasses("door_home.script"); }
TEST(Game1Play, EverySaveOfAWholeRunIsTrusted) { everySaveAlongIsTrusted("win.script"); }
TEST(Game1Play, EverySaveAroundExitAndContinueIsTrusted) { everySaveAlongIsTrusted("exit_continue.script"); }
TEST(Game1Play, EverySaveThroughLocksPuzzlesAndDropsIsTrusted) { everySaveAlongIsTrusted("edges.script"); }
