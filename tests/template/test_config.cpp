// Registration refuses a game that leaves a game-specific setting unset, or whose tables or
// family members name a flag, label or instance the game does not have, and says which.
#include <gtest/gtest.h>

#include "runtime/registry.h"
#include "template/document/BarIcon.h"
#include "template/room/RoomClasses.h"
#include "template/families/DialLock.h"
#include "template/families/FamilyRegistry.h"
#include "tests/template/TestDocument.h"
#include "tests/template/TestRoom.h"
#include "tests/template/TestSelect.h"

namespace tpltest {

namespace {

// What registering `config` throws ("" when it registers).
std::string refusal(const tpl::RoomConfig& config) {
    rt::Registry registry;
    try {
        tpl::registerRoomClasses(registry, config, {"B", "S", "P", "Q"}, tpl::panelTimeline(1));
    } catch (const tpl::ConfigError& e) {
        EXPECT_FALSE(registry.has("B")) << "a refused game registers nothing";
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Config, TheTestRoomRegisters) { EXPECT_EQ(refusal(testConfig()), ""); }

TEST(Config, EachRequiredSettingLeftUnsetIsNamed) {
    struct Case {
        const char* setting;
        void (*unset)(tpl::RoomConfig&);
    };
    const Case cases[] = {
        {"moveWaitMs", [](tpl::RoomConfig& c) { c.moveWaitMs.reset(); }},
        {"loopSound", [](tpl::RoomConfig& c) { c.loopSound.reset(); }},
        {"take.zoomScale", [](tpl::RoomConfig& c) { c.take.zoomScale.reset(); }},
        {"bar.step", [](tpl::RoomConfig& c) { c.bar.step.reset(); }},
        {"bar.first", [](tpl::RoomConfig& c) { c.bar.first.reset(); }},
        {"bar.pages", [](tpl::RoomConfig& c) { c.bar.pages.reset(); }},
        {"escapeDoor", [](tpl::RoomConfig& c) { c.escapeDoor.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        tpl::RoomConfig config = testConfig();
        c.unset(config);
        const std::string why = refusal(config);
        EXPECT_NE(why.find("testroom"), std::string::npos) << why;
        EXPECT_NE(why.find(std::string(c.setting) + ":"), std::string::npos) << why;
    }
}

TEST(Config, AGameWithoutAnEscapeFrameNeedsNoDoor) {
    tpl::RoomConfig config = testConfig();
    config.escapeDoor.reset();
    std::erase_if(config.frameRows, [](const tpl::FrameRow& r) { return r.kind == tpl::FrameKind::Escape; });
    EXPECT_EQ(refusal(config), "");
}

TEST(Config, EveryProblemIsListedAtOnce) {
    tpl::RoomConfig config;
    config.gameName = "empty";
    const std::string why = refusal(config);
    for (const char* s : {"frames:", "no play page", "no final page", "moveWaitMs:", "loopSound:", "take.zoomScale:",
                          "bar.step:", "bar.first:", "bar.pages:"})
        EXPECT_NE(why.find(s), std::string::npos) << s << " in\n" << why;
}

TEST(Config, ValuesOutOfRangeAreRefused) {
    tpl::RoomConfig config = testConfig();
    config.moveWaitMs = -1;
    config.bar.pages = 0;
    config.bar.slotInset = 500;
    config.counted = {{9, "IconCount1"}};
    const std::string why = refusal(config);
    for (const char* s : {"moveWaitMs:", "bar.pages:", "bar.slotInset:", "counted:"})
        EXPECT_NE(why.find(s), std::string::npos) << s << " in\n" << why;
}

TEST(Config, AGameOnTheDocumentBaseIsRefusedLikeARoomGame) {
    tpl::DocumentConfig config = docConfig();
    config.loopSound.reset();
    rt::Registry registry;
    try {
        tpl::registerGame<TestDocument>(registry, "Refused", config, {});
        ADD_FAILURE() << "registered";
    } catch (const tpl::ConfigError& e) {
        EXPECT_NE(std::string(e.what()).find("testdoc: settings refused at registration:\n  loopSound:"), std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(registry.has("Refused"));
}

}  // namespace tpltest

namespace tpltest {

// A room game's views from frame 4: its room views, then close-ups labelled by frame - 4.
TEST(Config, RoomViewFramesFollowTheRoomsWithTheirCloseUps) {
    const auto rows = tpl::roomViewFrames({"main", "f1", "f2"}, 27);
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows[0].frame, 4);
    EXPECT_EQ(rows[0].label, "main");
    EXPECT_EQ(rows[2].kind, tpl::FrameKind::RoomView);
    EXPECT_EQ(rows[3].frame, 7);
    EXPECT_EQ(rows[3].label, "f3");
    EXPECT_EQ(rows[3].kind, tpl::FrameKind::CloseUp);
    EXPECT_EQ(rows.back().frame, 33);
    EXPECT_EQ(rows.back().label, "f29");
}

// A bar icon of the game's own class (a picture of its own) stands in the strip under its
// item's name; the others are the template's.
TEST(Config, BarIconsOfTheGamesOwnClass) {
    rt::Registry registry;
    tpl::registerTemplateClasses(registry);
    rt::Timeline own;
    own.placements.push_back(rt::place("", "cc", 1, 1));
    registry.add<tpl::BarIcon>("OwnIcon", own);
    tpl::BarPagerParams params;
    params.step = 300;
    params.first = 0;
    params.pages = 1;
    tpl::registerBar(registry, "B", "S", params, 3, {2}, 3, nullptr, {{3, "OwnIcon"}});
    const rt::Timeline* strip = registry.timeline("S");
    ASSERT_NE(strip, nullptr);
    std::map<std::string, std::string> classes;
    for (const auto& p : strip->placements) classes[p.name] = p.cls;
    EXPECT_EQ(classes["md1"], "BarIcon");
    EXPECT_EQ(classes["md2"], "BarIconCounted");
    EXPECT_EQ(classes["md3"], "OwnIcon");
}

}  // namespace tpltest

namespace tpltest {

namespace {

// The test room's tables without the drop row whose target is missing on purpose (a drop
// there is no match).
tpl::RoomConfig placedConfig() {
    tpl::RoomConfig c = testConfig();
    std::erase_if(c.drops, [](const tpl::DropRow& d) { return d.hits == "ghost"; });
    return c;
}

// What registering the document of test game `Game` (its timeline registered as `cls`) with
// `config` throws ("" when it registers).
template <class Game = TestRoom, class Config>
std::string nameRefusal(const Config& config, const std::string& cls = "TestRoom") {
    rt::Registry registry;
    registerAll(registry);
    // The members of the other test games are theirs to check.
    tpl::clearMemberNames(registry);
    try {
        tpl::registerGame<Game>(registry, "Refused", config, *registry.timeline(cls));
    } catch (const tpl::ConfigError& e) {
        EXPECT_FALSE(registry.has("Refused"));
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Config, EachMisspeltNameOfTheRoomTablesIsNamedWithItsTableAndRow) {
    EXPECT_EQ(nameRefusal(placedConfig()), "");
    EXPECT_NE(nameRefusal(testConfig()).find("drops: row 2 (item 2 on f3): no instance \"ghost\" placed in the "
                                             "document on frame 7"),
              std::string::npos);
    struct Case {
        const char* line;  // expected in the refusal
        void (*misspell)(tpl::RoomConfig&);
    };
    const Case cases[] = {
        {"arrows: row 1 (Rigth_btn on main): no arrow \"Rigth_btn\"",
         [](tpl::RoomConfig& c) { c.arrows.front().arrow = "Rigth_btn"; }},
        {"no frame label \"f99\"", [](tpl::RoomConfig& c) { c.arrows.front().to = "f99"; }},
        {"no flag \"unknown_flag\"", [](tpl::RoomConfig& c) { c.arrows.front().shownWhen = {{"unknown_flag"}}; }},
        {"hotspots: row 1", [](tpl::RoomConfig& c) { c.hotspots.front().view = "mian"; }},
        {"setupFirstOn: no frame label \"mian\"", [](tpl::RoomConfig& c) { c.setupFirstOn = {"mian"}; }},
        {"drops: row 1", [](tpl::RoomConfig& c) { c.drops.front().hits = "nowhere"; }},
        {"no instance \"nowhere\" placed in the document", [](tpl::RoomConfig& c) { c.drops.front().hits = "nowhere"; }},
        {"no flag \"sets_nothing\"", [](tpl::RoomConfig& c) { c.drops.front().sets = "sets_nothing"; }},
        {"handOuts: row 1", [](tpl::RoomConfig& c) { c.handOuts = {{2, {"nope"}, {}, "", 1, {}}}; }},
        {"panelRoutes: row 1", [](tpl::RoomConfig& c) { c.panelRoutes = {{{1}, 2, {1}, {"nope"}}}; }},
        {"escapeDoor: no instance \"doer\"", [](tpl::RoomConfig& c) { c.escapeDoor = "doer"; }},
        {"iconClasses: item 1: no class \"NoIcon\"", [](tpl::RoomConfig& c) { c.iconClasses = {{1, "NoIcon"}}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        tpl::RoomConfig config = placedConfig();
        c.misspell(config);
        const std::string why = nameRefusal(config);
        EXPECT_NE(why.find("testroom: names refused at registration:"), std::string::npos) << why;
        EXPECT_NE(why.find(c.line), std::string::npos) << why;
    }
}

// A select game's arrow rows are the document base's, checked as a room game's are.
TEST(Config, EachMisspeltNameOfASelectGamesArrowRowsIsNamedWithItsTableAndRow) {
    auto refusalOf = [](const tpl::SelectConfig& config) { return nameRefusal<TestSelect>(config, "TestSelect"); };
    EXPECT_EQ(refusalOf(testSelectConfig()), "");
    struct Case {
        const char* line;  // expected in the refusal
        void (*misspell)(tpl::SelectConfig&);
    };
    const Case cases[] = {
        {"arrows: row 1 (Rigth_btn on main): no arrow \"Rigth_btn\"",
         [](tpl::SelectConfig& c) { c.arrows[0].arrow = "Rigth_btn"; }},
        {"arrows: row 1 (Right_btn on mian): no frame label \"mian\"",
         [](tpl::SelectConfig& c) { c.arrows[0].from = "mian"; }},
        {"arrows: row 2 (Left_btn on f1): no frame label \"mian\"",
         [](tpl::SelectConfig& c) { c.arrows[1].to = "mian"; }},
        {"arrows: row 2 (Left_btn on f1): no flag \"downPresed\"",
         [](tpl::SelectConfig& c) { c.arrows[1].shownWhen = {{"downPresed", false}}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        tpl::SelectConfig config = testSelectConfig();
        c.misspell(config);
        const std::string why = refusalOf(config);
        EXPECT_NE(why.find("testselect: names refused at registration:"), std::string::npos) << why;
        EXPECT_NE(why.find(c.line), std::string::npos) << why;
    }
}

TEST(Config, AFamilyMembersMisspeltNamesAreRefusedWhenItsGameRegisters) {
    rt::Registry registry;
    tpl::registerTemplateClasses(registry);
    // Two dials of which only d1 is placed, a clue gate and a reward flag misspelt, a child
    // rule on a child it lacks and a jump of the game to a label it lacks.
    auto lock = std::make_shared<tpl::DialLockDesc>(
        tpl::standardDialLock({2, 2}, "lockClu", "lockDone", {{"pt", "item1Nun", 1, {}}}));
    lock->clip.frames[4].children.push_back({"g7", {}, true});
    lock->clip.frames[4].gameGoto = "mian";
    rt::Timeline tl;
    tl.frames = 4;
    tl.autoplay = false;
    tl.placements = {rt::place("", "d1", 1, 1), rt::place("", "pt", 4, 4)};
    tpl::addMember<tpl::DialLock>(registry, "BadLock", lock, tl);
    rt::Timeline doc = tpl::documentTimeline(docConfig());
    doc.placements.push_back(rt::place("BadLock", "lock", 4, 4));
    std::string why;
    try {
        tpl::registerGame<TestDocument>(registry, "Refused", docConfig(), doc);
    } catch (const tpl::ConfigError& e) {
        why = e.what();
    }
    EXPECT_FALSE(registry.has("Refused"));
    for (const char* line : {"member BadLock: gates: no flag \"lockClu\"",
                             "member BadLock: frame 4: reward pt: no flag \"item1Nun\"",
                             "member BadLock: dials: no instance \"d2\" placed in BadLock",
                             "member BadLock: frame 4: child rule 1 (g7): no instance \"g7\" placed in BadLock",
                             "member BadLock: frame 4: gameGoto: no frame label \"mian\""})
        EXPECT_NE(why.find(line), std::string::npos) << line << " in\n" << why;
    EXPECT_EQ(why.find("lockDone"), std::string::npos) << "a declared flag passes:\n" << why;
}

// The instances the document base drives on its pages must stand there.
TEST(Config, APageWithoutTheButtonTheBaseDrivesIsRefused) {
    rt::Registry registry;
    tpl::registerTemplateClasses(registry);
    rt::Timeline doc = tpl::documentTimeline(docConfig());
    std::erase_if(doc.placements, [](const rt::Placement& p) { return p.name == "again_btn"; });
    std::string why;
    try {
        tpl::registerGame<TestDocument>(registry, "Refused", docConfig(), doc);
    } catch (const tpl::ConfigError& e) {
        why = e.what();
    }
    EXPECT_NE(why.find("frameRows: the finalpages page: no instance \"again_btn\" placed in the document on frame"),
              std::string::npos)
        << why;
    EXPECT_FALSE(registry.has("Refused"));
}

}  // namespace tpltest
