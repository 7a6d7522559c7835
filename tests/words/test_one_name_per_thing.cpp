// One name per thing in each game: every play script of a game's play folder is run a screen
// at a time, and no two frames of the game carry the same title, no two controls of its room
// views the same words, and no two of its items the same name (see tests/common/Captions.h).
#include <algorithm>
#include <filesystem>
#include <set>

#include "game1/Game1Tables.h"
#include "game2/Game2Tables.h"
#include "game3/Game3Tables.h"
#include "game4/Game4Tables.h"
#include "game5/Game5Tables.h"
#include "tests/common/Captions.h"

namespace {

namespace fs = std::filesystem;

struct GameCase {
    const char* folder;                // its play folder under tests/
    const tpl::DocumentConfig* config;
    const char* store;                 // the name a .script's .store takes in the data folder
    std::set<std::string> pieces;      // pick-ups of one counted item, named alike
};

std::vector<GameCase> games() {
    return {{"game1_play", &game1::config(), "game1.store"},
            {"game2_play", &game2::config(), "game2.store"},
            {"game3_play", &game3::config(), "game3.store"},
            {"game4_play", &game4::config(), "tollimer.store", {"Round"}},
            {"game5_play", &game5::config(), "game5.store"}};
}

std::string report(const std::string& what, const apptest::NameBook& book) {
    std::string out = what + ":";
    for (const auto& c : book.clashes()) out += "\n  " + c;
    return out;
}

class OneNamePerThing : public ::testing::TestWithParam<GameCase> {};

TEST_P(OneNamePerThing, OnEveryScreenOfItsPlayScripts) {
    const GameCase& g = GetParam();
    const fs::path dir = fs::path(TESTS_DIR) / g.folder;
    std::vector<fs::path> scripts;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".script") scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
    ASSERT_FALSE(scripts.empty()) << dir;
    apptest::NameBook titles, controls;
    int screens = 0;
    for (const auto& s : scripts) {
        std::vector<std::pair<fs::path, std::string>> stores;
        fs::path store = s;
        store.replace_extension(".store");
        if (fs::exists(store)) stores.emplace_back(store, g.store);
        screens += apptest::walkNames(s, stores, titles, controls, g.pieces);
    }
    EXPECT_GT(screens, 30);
    EXPECT_TRUE(titles.clashes().empty()) << report(g.config->gameName + " titles", titles);
    EXPECT_TRUE(controls.clashes().empty()) << report(g.config->gameName + " room-view controls", controls);
    EXPECT_TRUE(apptest::itemsNamedOnce(*g.config));
}

INSTANTIATE_TEST_SUITE_P(EachGame, OneNamePerThing, ::testing::ValuesIn(games()),
                         [](const auto& info) { return std::string(info.param.folder).substr(0, 5); });

}  // namespace
