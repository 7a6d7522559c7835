// Game 3 played through the pack as a player would: each .script file of this folder is a
// runner script that starts at the shell's select screen, drives the pointer over named clips
// and the virtual clock, and checks what the player and the save file would show. The win
// script is also walked line by line, and every screen it reaches is checked for controls
// that overlap.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>

#include "app/app_host.h"
#include "app/runner.h"
#include "game3/NHouseMc3.h"
#include "runtime/sim_services.h"
#include "tests/common/Overlap.h"
#include "tests/common/PlayScript.h"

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
    const apptest::PlayRun r = apptest::runPlayScript(scriptPath(name));
    EXPECT_EQ(r.code, 0) << name << " failed:\n" << r.err << "\noutput:\n" << r.out;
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

// Plays a script line by line, calling `afterLine` after each line with the game held (or
// null), the line's number and text.
using AfterLine = std::function<void(app::HeadlessApp&, game3::NHouseMc3*, int, const std::string&)>;

void walk(const std::string& name, const AfterLine& afterLine) {
    std::ifstream in(scriptPath(name));
    ASSERT_TRUE(in.good()) << "cannot read " << scriptPath(name);
    PackApp pack("walk_" + name);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::ostringstream out, err;
        ASSERT_EQ(app::runScript(line + "\n", *pack.host, out, err), 0) << name << " line " << n << ": " << line << "\n" << err.str();
        afterLine(*pack.host, dynamic_cast<game3::NHouseMc3*>(pack.host->player().anchor("game")), n, line);
    }
}

// After every line of a run, the record the game would save at that moment must be one it
// trusts: an item tied to the wrong flag, or a range that play goes past, fails at the line
// where play first departs from game 3's record tables.
void everySaveAlongIsTrusted(const std::string& name) {
    rt::Trace scratchTrace;
    rt::FileStoreService scratch("", scratchTrace);
    rt::Store& record = scratch.open("scratch");
    int checked = 0;
    walk(name, [&](app::HeadlessApp&, game3::NHouseMc3* game, int n, const std::string& line) {
        if (!game || !game->once) return;
        record.clear();
        game->record().write(*game, record);
        auto why = game->record().check(*game, record);
        EXPECT_FALSE(why.has_value()) << name << " line " << n << " (" << line << "): " << why.value_or("");
        ++checked;
    });
    EXPECT_GT(checked, 100) << name;
}

}  // namespace

TEST(Game3Play, NewGameToTheFinalPage) { expectPasses("win.script"); }
TEST(Game3Play, HomeMidRunAndContinue) { expectPasses("home_continue.script"); }
TEST(Game3Play, EdgeCases) { expectPasses("edges.script"); }

TEST(Game3Play, EverySaveOfAWholeRunIsTrusted) { everySaveAlongIsTrusted("win.script"); }
TEST(Game3Play, EverySaveAroundHomeAndContinueIsTrusted) { everySaveAlongIsTrusted("home_continue.script"); }
TEST(Game3Play, EverySaveThroughTheEdgeCasesIsTrusted) { everySaveAlongIsTrusted("edges.script"); }

TEST(Game3Play, NoControlsOverlapOnAnyScreenOfTheWin) {
    std::set<std::string> seen;
    walk("win.script", [&](app::HeadlessApp& host, game3::NHouseMc3* game, int n, const std::string& line) {
        if (!game || game->currentFrame() < 4) return;
        const std::string screen = screenOf(*game);
        if (!seen.insert(screen).second) return;
        EXPECT_TRUE(apptest::noOverlappingControls(host.player(), "after line " + std::to_string(n) + " (" + line +
                                                                       "), frame " + game->currentLabel()));
    });
    // Every view and close-up of the game was seen, and its final page.
    std::set<int> frames;
    for (const auto& s : seen) frames.insert(std::stoi(s));
    for (int f = 4; f <= 30; ++f) EXPECT_TRUE(frames.count(f)) << "frame " << f << " never shown";
}
