// Runs a game's play script (a runner script file) on a fresh headless app with every module
// of the pack, on a data folder of its own, optionally holding store files the app finds at
// start-up (a run left by an earlier session). The folder is removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/app_host.h"
#include "app/runner.h"

namespace apptest {

struct PlayRun {
    int code = -1;
    std::string out, err;
};

// `stores`: files copied into the data folder first, each with the name it takes there
// ("tollimer.store").
inline PlayRun runPlayScript(const std::filesystem::path& script,
                             const std::vector<std::pair<std::filesystem::path, std::string>>& stores = {}) {
    namespace fs = std::filesystem;
    std::ifstream in(script);
    EXPECT_TRUE(in.good()) << "cannot read " << script;
    const fs::path data =
        fs::temp_directory_path() / ("play_" + std::to_string(::getpid()) + "_" + script.stem().string());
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
        r.code = app::runScript(in, host, out, err);
        r.out = out.str();
        r.err = err.str();
    }
    fs::remove_all(data);
    return r;
}

}  // namespace apptest
