// One headless app of the whole pack on a data directory, driven only through runner lines,
// with a transcript of every line it ran: the transcript is a runner script that plays the
// same app again (escapepack --headless --data-dir DIR --script FILE), so a failure found
// by a random session can be replayed by hand. When a replay file is given, every line is
// also appended to it at once, so that the file is complete even after a crash. `arch`
// names the processor the app reports (as --arch does; empty: this machine's): the pack
// saves on deactivation and hears the back key only on ARM devices.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/app_host.h"
#include "tests/chaos/Games.h"

namespace chaos {

class Driver {
public:
    explicit Driver(const std::filesystem::path& dataDir, const std::string& arch = "",
                    const std::filesystem::path& replayFile = {});
    ~Driver();

    app::HeadlessApp& app() { return *app_; }
    // Runs runner lines; false, with `error` set to the runner's message, when a line fails
    // or is malformed.
    bool run(const std::string& lines, std::string& error);
    // A comment line in the transcript (and the replay file).
    void comment(const std::string& text);
    // The app asked to exit (the back key, the exit dialog): it reads no further line.
    bool exited() const;
    const std::string& transcript() const { return transcript_; }

    // Start-up, the title and instructions pages, then the game's select button: the game
    // stands on its play page.
    bool toPlayPage(const Game& game, std::string& error);
    // From the play page: continue when a saved game is offered (`loadbtn` on its frame 1),
    // else a new game (`play_btn`, then go on the instructions page). The game then stands
    // in its first view. `continued` tells which.
    bool intoGame(bool& continued, std::string& error);
    // Whether the play page offers continue.
    bool continueOffered();

private:
    std::unique_ptr<app::HeadlessApp> app_;
    std::string transcript_;
    std::ofstream replay_;
};

}  // namespace chaos
