// A headless app on the test room: runner scripts, the app's services and the game object.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/app_host.h"
#include "app/runner.h"
#include "tests/template/TestRoom.h"

namespace tpltest {

class RoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("tpltest_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        app_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Starts the app (the game stands on its play page).
    void start() {
        app::AppOptions o;
        o.headless = true;
        o.rootClass = "TestHost";
        o.dataDir = dir_.string();
        o.traceToStderr = false;
        app_ = std::make_unique<app::HeadlessApp>(o, registerAll);
        ASSERT_TRUE(app_->start());
    }

    // Runs a script; a failing line fails the test with the runner's message.
    void run(const std::string& script) {
        if (!app_) start();
        std::ostringstream out, err;
        int rc = app::runScript(script, *app_, out, err);
        printed_ = out.str();
        EXPECT_EQ(rc, 0) << err.str() << "\nscript:\n" << script;
    }

    // Writes a store file as the app would find it at start-up.
    void writeStore(const std::string& name, const rt::Record& record) {
        std::ofstream f(dir_ / (name + ".store"));
        f << rt::recordToJson(record);
    }

    TestRoom& game() { return *dynamic_cast<TestHost*>(app_->player().root())->room(); }
    rt::Store& store() { return app_->stores().open("testroom"); }
    int playingChannels(const std::string& cls) {
        int n = 0;
        for (const auto& [id, e] : app_->sound().log())
            if (e.cls == cls && app_->sound().playing(id)) ++n;
        return n;
    }

    // Pointer input straight at a clip's centre, without the runner's moving steps (no
    // frame passes), for presses that must come within a few milliseconds.
    rt::Point centre(const std::string& dotted) {
        rt::Clip* c = game().path(dotted);
        EXPECT_NE(c, nullptr) << dotted;
        return c ? c->bounds(nullptr).centre() : rt::Point{};
    }
    void pressAt(rt::Point p) { app_->player().pointerDown(p.x, p.y); }
    void releaseAt(rt::Point p) { app_->player().pointerUp(p.x, p.y); }
    void wait(int ms) { app_->player().advance(ms); }
    int buttonPlays() { return app_->sound().playCount("Button"); }

    // From the play page of a new app to the first room view.
    static constexpr const char* kToMain =
        "tap game/play_btn\n"
        "expect game label \"instrcutionpage\"\n"
        "tap game/next_btns\n"
        "expect game label \"main\"\n";
    // On to close-up f2 through the hotspot h1.
    static constexpr const char* kToF2 =
        "tap game/h1\n"
        "wait 20\n"
        "expect game label \"f2\"\n";
    // Takes a pick-up of f2 and waits for its flight to end.
    static std::string take(const std::string& pickup) { return "tap game/" + pickup + "\nwait 1200\n"; }

    std::filesystem::path dir_;
    std::unique_ptr<app::HeadlessApp> app_;
    std::string printed_;
};

}  // namespace tpltest
