// Runner lines every game's tests start with: the shell's start-up to a game's play page,
// and a new game through its instructions page to its first view.
#pragma once

#include <string>

namespace apptest {

// Start-up to the host screen: title, instructions, the select screen.
inline constexpr const char* kToSelect =
    "waitfor shell frame 2 30000\n"
    "tap shell/play_btn\n"
    "tap shell/next_btns\n"
    "waitfor shell label \"main\" 5000\n";

// The select screen's button m<n>, the loading, then game `n`'s play page.
inline std::string launchGame(int n) {
    return "tap shell/lmc/m" + std::to_string(n) + "\n"
           "waitfor game label \"playpage\" 30000\n"
           "wait 200\n";
}

// Start-up to game `n`'s play page: title, instructions, host screen, select, loading.
inline std::string toPlayPage(int n) { return kToSelect + launchGame(n); }

// New game, its instructions page and the shell's go button.
inline constexpr const char* kNewGame =
    "tap game/play_btn\n"
    "expect game label \"instrcutionpage\"\n"
    "tap game/next_btns\n"
    "expect game label \"main\"\n";

}  // namespace apptest
