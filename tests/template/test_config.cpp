// Registration refuses a game that leaves a game-specific setting unset, and says which.
#include <gtest/gtest.h>

#include "runtime/registry.h"
#include "template/BarIcon.h"
#include "template/RoomClasses.h"
#include "tests/template/TestDocument.h"
#include "tests/template/TestRoom.h"

namespace tpltest {

namespace {

// What registering `config` throws ("" when it registers).
std::string refusal(const tpl::RoomConfig& config) {
    // A fresh registry for each call keeps one case from seeing classes that another one
    // registered.
    rt::Registry registry;
    try {
        tpl::registerRoomClasses(registry, config, {"B", "S", "P", "Q"}, tpl::panelTimeline(1));
    } catch (const tpl::ConfigError& e) {
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not
        // compile in a function returning a string. The check guards against a refusal that comes
        // after some classes are already registered.
        EXPECT_FALSE(registry.has("B")) << "a refused game registers nothing";
        return e.what();
    }
    return "";
}

}  // namespace

// The other cases start from this config and change a few settings, so their refusals mean
// something only while the unchanged config registers.
TEST(Config, TheTestRoomRegisters) { EXPECT_EQ(refusal(testConfig()), ""); }

TEST(Config, EachRequiredSettingLeftUnsetIsNamed) {
    // Pairs the name expected in the message with the function that clears that setting. The
    // lambdas capture nothing, so they convert to plain function pointers.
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
        // Each round starts from a new config, so exactly one setting is unset at a time.
        tpl::RoomConfig config = testConfig();
        c.unset(config);
        const std::string why = refusal(config);
        EXPECT_NE(why.find("testroom"), std::string::npos) << why;
        // The colon is part of the search, so the name must head a problem entry; a mere mention
        // of it elsewhere in the text does not count.
        EXPECT_NE(why.find(std::string(c.setting) + ":"), std::string::npos) << why;
    }
}

// The door is required because of the escape frame: the table above resets escapeDoor with that
// frame in place and is refused, while here the frame goes too and the config registers.
TEST(Config, AGameWithoutAnEscapeFrameNeedsNoDoor) {
    tpl::RoomConfig config = testConfig();
    config.escapeDoor.reset();
    std::erase_if(config.frameRows, [](const tpl::FrameRow& r) { return r.kind == tpl::FrameKind::Escape; });
    EXPECT_EQ(refusal(config), "");
}

TEST(Config, EveryProblemIsListedAtOnce) {
    // Nothing but the name is set. Validation has to gather its problems instead of throwing at
    // the first one, or the later names would be absent from the message.
    tpl::RoomConfig config;
    config.gameName = "empty";
    const std::string why = refusal(config);
    for (const char* s : {"frames:", "no play page", "no final page", "moveWaitMs:", "loopSound:", "take.zoomScale:",
                          "bar.step:", "bar.first:", "bar.pages:"})
        EXPECT_NE(why.find(s), std::string::npos) << s << " in\n" << why;
}

// These settings hold a value, so a check for unset ones would let them through; the ranges must
// be checked as well, and all four problems reported together.
TEST(Config, ValuesOutOfRangeAreRefused) {
    tpl::RoomConfig config = testConfig();
    config.moveWaitMs = -1;
    config.bar.pages = 0;
    config.bar.slotInset = 500;
    config.countedItem = 9;
    const std::string why = refusal(config);
    for (const char* s : {"moveWaitMs:", "bar.pages:", "bar.slotInset:", "countedItem:"})
        EXPECT_NE(why.find(s), std::string::npos) << s << " in\n" << why;
}

TEST(Config, AGameOnTheDocumentBaseIsRefusedLikeARoomGame) {
    tpl::DocumentConfig config = docConfig();
    config.loopSound.reset();
    rt::Registry registry;
    try {
        tpl::registerGame<TestDocument>(registry, "Refused", config, {});
        // Reached only when registration did not throw, which would otherwise let the test pass
        // without checking a message.
        ADD_FAILURE() << "registered";
    } catch (const tpl::ConfigError& e) {
        // The search spans the heading, the line break and the indent, so loopSound must be the
        // first problem listed under the game's name.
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
    // Three rooms and 27 close-ups give 30 rows on frames 4 to 33, row i on frame 4 + i. The first
    // close-up is on frame 7 and so is labelled f3; the last, on frame 33, is f29. A wrong size
    // stops the test before the indexing below.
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
    // The map at the end gives item 3 the class OwnIcon. Item 2 is the counted one and gets
    // BarIconCounted; item 1 falls back to BarIcon.
    tpl::registerBar(registry, "B", "S", params, 3, 2, 3, nullptr, {{3, "OwnIcon"}});
    const rt::Timeline* strip = registry.timeline("S");
    ASSERT_NE(strip, nullptr);
    // Looking icons up by name keeps the test independent of their order in the strip. An icon
    // that is absent reads as an empty class and fails the comparison.
    std::map<std::string, std::string> classes;
    for (const auto& p : strip->placements) classes[p.name] = p.cls;
    EXPECT_EQ(classes["md1"], "BarIcon");
    EXPECT_EQ(classes["md2"], "BarIconCounted");
    EXPECT_EQ(classes["md3"], "OwnIcon");
}

}  // namespace tpltest
