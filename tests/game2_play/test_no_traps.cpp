// No traps on any screen a player of game 2 reaches: the play scripts of this folder are run
// a screen at a time, and every time the game settles on a new frame or opens or closes its
// item panel the overlap check runs on what is shown (no two controls that take input
// overlap unless one holds the other).
#include "tests/common/PlayScript.h"

namespace {

int walk(const std::string& name) { return apptest::walkScreens(std::filesystem::path(GAME2_PLAY_DIR) / name); }

TEST(Game2NoTraps, EveryScreenOfAWinningRun) { EXPECT_GT(walk("win.script"), 70); }
TEST(Game2NoTraps, EveryScreenOfHomeAndContinue) { EXPECT_GT(walk("home_continue.script"), 70); }
TEST(Game2NoTraps, EveryScreenAroundTheExit) { EXPECT_GT(walk("exit_home.script"), 70); }

// The item panel shows like a dialog: a room arrow beside an open page reaches nothing.
TEST(Game2NoTraps, ARoomArrowBesideAnOpenPanelPageReachesNothing) {
    apptest::expectRoomArrowBesideOpenPageReachesNothing(std::filesystem::path(GAME2_PLAY_DIR) / "win.script");
}

}  // namespace
