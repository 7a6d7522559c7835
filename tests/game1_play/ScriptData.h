// The play scripts of this folder and a data directory of their own for each run: the app's
// options for a headless run on it, the directory removed again when the run is over.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/app_host.h"

namespace game1play {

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
    }
    ~ScriptData() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScriptData(const ScriptData&) = delete;
    ScriptData& operator=(const ScriptData&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    app::AppOptions options;

    // The script file `name` of this folder, open for reading.
    static std::ifstream open(const std::string& name) {
        std::ifstream in(std::filesystem::path(GAME1_PLAY_DIR) / name);
        EXPECT_TRUE(in.good()) << "cannot read " << name;
        return in;
    }

private:
    std::filesystem::path dir_;
};

}  // namespace game1play
