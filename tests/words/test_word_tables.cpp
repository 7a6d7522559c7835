// Each game's word table holds the words its looks say and nothing else: registering the
// game looks up every row (and, for a look that finds its words while it is played, playing
// the game to its end does), so a row a reworded look no longer says stands out here.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game1/Game1Looks.h"
#include "game1/register.h"
#include "game2/Game2Looks.h"
#include "game2/register.h"
#include "game3/Game3Looks.h"
#include "game3/register.h"
#include "game4/Game4Looks.h"
#include "game4/register.h"
#include "game5/Game5Looks.h"
#include "game5/register.h"
#include "runtime/registry.h"
#include "tests/common/PlayScript.h"

namespace {

struct GameWords {
    const char* game;
    void (*registerClasses)(rt::Registry&);
    const tpl::WordTable& (*words)();
    const char* playedBy = nullptr;  // the script that plays the game to its end, when a look finds its words in play
};

TEST(WordTables, EveryRowOfAGamesWordsIsSaidByALookOfTheGame) {
    // Game 4's ball path gates find their words by the frame they turn to.
    const GameWords games[] = {{"game1", game1::registerClasses, game1::wordTable},
                               {"game2", game2::registerClasses, game2::wordTable},
                               {"game3", game3::registerClasses, game3::wordTable},
                               {"game4", game4::registerClasses, game4::words, "game4_play/win.script"},
                               {"game5", game5::registerClasses, game5::words}};
    for (const auto& g : games) {
        SCOPED_TRACE(g.game);
        rt::Registry registry;
        g.registerClasses(registry);
        if (g.playedBy) apptest::expectPlayPasses(std::filesystem::path(TESTS_DIR) / g.playedBy);
        EXPECT_EQ(g.words().unused(), std::vector<std::string>{});
    }
}

}  // namespace
