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
    static constexpr int kGames = 5;        // the pack's games, numbered from 1
    std::array<std::string, kGames + 1> videoLinks;  // walkthrough links by game number (index 0 unused)

    // The most a settings file may hold; a larger one is not read.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    // Where the settings file is looked for, in order, when $ESCAPEPACK_SHELL_SETTINGS is not
    // set: beside the running binary, in its data folder (`../share/escapepack` from it), in
    // the source tree it was built from, then in the data folder it was built to be installed in.
    static std::vector<std::string> searchPath();
    // Path of the file read at start-up: $ESCAPEPACK_SHELL_SETTINGS, else the first place of
    // searchPath() that holds something (the first place when none does).
    static std::string defaultPath();
    // Reads `path` when it is a regular file of at most kMaxFileBytes; false, with the reason
    // (and, for a missing default file, the places looked in) in `problems`, when it cannot.
    // Lines that are neither a setting nor a comment are listed in `problems`.
    bool load(const std::string& path, std::vector<std::string>& problems);
    // Parses settings text (same rules as the file).
    void parse(const std::string& text, std::vector<std::string>& problems);
};

}  // namespace shell
