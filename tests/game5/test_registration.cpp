// Game 5's spot places name the spots of its rooms and their classes, which its registration
// checks, each misspelt name named with its table and row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game5/Game5Content.h"
#include "game5/Game5Tables.h"
#include "game5/register.h"
#include "template/document/NameCheck.h"

namespace game5test {

namespace {

// The lines a name check of game 5's spot places writes for `places`.
std::string spotProblems(const std::vector<game5::SpotPlace>& places) {
    rt::Registry registry;
    game5::registerClasses(registry);
    tpl::NameBook book(game5::config(), registry, *registry.timeline("NHouseMc5"));
    tpl::NameCheck check(book);
    game5::checkSpotNames(check, places);
    std::string out;
    for (const auto& p : check.problems()) out += p + "\n";
    return out;
}

}  // namespace

TEST(Game5Registration, AMisspeltSpotPlaceIsNamedWithItsRow) {
    EXPECT_EQ(spotProblems(game5::spotPlaces()), "");
    struct Case {
        const char* line;
        void (*misspell)(std::vector<game5::SpotPlace>&);
    };
    const Case cases[] = {
        {"spotPlaces: row 1 (room 1 spot 1): no class \"Symbol126_172\" registered",
         [](auto& p) { p[0].cls = "Symbol126_172"; }},
        {"spotPlaces: row 2 (room 1 spot 9): no such spot in game 5's rooms", [](auto& p) { p[1].spot = 9; }},
        {"spotPlaces: 0 places for spot 2 of room 1 (one needed)", [](auto& p) { p[1].spot = 9; }},
        {"spotPlaces: 2 places for spot 1 of room 2 (one needed)", [](auto& p) { p.push_back(p[7]); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto places = game5::spotPlaces();
        c.misspell(places);
        const std::string why = spotProblems(places);
        EXPECT_NE(why.find(c.line), std::string::npos) << why;
    }
}

}  // namespace game5test
