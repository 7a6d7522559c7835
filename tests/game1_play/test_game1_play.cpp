// Game 1 played through the pack as a player would: each .script file of this folder is a
// runner script that starts at the shell's select screen, drives the pointer over named clips
// and the virtual clock, and checks what the player and the save file would show.
#include <gtest/gtest.h>

#include <sstream>

#include "app/app_host.h"
#include "app/runner.h"
#include "tests/game1_play/ScriptData.h"

namespace {

struct ScriptRun {
    int code = -1;
    std::string out, err;
};

ScriptRun runFile(const std::string& name) {
    std::ifstream in = game1play::ScriptData::open(name);
    game1play::ScriptData data("game1_play_" + name);
    data.options.traceFile = (data.dir() / "trace.log").string();
    ScriptRun r;
    app::HeadlessApp host(data.options, app::registerModules);
    EXPECT_TRUE(host.start());
    std::ostringstream out, err;
    r.code = app::runScript(in, host, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

void expectPasses(const std::string& name) {
    ScriptRun r = runFile(name);
    EXPECT_EQ(r.code, 0) << name << " failed:\n" << r.err << "\noutput:\n" << r.out;
}

}  // namespace

TEST(Game1Play, NewGameToTheFinalPage) { expectPasses("win.script"); }
TEST(Game1Play, ExitMidRunAndContinue) { expectPasses("exit_continue.script"); }
TEST(Game1Play, LocksPuzzlesAndDrops) { expectPasses("edges.script"); }
TEST(Game1Play, HomeDuringTheDoorWaitThenContinue) { expectPasses("door_home.script"); }
