// Game 1's item ties and ranges checked against play: the scripts of this folder are played
// line by line, and after every line of a run the record the game would save at that moment
// must be one it trusts. A tie of an item to the wrong flag, or a range that play exceeds,
// fails here at the line where play first departs from the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/app_host.h"
#include "app/runner.h"
#include "game1/NHouseMc1.h"
#include "runtime/sim_services.h"

namespace {

namespace fs = std::filesystem;

void everySaveAlongIsTrusted(const std::string& name) {
    const fs::path script = fs::path(GAME1_PLAY_DIR) / name;
    std::ifstream in(script);
    ASSERT_TRUE(in.good()) << "cannot read " << script;
    const fs::path data = fs::temp_directory_path() / ("game1_along_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(data);
    fs::create_directories(data);
    app::AppOptions options;
    options.headless = true;
    options.dataDir = data.string();
    options.traceToStderr = false;
    {
        app::HeadlessApp host(options, app::registerModules);
        ASSERT_TRUE(host.start());
        // The record is written into a store of its own, so the game's store is untouched.
        rt::Trace scratchTrace;
        rt::FileStoreService scratch("", scratchTrace);
        rt::Store& record = scratch.open("scratch");
        std::string line;
        int number = 0, checked = 0;
        while (std::getline(in, line)) {
            ++number;
            std::ostringstream out, err;
            ASSERT_EQ(app::runScript(line + "\n", host, out, err), 0) << name << " line " << number << ": " << err.str();
            auto* game = dynamic_cast<game1::NHouseMc1*>(host.player().anchor("game"));
            if (!game || !game->once) continue;
            record.clear();
            game->record().write(*game, record);
            auto why = game->record().check(*game, record);
            ASSERT_FALSE(why.has_value()) << name << " line " << number << " (" << line << "): " << *why;
            ++checked;
        }
        EXPECT_GT(checked, 100) << name;
    }
    fs::remove_all(data);
}

}  // namespace

TEST(Game1RecordAlongPlay, EverySaveOfAWholeRunIsTrusted) { everySaveAlongIsTrusted("win.script"); }
TEST(Game1RecordAlongPlay, EverySaveAroundExitAndContinueIsTrusted) { everySaveAlongIsTrusted("exit_continue.script"); }
TEST(Game1RecordAlongPlay, EverySaveThroughLocksPuzzlesAndDropsIsTrusted) { everySaveAlongIsTrusted("edges.script"); }
