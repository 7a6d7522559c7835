// A fresh headless app per test, hosting the shell with the test game registered under the
// five game class names, on its own data directory; scripts run through the runner.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/app_host.h"
#include "app/runner.h"
#include "runtime/player.h"
#include "shell/Ads.h"
#include "tests/shell/TestGame.h"

namespace shelltest {

// From start-up to the host screen: the splash runs out, then title and instructions.
inline const std::string kToHost = R"(
waitfor shell frame 2 20000
tap play_btn
expect shell frame 3
tap next_btns
expect shell label main
)";

// Choose game N and wait until its play page takes input.
inline std::string open(int n) {
    return "tap lmc/m" + std::to_string(n) + "\nwaitfor game frame 2 20000\nwait 150\n";
}

// A new game of game N up to its first room view, timed play on.
inline std::string newGame(int n) {
    return open(n) + "tap game/play_btn\nexpect game label instrcutionpage\ntap game/next_btns\nexpect game label main\n";
}

struct ShellTest : ::testing::Test {
    std::filesystem::path dir;
    std::unique_ptr<app::HeadlessApp> app;
    std::string out, err;

    void SetUp() override {
        static std::atomic<int> counter{0};
        dir = std::filesystem::temp_directory_path() /
              ("shelltest-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // `before` runs on the services before the root is created (e.g. adverts that fill).
    app::HeadlessApp& start(const std::string& arch = "x86_64", int lastGame = 5,
                            const std::function<void(app::HeadlessApp&)>& before = {}) {
        app::AppOptions o;
        o.headless = true;
        o.arch = arch;
        o.dataDir = dir.string();
        o.traceToStderr = false;
        app = std::make_unique<app::HeadlessApp>(o, [lastGame](rt::Registry& r) { registerAll(r, 1, lastGame); });
        if (before) before(*app);
        EXPECT_TRUE(app->start());
        return *app;
    }

    // Runs a script; returns the runner's exit status, with its messages in `err`.
    int run(const std::string& script) {
        std::ostringstream o, e;
        int rc = app::runScript(script, *app, o, e);
        out = o.str();
        err = e.str();
        return rc;
    }

    rt::Player& player() { return app->player(); }
    shell::Ads& ads() { return *dynamic_cast<shell::Ads*>(player().root()); }
    TestGame* game() { return dynamic_cast<TestGame*>(ads().currentSWF()); }
    shell::MyVar& myVar() { return ads().myVar(); }
};

#define RUN_OK(script) ASSERT_EQ(run(script), 0) << err << out

}  // namespace shelltest
