// Game 1 played through the pack as a player would: each .script file of this folder is a
// runner script that starts at the shell's select screen, drives the pointer over named clips
// and the virtual clock, and checks what the player and the save file would show. The same
// scripts, played line by line, check every record the game would save along the way.
#include "game1/Game1Tables.h"
#include "tests/common/KilledRuns.h"
#include "tests/common/PlayScript.h"

namespace {

const std::filesystem::path kDir(GAME1_PLAY_DIR);

void expectPasses(const std::string& name) { apptest::expectPlayPasses(kDir / name); }
void everySaveAlongIsTrusted(const std::string& name) { EXPECT_GT(apptest::expectEverySaveTrusted(kDir / name), 100); }

}  // namespace

TEST(Game1Play, NewGameToTheFinalPage) { expectPasses("win.script"); }
TEST(Game1Play, ExitMidRunAndContinue) { expectPasses("exit_continue.script"); }
TEST(Game1Play, LocksPuzzlesAndDrops) { expectPasses("edges.script"); }
TEST(Game1Play, HomeDuringTheDoorWaitThenContinue) { expectPasses("door_home.script"); }
TEST(Game1Play, EverySaveOfAWholeRunIsTrusted) { everySaveAlongIsTrusted("win.script"); }
TEST(Game1Play, EverySaveAroundExitAndContinueIsTrusted) { everySaveAlongIsTrusted("exit_continue.script"); }
TEST(Game1Play, EverySaveThroughLocksPuzzlesAndDropsIsTrusted) { everySaveAlongIsTrusted("edges.script"); }

// Ended as by a kill at every tenth line of the winning run and after each take and use,
// as it stands and just after a save, then continued from the file on disk.
TEST(Game1KilledRun, AWinningRunEndedAnywhereContinuesAsItsLastWriteLeftIt) {
    EXPECT_GT(apptest::expectKilledRunsContinue({std::filesystem::path(GAME1_PLAY_DIR) / "win.script", "varnholt"}), 100);
}

// Continued, saved by the game at once and opened again, every record the game trusts is
// trusted again: its own part-way record, the edge records made from it, the other games'
// records copied under its name.
TEST(Game1KilledRun, EveryRecordTheGameTrustsIsTrustedAfterItsNextSave) {
    EXPECT_GE(apptest::expectEveryTrustedRecordStaysTrusted(GAME1_PLAY_DIR, "varnholt", game1::config()), 6);
}

// Saved at any line from the winning action to the final page, the run continues to its
// final page with its score, and is never played on.
TEST(Game1KilledRun, AWonRunSavedBeforeItsFinalPageContinuesToIt) {
    EXPECT_GE(apptest::expectWonRunsEndOnTheFinalPage(std::filesystem::path(GAME1_PLAY_DIR) / "win.script", "varnholt"), 1);
}
