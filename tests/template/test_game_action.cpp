// A call into the game from a table or a family member: one taking FamilyHost& runs in every
// game, one taking a game class runs only in games of that class; an empty callable makes an
// empty action, which does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/template/TestDocument.h"
#include "tests/template/TestRoom.h"
#include "tests/template/TestSelect.h"

namespace tpltest {
namespace {

std::vector<std::string>& ran() {
    static std::vector<std::string> lines;
    return lines;
}

void roomEnding(tpl::RoomGame&) { ran().push_back("room fn"); }

TEST(GameActions, RunInTheGamesOfTheClassTheyTake) {
    TestRoom room;
    TestSelect select;
    TestDocument doc;
    const std::vector<tpl::GameAction> actions = {
        [](tpl::FamilyHost&) { ran().push_back("any"); },
        [](tpl::DocumentGame&) { ran().push_back("document"); },
        [](tpl::RoomGame&) { ran().push_back("room"); },
        roomEnding,
        std::function<void(tpl::SelectGame&)>([](tpl::SelectGame&) { ran().push_back("select"); }),
        [](TestDocument&) { ran().push_back("own"); },
    };
    struct Case {
        const char* game;
        tpl::FamilyHost* host;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"room", &room, {"any", "document", "room", "room fn"}},
        {"select", &select, {"any", "document", "select"}},
        {"document", &doc, {"any", "document", "own"}},
    };
    for (const auto& c : cases) {
        ran().clear();
        for (const auto& a : actions) {
            ASSERT_TRUE(a);
            a(*c.host);
        }
        EXPECT_EQ(ran(), c.runs) << c.game;
    }
}

TEST(GameActions, EmptyCallablesMakeEmptyActions) {
    TestRoom room;
    const tpl::GameAction empties[] = {
        tpl::GameAction(),
        nullptr,
        std::function<void(tpl::FamilyHost&)>(),
        std::function<void(tpl::RoomGame&)>(),
        static_cast<void (*)(tpl::RoomGame&)>(nullptr),
    };
    for (const auto& a : empties) {
        EXPECT_FALSE(a);
        a(room);  // does nothing
    }
}

}  // namespace
}  // namespace tpltest
