// Game 3 played through the pack as a player would: each .script file of this folder is a
// runner script that starts at the shell's select screen, drives the pointer over named clips
// and the virtual clock, and checks what the player and the save file would show. The win
// script is also walked line by line, and every screen it reaches is checked for controls
// that overlap.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/app_host.h"
#include "app/runner.h"
#include "tests/common/Overlap.h"

namespace {

namespace fs = std::filesystem;

fs::path scriptPath(const std::string& name) { return fs::path(GAME3_PLAY_DIR) / name; }

// A headless app of the pack on a data directory of its own.
struct PackApp {
    explicit PackApp(const std::string& name) {
        data = fs::temp_directory_path() / ("game3_play_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(data);
        fs::create_directories(data);
        app::AppOptions options;
        options.headless = true;
        options.dataDir = data.string();
        options.traceToStderr = false;
        options.traceFile = (data / "trace.log").string();
        host = std::make_unique<app::HeadlessApp>(options, app::registerModules);
        EXPECT_TRUE(host->start());
    }
    ~PackApp() {
        host.reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    fs::path data;
    std::unique_ptr<app::HeadlessApp> host;
};

void expectPasses(const std::string& name) {
    std::ifstream in(scriptPath(name));
    ASSERT_TRUE(in.good()) << "cannot read " << scriptPath(name);
    PackApp pack(name);
    std::ostringstream out, err;
    const int code = app::runScript(in, *pack.host, out, err);
    EXPECT_EQ(code, 0) << name << " failed:\n" << err.str() << "\noutput:\n" << out.str();
}

// What tells one screen of the game from another: its frame, the panel's page and the frame
// of every clip the frame holds directly (a close-up's clip, the twins of a view).
std::string screenOf(const rt::Clip& game) {
    std::ostringstream key;
    key << game.currentFrame();
    for (const auto& c : game.children())
        if (c->totalFrames() > 1) key << ' ' << c->name() << ':' << c->currentFrame();
    return key.str();
}

}  // namespace

TEST(Game3Play, NewGameToTheFinalPage) { expectPasses("win.script"); }
TEST(Game3Play, HomeMidRunAndContinue) { expectPasses("home_continue.script"); }
TEST(Game3Play, EdgeCases) { expectPasses("edges.script"); }

TEST(Game3Play, NoControlsOverlapOnAnyScreenOfTheWin) {
    std::ifstream in(scriptPath("win.script"));
    ASSERT_TRUE(in.good());
    PackApp pack("overlap");
    std::set<std::string> seen;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::ostringstream out, err;
        ASSERT_EQ(app::runScript(line + "\n", *pack.host, out, err), 0) << "line " << n << ": " << line << "\n" << err.str();
        rt::Clip* game = pack.host->player().anchor("game");
        if (!game || game->currentFrame() < 4) continue;
        const std::string screen = screenOf(*game);
        if (!seen.insert(screen).second) continue;
        EXPECT_TRUE(apptest::noOverlappingControls(pack.host->player(), "after line " + std::to_string(n) + " (" + line +
                                                                             "), frame " + game->currentLabel()));
    }
    // Every view and close-up of the game was seen.
    std::set<int> frames;
    for (const auto& s : seen) frames.insert(std::stoi(s));
    for (int f = 4; f <= 30; ++f) EXPECT_TRUE(frames.count(f)) << "frame " << f << " never shown";
}
