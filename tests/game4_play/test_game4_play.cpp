// Game 4 played through the pack as a player would: each .script file of this folder is a
// runner script that starts at the shell's select screen, drives the pointer over named clips
// and the virtual clock, and checks what the player and the save file would show. A script
// with a .store file of the same name continues the run that record was left by (it is the
// store "tollimer" the app finds at start-up).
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
    const fs::path dir = fs::path(GAME4_PLAY_DIR);
    std::ifstream in(dir / (name + ".script"));
    EXPECT_TRUE(in.good()) << "cannot read " << name;
    const fs::path data = fs::temp_directory_path() / ("game4_play_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(data);
    fs::create_directories(data);
    if (fs::exists(dir / (name + ".store"))) fs::copy_file(dir / (name + ".store"), data / "tollimer.store");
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

TEST(Game4Play, ExploreTheViewsThenHomeWithACloseUpOpenAndContinue) { expectPasses("explore"); }
TEST(Game4Play, TheClockTheColourBoardAndPaperTwoThenHomeAndContinue) { expectPasses("puzzles"); }
TEST(Game4Play, TheExitDoorAndTheEscapeToTheFinalPage) { expectPasses("escape"); }
