// Runs a game's play script (a runner script file) on a fresh headless app with every module
// of the pack, on a data folder of its own, optionally holding store files the app finds at
// start-up (a run left by an earlier session). The folder is removed afterwards. A script may
// be run whole, line by line with a check after every line, and so: every record the game
// would save along the way must be one it trusts, and no screen it reaches may hold a trap
// (overlapping controls, taps through the open item panel, words too small, covered or
// running out of their box). Every run fails on a trace line of a flag, label or frame that
// does not exist.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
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
#include "template/DocumentGame.h"
#include "template/RoomGame.h"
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

// Called after each line when a script is played until something holds: false stops the play.
using GoOn = std::function<bool(app::HeadlessApp&, int, const std::string&)>;

// `stores`: files copied into the data folder first, each with the name it takes there
// ("tollimer.store"). With `goOn` the script runs line by line, stopping at the first line
// that fails or after which `goOn` answers false; `then` runs on the app at the end.
inline PlayRun playScript(const std::filesystem::path& script,
                          const std::vector<std::pair<std::filesystem::path, std::string>>& stores, const GoOn& goOn,
                          const std::function<void(app::HeadlessApp&)>& then = {}) {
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
        if (!goOn) {
            r.code = app::runScript(in, host, out, err);
        } else {
            std::string line;
            r.code = 0;
            for (int number = 1; r.code == 0 && std::getline(in, line); ++number) {
                r.code = app::runScript(line + "\n", host, out, err);
                if (r.code == 0 && !goOn(host, number, line)) break;
            }
        }
        if (then) then(host);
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

// With `afterLine` the script runs line by line, stopping at the first line that fails.
inline PlayRun runPlayScript(const std::filesystem::path& script,
                             const std::vector<std::pair<std::filesystem::path, std::string>>& stores = {},
                             const AfterLine& afterLine = {}) {
    GoOn goOn;
    if (afterLine)
        goOn = [&](app::HeadlessApp& host, int number, const std::string& line) {
            afterLine(host, number, line);
            return true;
        };
    return playScript(script, stores, goOn);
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

// The open item panel covers the stage like a dialog: while it shows a page, the only
// controls that take input are the panel's own, the bar's and the shell's buttons (home,
// sound, walkthrough). Lists every other one.
inline ::testing::AssertionResult nothingBeneathOpenPanel(app::HeadlessApp& host, const std::string& screen) {
    auto* game = dynamic_cast<tpl::DocumentGame*>(host.player().anchor("game"));
    const rt::Clip* panel = game ? game->itemPanel() : nullptr;
    if (!panel || panel->currentFrame() <= 1 || !panel->onStage()) return ::testing::AssertionSuccess();
    const rt::Clip* bar = game->bar();
    std::string found;
    for (const auto& c : liveControls(host.player())) {
        if (c.clip == panel || panel->isAncestorOf(c.clip) || (bar && (c.clip == bar || bar->isAncestorOf(c.clip))))
            continue;
        const auto& shell = tpl::DocumentGame::kShellButtons;
        if (std::find(std::begin(shell), std::end(shell), c.clip->name()) != std::end(shell)) continue;
        found += "\n  " + c.path;
    }
    if (found.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << screen << ": panel page " << panel->currentFrame()
                                         << " shows, yet these take taps beneath it:" << found;
}

// Plays the script to the first screen where an item panel page shows over a room view with
// a room arrow on it (Right_btn, Left_btn, Up_btn, Down_btn), then taps that arrow: the view and the page
// stay as they were. Fails when the script never shows such a screen.
inline void expectRoomArrowBesideOpenPageReachesNothing(
    const std::filesystem::path& script, const std::vector<std::pair<std::filesystem::path, std::string>>& stores = {}) {
    std::string arrow, label;
    int page = 0;
    auto pageOverArrow = [&](app::HeadlessApp& host, int, const std::string&) {
        auto* game = dynamic_cast<tpl::DocumentGame*>(host.player().anchor("game"));
        if (!game || game->panelPage() <= 1) return true;
        for (const char* name : tpl::DocumentGame::kArrows) {
            const rt::Clip* a = game->arrow(name);
            if (!a || !a->visible || !a->onStage() || !a->buttonMode) continue;
            arrow = name;
            label = game->currentLabel();
            page = game->panelPage();
            return false;
        }
        return true;
    };
    std::string after;
    const PlayRun r = playScript(script, stores, pageOverArrow, [&](app::HeadlessApp& host) {
        if (arrow.empty()) return;
        std::ostringstream out, err;
        EXPECT_EQ(app::runScript("tap game/" + arrow + "\nwait 500\n", host, out, err), 0) << err.str();
        auto* game = dynamic_cast<tpl::DocumentGame*>(host.player().anchor("game"));
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->currentLabel(), label) << "a tap on " << arrow << " beside panel page " << page << " moved";
        EXPECT_EQ(game->panelPage(), page) << "a tap on " << arrow << " changed the panel";
    });
    EXPECT_EQ(r.code, 0) << script.filename().string() << " failed:\n" << r.err;
    EXPECT_FALSE(arrow.empty()) << script.filename().string() << " never shows a panel page over a room arrow";
}

// A line after which the game shows a new screen, settled: a move checked by its label, the
// item panel opened or closed, or an animation of the game waited for to its end.
inline bool newScreen(const std::string& line) {
    return line.rfind("expect game label ", 0) == 0 || line.rfind("waitfor game", 0) == 0 ||
           line.rfind("expect game/panel frame ", 0) == 0;
}


// Every miniature of the view shown says its state in words (its caption).
inline ::testing::AssertionResult miniaturesSayTheirState(app::HeadlessApp& host, const std::string& screen) {
    auto* game = dynamic_cast<tpl::RoomGame*>(host.player().anchor("game"));
    if (!game) return ::testing::AssertionSuccess();
    std::string silent;
    for (const auto& [name, hotspot] : game->config().miniatures)
        if (const rt::Clip* m = game->child(name); m && m->visible && m->onStage() && m->caption.empty()) silent += " " + name;
    if (silent.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << screen << ": miniatures without words:" << silent;
}

// No traps on any screen of the script: every time the game settles on a new frame, opens
// or closes its item panel or ends an animation waited for, the checks run on what is shown:
// no overlapping controls, nothing beneath the open panel taking taps, no words under 9 px,
// covered or running out of their box, and every miniature saying its state. Returns how
// many screens were checked.
inline int walkScreens(const std::filesystem::path& script) {
    const std::string name = script.filename().string();
    int screens = 0;
    PlayRun r = runPlayScript(script, {}, [&](app::HeadlessApp& host, int number, const std::string& line) {
        if (!newScreen(line)) return;
        ++screens;
        const std::string screen = name + " line " + std::to_string(number) + ": " + line;
        EXPECT_TRUE(noOverlappingControls(host.player(), screen));
        EXPECT_TRUE(nothingBeneathOpenPanel(host, screen));
        EXPECT_TRUE(noTextTooSmall(host.player(), screen));
        EXPECT_TRUE(noWordsCovered(host.player(), screen));
        EXPECT_TRUE(noWordsRunOut(host.player(), screen));
        EXPECT_TRUE(miniaturesSayTheirState(host, screen));
    });
    EXPECT_EQ(r.code, 0) << name << " failed:\n" << r.err;
    return screens;
}


}  // namespace apptest
