// No traps on any screen a player of game 1 reaches: the play scripts of this folder are run
// a screen at a time, and every time the game settles on a new frame or opens its item panel
// the overlap check runs on what is shown (no two controls that take input overlap unless
// one holds the other).
#include <gtest/gtest.h>

#include <sstream>

#include "app/app_host.h"
#include "app/runner.h"
#include "tests/common/Overlap.h"
#include "tests/game1_play/ScriptData.h"

namespace {

// A line after which the game shows a new screen, settled: a move checked by its label, or
// the item panel opened or closed.
bool newScreen(const std::string& line) {
    return line.rfind("expect game label ", 0) == 0 || line.rfind("waitfor game label ", 0) == 0 ||
           line.rfind("expect game/panel frame ", 0) == 0;
}

// Runs the script a screen at a time; returns how many screens were checked.
int walk(const std::string& name) {
    std::ifstream in = game1play::ScriptData::open(name);
    game1play::ScriptData data("game1_traps_" + name);
    app::HeadlessApp host(data.options, app::registerModules);
    EXPECT_TRUE(host.start());
    int screens = 0;
    std::string line, chunk;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        chunk += line + "\n";
        if (!newScreen(line)) continue;
        std::ostringstream out, err;
        const int code = app::runScript(chunk, host, out, err);
        chunk.clear();
        EXPECT_EQ(code, 0) << name << " up to line " << lineNo << ": " << err.str();
        if (code != 0) break;
        ++screens;
        EXPECT_TRUE(apptest::noOverlappingControls(host.player(), name + " line " + std::to_string(lineNo) + ": " + line));
    }
    return screens;
}

TEST(Game1NoTraps, EveryScreenOfAWinningRun) { EXPECT_GT(walk("win.script"), 80); }
TEST(Game1NoTraps, EveryScreenOfTheEdgeCases) { EXPECT_GT(walk("edges.script"), 30); }
TEST(Game1NoTraps, EveryScreenOfExitAndContinue) { EXPECT_GT(walk("exit_continue.script"), 80); }

}  // namespace
