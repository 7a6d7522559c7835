// Game 2's tables are checked by name when the game registers: its own tables register, and
// a misspelt flag, view or close-up in them is refused with a line naming the table and row.
#include <gtest/gtest.h>

#include <string>

#include "game2/Game2Content.h"
#include "game2/Game2Tables.h"
#include "game2/NHouseMc2.h"
#include "template/room/RoomClasses.h"

namespace game2test {

namespace {

// What registering game 2 with `config` throws ("" when it registers).
std::string refusal(const tpl::RoomConfig& config) {
    rt::Registry registry;
    tpl::registerTemplateClasses(registry);
    game2::registerContentClasses(registry);
    rt::Timeline panel = tpl::panelTimeline(5);
    game2::addPanelPages(panel);
    try {
        tpl::registerRoomGame<game2::NHouseMc2>(registry, "NHouseMc2", config, game2::classNames(), std::move(panel),
                                                game2::addContentPlacements);
    } catch (const tpl::ConfigError& e) {
        EXPECT_FALSE(registry.has("NHouseMc2")) << "a refused game registers no document";
        return e.what();
    }
    return "";
}

tpl::HotspotRow& hotspot(tpl::RoomConfig& c, const std::string& name) {
    for (auto& h : c.hotspots)
        if (h.name == name) return h;
    throw std::runtime_error("no hotspot " + name);
}

}  // namespace

TEST(Game2Registration, EveryNameOfItsTablesIsKnown) { EXPECT_EQ(refusal(game2::config()), ""); }

TEST(Game2Registration, AMisspeltFlagViewAndCloseUpAreEachRefusedWithTheirTableAndRow) {
    tpl::RoomConfig c = game2::config();
    // The arrow's drop row (the first), hotspot m1 on "main" and m2 opening "f8".
    ASSERT_EQ(c.drops.front().flags.front().flag, "arrow_hitted");
    c.drops.front().flags.front().flag = "arrow_hited";
    hotspot(c, "m1").view = "mian";
    hotspot(c, "m2").opens = "f77";
    const std::string why = refusal(c);
    EXPECT_NE(why.find("game2: names refused at registration"), std::string::npos) << why;
    EXPECT_NE(why.find("drops: row 1 (item 3 on main): no flag \"arrow_hited\""), std::string::npos) << why;
    EXPECT_NE(why.find("hotspots: row 1 (m1 on mian): no frame label \"mian\""), std::string::npos) << why;
    EXPECT_NE(why.find("hotspots: row 2 (m2 on main): no frame label \"f77\""), std::string::npos) << why;
}

}  // namespace game2test
