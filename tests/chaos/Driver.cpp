/*
 * Starts one headless app and plays runner lines into it, noting them in the transcript and, when
 * open, the replay file. run() is the one path by which the methods here act on the started app;
 * toPlayPage() comes first, then intoGame(), whose taps count on the play page being shown.
 * comment() adds to the records without touching the app.
 */
#include "tests/chaos/Driver.h"

#include <sstream>

#include "app/runner.h"

namespace chaos {

Driver::Driver(const std::filesystem::path& dataDir, const std::string& arch, const std::filesystem::path& replayFile) {
    app::AppOptions o;
    o.headless = true;
    o.dataDir = dataDir.string();
    o.arch = arch;
    o.traceToStderr = false;
    app_ = std::make_unique<app::HeadlessApp>(o, app::registerModules);
    app_->start();
    if (!replayFile.empty()) {
        replay_.open(replayFile, std::ios::trunc);
        replay_ << "# escapepack --headless" << (arch.empty() ? "" : " --arch " + arch) << " --data-dir DIR --script "
                << replayFile.filename().string() << " (DIR empty, or holding what the session found there)\n";
        replay_.flush();
    }
}

Driver::~Driver() = default;

bool Driver::run(const std::string& lines, std::string& error) {
    // Recorded and flushed before the lines run, so a batch that fails or brings the process down
    // is already in the replay.
    transcript_ += lines;
    if (replay_.is_open()) {
        replay_ << lines;
        replay_.flush();
    }
    std::istringstream in(lines);
    std::ostringstream out, err;
    int rc = app::runScript(in, *app_, out, err);
    if (rc == 0) return true;
    error = err.str();
    return false;
}

void Driver::comment(const std::string& text) {
    std::string line = "# ";
    // A line break in the text becomes a space; what followed it would otherwise stand outside the
    // # and be run.
    for (char c : text) line += c == '\n' ? ' ' : c;
    line += "\n";
    transcript_ += line;
    if (replay_.is_open()) {
        replay_ << line;
        replay_.flush();
    }
}

bool Driver::exited() const { return app_->appService().exitRequested(); }

bool Driver::toPlayPage(const Game& game, std::string& error) {
    return run(
        "waitfor shell frame 2 20000\n"
        "tap play_btn\n"
        "expect shell frame 3\n"
        "tap next_btns\n"
        "expect shell label main\n"
        "tap lmc/m" +
            std::to_string(game.number) +
            "\n"
            "waitfor game frame 2 20000\n"
            "wait 150\n"
            "expect game label playpage\n",
        error);
}

bool Driver::continueOffered() {
    // The button must be visible and on frame 1; a missing game or button counts as no offer.
    rt::Clip* g = app_->player().anchor("game");
    rt::Clip* load = g ? g->child("loadbtn") : nullptr;
    return load && load->visible && load->currentFrame() == 1;
}

bool Driver::intoGame(bool& continued, std::string& error) {
    continued = continueOffered();
    if (continued) return run("tap game/loadbtn\nwait 100\n", error);
    return run(
        "tap game/play_btn\n"
        "expect game label instrcutionpage\n"
        "tap game/next_btns\n"
        "expect game label main\n",
        error);
}

}  // namespace chaos
