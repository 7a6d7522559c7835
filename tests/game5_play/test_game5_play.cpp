// Game 5 played through the pack as a player would: each .script file of this folder is a
// runner script that starts at the shell's select screen, drives the pointer over named clips
// and the virtual clock, and checks what the player and the save file would show. The win
// script is also played in steps, with the overlap check on every screen it settles on: each
// room view, each close-up in each state the run reaches, the item panel's pages and the
// final page.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/app_host.h"
#include "tests/common/AppTest.h"
#include "tests/common/Overlap.h"
#include "game5/Game5Tables.h"
#include "tests/common/KilledRuns.h"
#include "tests/common/PlayScript.h"

namespace {

class Game5Play : public apptest::AppTest {
protected:
    static std::string read(const std::string& name) {
        std::ifstream in(std::string(GAME5_PLAY_DIR) + "/" + name);
        EXPECT_TRUE(in.good()) << "cannot read " << name;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void play(const std::string& name) {
        apptest::PlayRun r = apptest::runPlayScript(std::string(GAME5_PLAY_DIR) + "/" + name);
        EXPECT_EQ(r.code, 0) << name << " failed:\n" << r.err << "\noutput:\n" << r.out;
    }
};

// A line after which the screen has settled: a view reached, a close-up opened or closed, an
// animation ended, the item panel opened.
bool settles(const std::string& line) {
    for (const char* start : {"expect game label ", "expect MyVar5.HitClip ", "waitfor ", "expect game/panel frame "})
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

TEST_F(Game5Play, NewGameToTheFinalPageAndTheEndOfTheChain) { play("win.script"); }

TEST_F(Game5Play, ExitTwiceAndHomeThenContinue) { play("exit_continue.script"); }

TEST_F(Game5Play, NoControlsOverlapOnAnyScreenOfTheRun) {
    startApp("Ads", app::registerModules);
    std::istringstream in(read("win.script"));
    std::string line, chunk;
    int screens = 0, lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        chunk += line + "\n";
        if (!settles(line)) continue;
        runScript(chunk);
        chunk.clear();
        if (HasFailure()) return;
        ++screens;
        const std::string where = "win.script line " + std::to_string(lineNo) + ": " + line;
        EXPECT_TRUE(apptest::noOverlappingControls(app_->player(), where));
        EXPECT_TRUE(apptest::nothingBeneathOpenPanel(*app_, where));
        EXPECT_TRUE(apptest::noTextTooSmall(app_->player(), where));
        EXPECT_TRUE(apptest::noWordsCovered(app_->player(), where));
        EXPECT_TRUE(apptest::noWordsRunOut(app_->player(), where));
    }
    runScript(chunk);
    EXPECT_GT(screens, 100);
}

// The item panel shows like a dialog: a room arrow beside an open page reaches nothing.
TEST_F(Game5Play, ARoomArrowBesideAnOpenPanelPageReachesNothing) {
    apptest::expectRoomArrowBesideOpenPageReachesNothing(std::filesystem::path(GAME5_PLAY_DIR) / "win.script");
}

}  // namespace

// Ended as by a kill at every tenth line of the winning run and after each take and use,
// as it stands and just after a save, then continued from the file on disk.
TEST(Game5KilledRun, AWinningRunEndedAnywhereContinuesAsItsLastWriteLeftIt) {
    EXPECT_GT(apptest::expectKilledRunsContinue({std::filesystem::path(GAME5_PLAY_DIR) / "win.script", "brisquel"}), 100);
}

// Continued, saved by the game at once and opened again, every record the game trusts is
// trusted again: its own part-way record, the edge records made from it, the other games'
// records copied under its name.
TEST(Game5KilledRun, EveryRecordTheGameTrustsIsTrustedAfterItsNextSave) {
    EXPECT_GE(apptest::expectEveryTrustedRecordStaysTrusted(GAME5_PLAY_DIR, "brisquel", game5::config()), 6);
}

// Saved at any line from the winning action to the final page, the run continues to its
// final page with its score, and is never played on.
TEST(Game5KilledRun, AWonRunSavedBeforeItsFinalPageContinuesToIt) {
    EXPECT_GE(apptest::expectWonRunsEndOnTheFinalPage(std::filesystem::path(GAME5_PLAY_DIR) / "win.script", "brisquel"), 1);
}
