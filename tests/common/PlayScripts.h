// Runner scripts that play a game through the whole pack: the start-up steps every game's
// tests share, and a script file of a game's play folder run on the app with every module
// linked in, on a fresh data directory of its own, as `escapepack --headless --script` does,
// whole or line by line (checking every record the game would save along the way).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/app_host.h"
#include "app/runner.h"
#include "runtime/sim_services.h"
#include "template/DocumentGame.h"

namespace apptest {

// Start-up to the host screen: title, instructions, the select screen.
inline constexpr const char* kToSelect =
    "waitfor shell frame 2 30000\n"
    "tap shell/play_btn\n"
    "tap shell/next_btns\n"
    "waitfor shell label \"main\" 5000\n";
// The select screen's button m<n>, the loading, then the game's play page.
inline std::string launchGame(int n) {
    return "tap shell/lmc/m" + std::to_string(n) + "\nwaitfor game label \"playpage\" 30000\nwait 200\n";
}
// New game: the instructions page, then the shell's go button to "main".
inline constexpr const char* kNewGame =
    "tap game/play_btn\n"
    "expect game label \"instrcutionpage\"\n"
    "tap game/next_btns\n"
    "expect game label \"main\"\n";

struct ScriptRun {
    int code = -1;
    std::string out, err;
};

// Called after each line when a script is run line by line: the app, the line's number and text.
using AfterLine = std::function<void(app::HeadlessApp&, int, const std::string&)>;

// Runs `dir`/`name` on a headless app of every linked module; with `afterLine`, line by line.
inline ScriptRun runScriptFile(const std::filesystem::path& dir, const std::string& name,
                               const AfterLine& afterLine = {}) {
    namespace fs = std::filesystem;
    const fs::path script = dir / name;
    std::ifstream in(script);
    EXPECT_TRUE(in.good()) << "cannot read " << script;
    const fs::path data =
        fs::temp_directory_path() / ("play_" + dir.filename().string() + "_" + std::to_string(::getpid()) + "_" + name);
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
    }
    fs::remove_all(data);
    return r;
}

inline void expectScriptPasses(const std::filesystem::path& dir, const std::string& name) {
    ScriptRun r = runScriptFile(dir, name);
    EXPECT_EQ(r.code, 0) << name << " failed:\n" << r.err << "\noutput:\n" << r.out;
}

// The script played line by line: after every line of a run, the record the game would save
// at that moment must be one it trusts. An item tied to the wrong flag, or a range that play
// goes past, fails at the line where play first departs from the game's record tables.
inline void expectEverySaveTrusted(const std::filesystem::path& dir, const std::string& name, int atLeast = 100) {
    // The record is written into a store of its own, so the game's store is untouched.
    rt::Trace scratchTrace;
    rt::FileStoreService scratch("", scratchTrace);
    rt::Store& record = scratch.open("scratch");
    int checked = 0;
    ScriptRun r = runScriptFile(dir, name, [&](app::HeadlessApp& host, int number, const std::string& line) {
        auto* game = dynamic_cast<tpl::DocumentGame*>(host.player().anchor("game"));
        if (!game || !game->once) return;
        record.clear();
        game->record().write(*game, record);
        auto why = game->record().check(*game, record);
        EXPECT_FALSE(why.has_value()) << name << " line " << number << " (" << line << "): " << why.value_or("");
        ++checked;
    });
    EXPECT_EQ(r.code, 0) << name << " failed:\n" << r.err;
    EXPECT_GT(checked, atLeast) << name;
}

}  // namespace apptest
