// Game 4 played through the pack as a player would: each .script file of this folder is a
// runner script that starts at the shell's select screen, drives the pointer over named clips
// and the virtual clock, and checks what the player and the save file would show. A script
// with a .store file of the same name continues the run that record was left by (it is the
// store "tollimer" the app finds at start-up).
#include <filesystem>

#include "tests/common/PlayScript.h"

namespace {

void expectPasses(const std::string& name) {
    const std::filesystem::path dir(GAME4_PLAY_DIR);
    std::vector<std::pair<std::filesystem::path, std::string>> stores;
    if (std::filesystem::exists(dir / (name + ".store"))) stores.emplace_back(dir / (name + ".store"), "tollimer.store");
    const apptest::PlayRun r = apptest::runPlayScript(dir / (name + ".script"), stores);
    EXPECT_EQ(r.code, 0) << name << " failed:\n" << r.err << "\noutput:\n" << r.out;
}

}  // namespace

TEST(Game4Play, ExploreTheViewsThenHomeWithACloseUpOpenAndContinue) { expectPasses("explore"); }
TEST(Game4Play, TheClockTheColourBoardAndPaperTwoThenHomeAndContinue) { expectPasses("puzzles"); }
TEST(Game4Play, TheExitDoorAndTheEscapeToTheFinalPage) { expectPasses("escape"); }
