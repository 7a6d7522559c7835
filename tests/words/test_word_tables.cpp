// Each game's word table holds the words its looks say and nothing else: registering the
// game looks up every row, so a row a reworded look no longer says stands out here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game1/Game1Looks.h"
#include "game1/register.h"
#include "game2/Game2Looks.h"
#include "game2/register.h"
#include "game3/Game3Looks.h"
#include "game3/register.h"
#include "runtime/registry.h"

namespace {

struct GameWords {
    const char* game;
    void (*registerClasses)(rt::Registry&);
    const tpl::WordTable& (*words)();
};

TEST(WordTables, EveryRowOfAGamesWordsIsSaidByALookOfTheGame) {
    const GameWords games[] = {{"game1", game1::registerClasses, game1::wordTable},
                               {"game2", game2::registerClasses, game2::wordTable},
                               {"game3", game3::registerClasses, game3::wordTable}};
    for (const auto& g : games) {
        SCOPED_TRACE(g.game);
        rt::Registry registry;
        g.registerClasses(registry);
        EXPECT_EQ(g.words().unused(), std::vector<std::string>{});
    }
}

}  // namespace
