// No traps on any screen a player of game 1 reaches: the play scripts of this folder are run
// a screen at a time, and every time the game settles on a new frame or opens its item panel
// the overlap check runs on what is shown (no two controls that take input overlap unless
// one holds the other).
#include "tests/common/PlayScript.h"

namespace {

int walk(const std::string& name) { return apptest::walkScreens(std::filesystem::path(GAME1_PLAY_DIR) / name); }

TEST(Game1NoTraps, EveryScreenOfAWinningRun) { EXPECT_GT(walk("win.script"), 80); }
TEST(Game1NoTraps, EveryScreenOfTheEdgeCases) { EXPECT_GT(walk("edges.script"), 30); }
TEST(Game1NoTraps, EveryScreenOfExitAndContinue) { EXPECT_GT(walk("exit_continue.script"), 80); }

// The item panel shows like a dialog: a room arrow beside an open page reaches nothing.
TEST(Game1NoTraps, ARoomArrowBesideAnOpenPanelPageReachesNothing) {
    apptest::expectRoomArrowBesideOpenPageReachesNothing(std::filesystem::path(GAME1_PLAY_DIR) / "win.script");
}

}  // namespace
