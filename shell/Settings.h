// The shell's settings: the maker's advert accounts and pages, read from a settings file
// (shell/settings.ini documents the format and where it is looked for).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace shell {

struct Settings {
    std::string bta;                 // banner unit id
    std::string ita;                 // interstitial unit id
    std::string android_app_id;      // video advert application id
    std::string android_video_zone;  // video advert zone id
    std::string store_page;          // the store's developer page
    std::string privacy_page;        // the privacy page
    std::array<std::string, 6> videoLinks;  // walkthrough links by game number (index 0 unused)

    // Path of the file read at start-up: $ESCAPEPACK_SHELL_SETTINGS, else the compiled-in one.
    static std::string defaultPath();
    // Reads `path`; false when it cannot be read. Lines that are neither a setting nor a
    // comment are listed in `problems`.
    bool load(const std::string& path, std::vector<std::string>& problems);
    // Parses settings text (same rules as the file).
    void parse(const std::string& text, std::vector<std::string>& problems);
};

}  // namespace shell
