// Game 1 in the real app: the shell "Ads" hosting NHouseMc1, driven by runner scripts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/app_host.h"
#include "app/runner.h"
#include "game1/NHouseMc1.h"
#include "game1/register.h"
#include "shell/register.h"

namespace game1test {

class Game1Test : public ::testing::Test {
protected:
    void SetUp() override {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("game1test_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        app_.reset();
        std::filesystem::remove_all(dir_);
    }

    void start() {
        app::AppOptions o;
        o.headless = true;
        o.rootClass = "Ads";
        o.dataDir = dir_.string();
        o.traceToStderr = false;
        app_ = std::make_unique<app::HeadlessApp>(o, [](rt::Registry& r) {
            game1::registerClasses(r);
            shell::registerClasses(r);
        });
        ASSERT_TRUE(app_->start());
    }

    void run(const std::string& script) {
        if (!app_) start();
        std::ostringstream out, err;
        int rc = app::runScript(script, *app_, out, err);
        printed_ = out.str();
        EXPECT_EQ(rc, 0) << err.str() << "\nscript:\n" << script;
    }

    game1::NHouseMc1* game() {
        auto* c = app_->player().anchor("game");
        return dynamic_cast<game1::NHouseMc1*>(c);
    }
    rt::Store& store() { return app_->stores().open("varnholt"); }
    int playingChannels(const std::string& cls) {
        int n = 0;
        for (const auto& [id, e] : app_->sound().log())
            if (e.cls == cls && app_->sound().playing(id)) ++n;
        return n;
    }

    // Start-up to game 1's play page: title, instructions, host screen, select, loading.
    static constexpr const char* kToPlayPage =
        "waitfor shell frame 2 30000\n"
        "tap shell/play_btn\n"
        "tap shell/next_btns\n"
        "waitfor shell label \"main\" 5000\n"
        "tap shell/lmc/m1\n"
        "waitfor game label \"playpage\" 30000\n"
        "wait 200\n";
    // New game, its instructions page and the shell's go button.
    static constexpr const char* kNewGame =
        "tap game/play_btn\n"
        "expect game label \"instrcutionpage\"\n"
        "tap game/next_btns\n"
        "expect game label \"main\"\n";
    // A move: the tap, then the 10 ms wait with input locked.
    static std::string go(const std::string& what) { return "tap game/" + what + "\nwait 20\n"; }

    std::filesystem::path dir_;
    std::unique_ptr<app::HeadlessApp> app_;
    std::string printed_;
};

}  // namespace game1test
