// A fresh headless app per test on a data directory of its own, with runner scripts run
// against it. Test programs derive their fixtures from AppTest and say which classes the
// app registers and which root it hosts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/app_host.h"
#include "app/runner.h"
#include "tests/common/TempDir.h"

namespace apptest {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A folder of this run's own: two test runs at once (two build folders, or ctest -j
        // with a test in two programs) never share a store.
        dir_ = makeTempFolder("apptest_" + std::string(info->test_suite_name()) + "_" + info->name());
        ASSERT_FALSE(dir_.empty()) << "no temporary folder for the test's data";
    }
    void TearDown() override {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Starts the app hosting `root`, with the classes `registerClasses` registers.
    // `arch` reports another processor ("arm64": an ARM device, which saves on deactivation),
    // `fps` another frame rate (pointer moves take four frames).
    void startApp(const std::string& root, const std::function<void(rt::Registry&)>& registerClasses,
                  const std::string& arch = "", int fps = 24) {
        app::AppOptions o;
        o.headless = true;
        o.rootClass = root;
        o.dataDir = dir_.string();
        o.traceToStderr = false;
        o.arch = arch;
        o.fps = fps;
        app_ = std::make_unique<app::HeadlessApp>(o, registerClasses);
        ASSERT_TRUE(app_->start());
    }

    // Runs a script on the app; a failing line fails the test with the runner's message.
    void runScript(const std::string& script) {
        std::ostringstream out, err;
        int rc = app::runScript(script, *app_, out, err);
        printed_ = out.str();
        EXPECT_EQ(rc, 0) << err.str() << "\nscript:\n" << script;
    }

    // Channels of the sound class that play now.
    int playingChannels(const std::string& cls) {
        int n = 0;
        for (const auto& [id, e] : app_->sound().log())
            if (e.cls == cls && app_->sound().playing(id)) ++n;
        return n;
    }

    std::filesystem::path dir_;
    std::unique_ptr<app::HeadlessApp> app_;
    std::string printed_;
};

}  // namespace apptest
