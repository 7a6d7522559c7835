// Runs a game's play script (a runner script file) on a fresh headless app with every module
// of the pack, on a data folder of its own, optionally holding store files the app finds at
// start-up (a run left by an earlier session). The folder is removed afterwards. A script may
// be run whole, line by line with a check after every line, and so: every record the game
// would save along the way must be one it trusts, and no two controls may overlap on any
// screen it reaches. Every run fails on a trace line of a flag, label or frame that does not
// exist.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/app_host.h"
#include "app/runner.h"
#include "runtime/sim_services.h"
#include "template/document/DocumentGame.h"
#include "tests/common/Overlap.h"

namespace apptest {

struct PlayRun {
    int code = -1;
    std::string out, err;
};

// A trace line of a name that reaches nothing: an unknown flag read or set, a label or frame
// a clip does not have.
inline bool namesNothing(const std::string& line) {
    static const std::regex kNothing(R"(: no flag |no label "|no frame [0-9])");
    return std::regex_search(line, kNothing);
}

// Called after each line when a script is run line by line: the app, the line's number and text.
using AfterLine = std::function<void(app::HeadlessApp&, int, const std::string&)>;

// `stores`: files copied into the data folder first, each with the name it takes there
// ("tollimer.store"). With `afterLine` the script runs line by line, stopping at the first
// line that fails.
inline PlayRun runPlayScript(const std::filesystem::path& script,
                             const std::vector<std::pair<std::filesystem::path, std::string>>& stores = {},
                             const AfterLine& afterLine = {}) {
    namespace fs = std::filesystem;
    std::ifstream in(script);
    EXPECT_TRUE(in.good()) << "cannot read " << script;
    const fs::path data = fs::temp_directory_path() / ("play_" + std::to_string(::getpid()) + "_" +
                                                       script.parent_path().filename().string() + "_" +
                                                       script.stem().string());
    fs::remove_all(data);
    fs::create_directories(data);
    for (const auto& [from, name] : stores) fs::copy_file(from, data / name);
    app::AppOptions options;
    options.headless = true;
    options.dataDir = data.string();
    options.traceToStderr = false;
    options.traceFile = (data / "trace.log").string();
    PlayRun r;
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
    // A name that reaches nothing (a misspelt flag, label or frame) leaves a trace line and
    // does nothing: the run fails on each such line.
    std::ifstream traced(options.traceFile);
    for (std::string line; std::getline(traced, line);)
        EXPECT_FALSE(namesNothing(line)) << script.filename().string() << " traced: " << line;
    fs::remove_all(data);
    return r;
}

// The script runs to its end with every expectation met.
inline void expectPlayPasses(const std::filesystem::path& script) {
    const PlayRun r = runPlayScript(script);
    EXPECT_EQ(r.code, 0) << script.filename().string() << " failed:\n" << r.err << "\noutput:\n" << r.out;
}

// The script played line by line: after every line of a run, the record the game would save
// at that moment must be one it trusts. An item tied to the wrong flag, or a range that play
// goes past, fails at the line where play first departs from the game's record tables.
// Returns how many records were checked.
inline int expectEverySaveTrusted(const std::filesystem::path& script) {
    // The record is written into a store of its own, so the game's store is untouched.
    rt::Trace scratchTrace;
    rt::FileStoreService scratch("", scratchTrace);
    rt::Store& record = scratch.open("scratch");
    const std::string name = script.filename().string();
    int checked = 0;
    PlayRun r = runPlayScript(script, {}, [&](app::HeadlessApp& host, int number, const std::string& line) {
        auto* game = dynamic_cast<tpl::DocumentGame*>(host.player().anchor("game"));
        if (!game || !game->once) return;
        record.clear();
        game->record().write(*game, record);
        auto why = game->record().check(*game, record);
        EXPECT_FALSE(why.has_value()) << name << " line " << number << " (" << line << "): " << why.value_or("");
        ++checked;
    });
    EXPECT_EQ(r.code, 0) << name << " failed:\n" << r.err;
    return checked;
}

// A line after which the game shows a new screen, settled: a move checked by its label, or
// the item panel opened or closed.
inline bool newScreen(const std::string& line) {
    return line.rfind("expect game label ", 0) == 0 || line.rfind("waitfor game label ", 0) == 0 ||
           line.rfind("expect game/panel frame ", 0) == 0;
}

// No traps on any screen of the script: every time the game settles on a new frame or opens
// or closes its item panel, the overlap check runs on what is shown. Returns how many
// screens were checked.
inline int walkScreens(const std::filesystem::path& script) {
    const std::string name = script.filename().string();
    int screens = 0;
    PlayRun r = runPlayScript(script, {}, [&](app::HeadlessApp& host, int number, const std::string& line) {
        if (!newScreen(line)) return;
        ++screens;
        EXPECT_TRUE(noOverlappingControls(host.player(), name + " line " + std::to_string(number) + ": " + line));
    });
    EXPECT_EQ(r.code, 0) << name << " failed:\n" << r.err;
    return screens;
}

}  // namespace apptest
