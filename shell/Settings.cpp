/*
 * Finds the settings file and turns its `key = value` lines into the fields of Settings. The path
 * comes from the environment or from the first occupied place in the search list; load() reads it
 * under a size limit and hands the text to parse(). Problems are collected as text rather than
 * thrown, and a bad line does not stop the lines after it.
 */
#include "shell/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "runtime/services.h"

// The source tree's settings file, for a binary run where it was built.
#ifndef ESCAPEPACK_SHELL_SETTINGS_DEFAULT
#define ESCAPEPACK_SHELL_SETTINGS_DEFAULT "settings.ini"
#endif
// The settings file as `cmake --install` puts it, and the same from the installed binary's folder.
#ifndef ESCAPEPACK_SHELL_SETTINGS_INSTALLED
#define ESCAPEPACK_SHELL_SETTINGS_INSTALLED ""
#endif
#ifndef ESCAPEPACK_SHELL_SETTINGS_FROM_BINARY
#define ESCAPEPACK_SHELL_SETTINGS_FROM_BINARY "../share/escapepack/settings.ini"
#endif

namespace fs = std::filesystem;

namespace shell {

namespace {

constexpr const char* kEnvironment = "ESCAPEPACK_SHELL_SETTINGS";

// Strips both ends only, so spaces inside a value survive. Dropping "\r" lets files with Windows
// line ends parse the same; a string of blanks alone gives an empty one.
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

std::vector<std::string> Settings::searchPath() {
    std::vector<std::string> places;
    // Paths are normalised before comparison, so `/opt/bin/../share/x` and `/opt/share/x` count as
    // one place, listed where it first appeared. Empty paths are skipped.
    auto add = [&](const fs::path& p) {
        std::string s = p.lexically_normal().string();
        if (!p.empty() && std::find(places.begin(), places.end(), s) == places.end()) places.push_back(s);
    };
    std::error_code ec;
    // This link exists on Linux; where it cannot be read, the error code is set instead of an
    // exception and the two places relative to the binary are left out.
    fs::path binary = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && binary.is_absolute()) {
        add(binary.parent_path() / "settings.ini");
        add(binary.parent_path() / ESCAPEPACK_SHELL_SETTINGS_FROM_BINARY);
    }
    add(ESCAPEPACK_SHELL_SETTINGS_DEFAULT);
    add(ESCAPEPACK_SHELL_SETTINGS_INSTALLED);
    return places;
}

std::string Settings::defaultPath() {
    if (const char* env = std::getenv(kEnvironment); env && *env) return env;
    auto places = searchPath();
    for (const std::string& place : places) {
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link counts as present and is chosen
        // instead of being silently passed over for a later place.
        if (fs::exists(fs::symlink_status(place, ec))) return place;
    }
    return places.empty() ? ESCAPEPACK_SHELL_SETTINGS_DEFAULT : places.front();
}

// True means the text was read, not that each line was understood: `problems` may still have
// grown. On false the fields keep their earlier values.
bool Settings::load(const std::string& path, std::vector<std::string>& problems) {
    std::string text, problem;
    rt::FileRead read = rt::readRegularFile(path, kMaxFileBytes, text, problem);
    if (read != rt::FileRead::Read) {
        const char* env = std::getenv(kEnvironment);
        // The list of places is added only when the search itself picked this path; for a path
        // named by the caller or the environment it would mislead.
        if (read == rt::FileRead::Missing && !(env && *env) && path == defaultPath()) {
            std::string places;
            for (const std::string& place : searchPath()) places += (places.empty() ? "" : ", ") + place;
            problem += " (looked in " + places + ")";
        }
        problems.push_back(problem);
        return false;
    }
    parse(text, problems);
    return true;
}

void Settings::parse(const std::string& text, std::vector<std::string>& problems) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines are counted too, so reported numbers match the file as an editor
        // shows it.
        ++number;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        // The first `=` splits the line, so a link may contain more of them: `store_page = a?b=c`
        // gives the value `a?b=c`.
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
        else if (const std::string video = "my_VIDEO_ID"; key.size() == video.size() + 1 && key.rfind(video, 0) == 0 &&
                 key.back() >= '1' && key.back() <= '0' + kGames)
            videoLinks[static_cast<std::size_t>(key.back() - '0')] = value;
        else problems.push_back("line " + std::to_string(number) + ": unknown setting " + key);
    }
}

}  // namespace shell
