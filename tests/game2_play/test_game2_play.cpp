// Game 2 played through the pack as a player would: each .script file of this folder is a
// runner script that starts at the shell's select screen, drives the pointer over named clips
// and the virtual clock, and checks what the player and the save file would show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/app_host.h"
#include "app/runner.h"

namespace {

namespace fs = std::filesystem;

struct ScriptRun {
    int code = -1;
    std::string out, err;
};

ScriptRun runFile(const std::string& name) {
    const fs::path script = fs::path(GAME2_PLAY_DIR) / name;
    std::ifstream in(script);
    EXPECT_TRUE(in.good()) << "cannot read " << script;
    const fs::path data = fs::temp_directory_path() / ("game2_play_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(data);
    fs::create_directories(data);
    app::AppOptions options;
    options.headless = true;
    options.dataDir = data.string();
    options.traceToStderr = false;
    options.traceFile = (data / "trace.log").string();
    ScriptRun r;
    {
        app::HeadlessApp host(options, app::registerModules);
        EXPECT_TRUE(host.start());
        std::ostringstream out, err;
        r.code = app::runScript(in, host, out, err);
        r.out = out.str();
        r.err = err.str();
    }
    fs::remove_all(data);
    return r;
}

void expectPasses(const std::string& name) {
    ScriptRun r = runFile(name);
    EXPECT_EQ(r.code, 0) << name << " failed:\n" << r.err << "\noutput:\n" << r.out;
}

}  // namespace

TEST(Game2Play, NewGameToTheFinalPage) { expectPasses("win.script"); }
TEST(Game2Play, HomeTwiceMidRunAndContinue) { expectPasses("home_continue.script"); }
TEST(Game2Play, HomeAfterTheExitsCleanUpThenContinue) { expectPasses("exit_home.script"); }
