#include "shell/Settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef ESCAPEPACK_SHELL_SETTINGS_DEFAULT
#define ESCAPEPACK_SHELL_SETTINGS_DEFAULT "settings.ini"
#endif

namespace shell {

namespace {

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

std::string Settings::defaultPath() {
    if (const char* env = std::getenv("ESCAPEPACK_SHELL_SETTINGS"); env && *env) return env;
    return ESCAPEPACK_SHELL_SETTINGS_DEFAULT;
}

bool Settings::load(const std::string& path, std::vector<std::string>& problems) {
    std::ifstream in(path);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    parse(text.str(), problems);
    return true;
}

void Settings::parse(const std::string& text, std::vector<std::string>& problems) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        auto eq = line.find('=');
        if (eq == std::string::npos) {
            problems.push_back("line " + std::to_string(number) + ": not a setting");
            continue;
        }
        std::string key = trim(line.substr(0, eq));
        std::string value = trim(line.substr(eq + 1));
        if (key == "bta") bta = value;
        else if (key == "ita") ita = value;
        else if (key == "android_app_id") android_app_id = value;
        else if (key == "android_video_zone") android_video_zone = value;
        else if (key == "store_page") store_page = value;
        else if (key == "privacy_page") privacy_page = value;
        else if (key.size() == 12 && key.rfind("my_VIDEO_ID", 0) == 0 && key[11] >= '1' && key[11] <= '5')
            videoLinks[static_cast<std::size_t>(key[11] - '0')] = value;
        else problems.push_back("line " + std::to_string(number) + ": unknown setting " + key);
    }
}

}  // namespace shell
