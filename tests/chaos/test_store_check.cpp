// The check the random sessions and the save-kill tests end with must itself find a store
// that would not load: a file cut short, a record the game refuses, a copy kept aside, and
// a record the play page does not offer to continue. (If it found nothing, the sessions
// would pass whatever they did to the store.)
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/chaos/Driver.h"
#include "tests/chaos/Games.h"
#include "tests/chaos/StoreCheck.h"

namespace {

namespace fs = std::filesystem;

const chaos::Game* firstRegistered() {
    for (const auto& g : chaos::kGames)
        if (chaos::registered(g)) return &g;
    return nullptr;
}

TEST(StoreCheck, FindsAStoreThatWouldNotLoad) {
    const chaos::Game* game = firstRegistered();
    if (!game) GTEST_SKIP() << "no game is registered in this build";
    const std::string store = game->store;
    struct Case {
        const char* what;
        const char* file;  // the file written: the store's name and this
        const char* contents;
        const char* found;  // part of what the check says
    };
    const Case cases[] = {
        {"a file cut short", ".store", "{\"lastFrame\":5,\"sco", "is damaged"},
        {"a copy kept aside", ".store.damaged", "{}", "kept aside"},
        {"a frame that is no view", ".store", "{\"lastFrame\":1}", "refused its store"},
        {"a record without a frame", ".store", "{\"score\":7}", "refused its store"},
        {"an empty store", ".store", "{}", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = fs::temp_directory_path() / ("chaos_store_check_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / (store + c.file)) << c.contents;
        rt::Record record;
        std::string found = chaos::readStoreFile(dir, *game, record);
        if (found.empty()) {
            chaos::Driver fresh(dir);
            found = chaos::checkThroughGame(fresh, *game, record);
        }
        if (std::string(c.found).empty())
            EXPECT_EQ(found, "");
        else
            EXPECT_NE(found.find(c.found), std::string::npos) << "the check said: " << found;
        fs::remove_all(dir);
    }
}

}  // namespace
