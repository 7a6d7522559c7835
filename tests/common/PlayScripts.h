// Runner scripts that play a game through the whole pack: the start-up steps every game's
// tests share, and a script file of a game's play folder run on the app with every module
// linked in, on a fresh data directory of its own, as `escapepack --headless --script` does.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app_host.h"
#include "app/runner.h"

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

// Runs `dir`/`name` on a headless app of every linked module.
inline ScriptRun runScriptFile(const std::filesystem::path& dir, const std::string& name) {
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
        r.code = app::runScript(in, host, out, err);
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

}  // namespace apptest
