// Runner scripts that play a game through the whole pack: the start-up steps every game's
// tests share, and a script file of a game's play folder run on the app with every module
// linked in, on a fresh data directory of its own, as `escapepack --headless --script` does,
// whole, line by line (checking every record the game would save along the way), or a screen
// at a time (checking that no two controls overlap on any screen it reaches).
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
#include "tests/common/Overlap.h"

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

// A data directory of its own for one run of a script: the app's options for a headless
// run on it; the directory goes again when the run is over.
class ScriptData {
public:
    // `tag` names the run (test and script), so runs side by side keep apart.
    explicit ScriptData(const std::string& tag)
        : dir_(std::filesystem::temp_directory_path() / (tag + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        options.headless = true;
        options.dataDir = dir_.string();
        options.traceToStderr = false;
        options.traceFile = (dir_ / "trace.log").string();
    }
    ~ScriptData() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScriptData(const ScriptData&) = delete;
    ScriptData& operator=(const ScriptData&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    app::AppOptions options;

    // The script file `name` of the play folder `dir`, open for reading.
    static std::ifstream open(const std::filesystem::path& dir, const std::string& name) {
        std::ifstream in(dir / name);
        EXPECT_TRUE(in.good()) << "cannot read " << (dir / name);
        return in;
    }

private:
    std::filesystem::path dir_;
};

struct ScriptRun {
    int code = -1;
    std::string out, err;
};

// Called after each line when a script is run line by line: the app, the line's number and text.
using AfterLine = std::function<void(app::HeadlessApp&, int, const std::string&)>;

// Runs `dir`/`name` on a headless app of every linked module; with `afterLine`, line by line.
inline ScriptRun runScriptFile(const std::filesystem::path& dir, const std::string& name,
                               const AfterLine& afterLine = {}) {
    std::ifstream in = ScriptData::open(dir, name);
    ScriptData data("play_" + dir.filename().string() + "_" + name);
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

// A line after which the game shows a new screen, settled: a move checked by its label, or
// the item panel opened or closed.
inline bool newScreen(const std::string& line) {
    return line.rfind("expect game label ", 0) == 0 || line.rfind("waitfor game label ", 0) == 0 ||
           line.rfind("expect game/panel frame ", 0) == 0;
}

// No traps on any screen of the script: it is run a screen at a time, and every time the game
// settles on a new frame or opens or closes its item panel, the overlap check runs on what is
// shown. Returns how many screens were checked.
inline int walkScreens(const std::filesystem::path& dir, const std::string& name) {
    std::ifstream in = ScriptData::open(dir, name);
    ScriptData data("traps_" + dir.filename().string() + "_" + name);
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
        EXPECT_TRUE(noOverlappingControls(host.player(), name + " line " + std::to_string(lineNo) + ": " + line));
    }
    return screens;
}

}  // namespace apptest
