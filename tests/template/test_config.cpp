// Registration refuses a game that leaves a game-specific setting unset, or whose tables or
// family members name a flag, label or instance the game does not have, and says which.
#include <gtest/gtest.h>

#include "runtime/registry.h"
#include "template/document/BarIcon.h"
#include "template/room/LockRow.h"
#include "template/room/RoomClasses.h"
#include "template/families/DialLock.h"
#include "template/families/FamilyRegistry.h"
#include "template/families/SlotBoard.h"
#include "tests/template/TestDocument.h"
#include "tests/template/TestRoom.h"
#include "tests/template/TestSelect.h"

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

// What registering the test document as "Refused", with a `member` class placed on its frame
// 4 as `instance`, throws ("" when it registers).
std::string documentRefusal(rt::Registry& registry, const std::string& member, const std::string& instance) {
    rt::Timeline doc = tpl::documentTimeline(docConfig());
    doc.placements.push_back(rt::place(member, instance, 4, 4));
    try {
        tpl::registerGame<TestDocument>(registry, "Refused", docConfig(), doc);
    } catch (const tpl::ConfigError& e) {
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

// A lock row gives its hotspot (captioned with the close-up's title unless it has words of its
// own), the close-up's title and down arrow back to the view of the first lock that opens it,
// and its twins' miniature entries.
TEST(Config, ALockRowGivesItsHotspotTitleDownArrowAndTwins) {
    tpl::RoomConfig c;
    c.frameRows = tpl::documentFrames({{4, "main", tpl::FrameKind::RoomView, "Room"},
                                       {5, "f1", tpl::FrameKind::CloseUp},
                                       {6, "f2", tpl::FrameKind::CloseUp}},
                                      7);
    c.arrows = {{"Right_btn", "main", "f2"}};
    tpl::addLocks(c, {{.hotspot = "m1", .view = "main", .closeUp = "f1", .title = "Box", .inertWhenAll = {"box_open"},
                       .area = rt::Rect{10, 20, 30, 40}, .twins = {{"box_twin", 0.3}, {"lid_twin", 0.2}}},
                      {.hotspot = "m2", .view = "f2", .closeUp = "f1", .title = "Box again", .caption = "Lid"},
                      {.hotspot = "m3", .view = "main", .caption = "Nothing here", .neverArmed = true}});
    ASSERT_EQ(c.hotspots.size(), 3u);
    EXPECT_EQ(c.hotspots[0].name, "m1");
    EXPECT_EQ(c.hotspots[0].view, "main");
    EXPECT_EQ(c.hotspots[0].opens, "f1");
    EXPECT_EQ(c.hotspots[0].caption, "Box");
    EXPECT_EQ(c.hotspots[0].inertWhenAll, std::vector<std::string>{"box_open"});
    EXPECT_EQ(c.hotspots[0].area->w, 30);
    EXPECT_EQ(c.hotspots[1].caption, "Lid");
    EXPECT_TRUE(c.hotspots[2].neverArmed);
    EXPECT_EQ(c.hotspots[2].opens, "");
    EXPECT_EQ(c.row("f1")->title, "Box");
    EXPECT_EQ(c.row("f2")->title, "");
    EXPECT_EQ(c.row("main")->title, "Room");
    ASSERT_EQ(c.arrows.size(), 2u);
    EXPECT_EQ(c.arrows[1].arrow, "Down_btn");
    EXPECT_EQ(c.arrows[1].from, "f1");
    EXPECT_EQ(c.arrows[1].to, "main");
    const std::vector<std::pair<std::string, std::string>> twins = {{"box_twin", "m1"}, {"lid_twin", "m1"}};
    EXPECT_EQ(c.miniatures, twins);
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
        // A miniature stands under a hotspot, on that hotspot's view.
        {"miniatures: row 1 (plate under h9): no hotspot \"h9\"", [](tpl::RoomConfig& c) { c.miniatures = {{"plate", "h9"}}; }},
        {"miniatures: row 2 (shelf under h2): no instance \"shelf\" placed in the document on frame 5",
         [](tpl::RoomConfig& c) { c.miniatures = {{"plate", "h1"}, {"shelf", "h2"}}; }},
        // The paths the actions of the tables reach, and the frames they send them to.
        {"drops: row 1 (item 1 on f2) after: no instance \"slto2\" placed in the document",
         [](tpl::RoomConfig& c) { c.drops.front().after = tpl::showsClip("slto2", true); }},
        {"drops: row 1 (item 1 on f2) custom: no frame 9 in the clip it names",
         [](tpl::RoomConfig& c) { c.drops.front().custom = tpl::jumpsClip("slot2", tpl::atFrame(9)); }},
        {"drops: row 1 (item 1 on f2) after: no flag \"bxo_hit\"",
         [](tpl::RoomConfig& c) {
             c.drops.front().after = tpl::completesSet({"box_hit", "bxo_hit"}, "slot_hit", "slot2", tpl::atFrame(2));
         }},
        {"handOuts: row 1 (item 1): no instance \"nowhere\" placed in the document",
         [](tpl::RoomConfig& c) {
             c.handOuts = {{2, {"box_hit"}, {}, "box_hit", 1,
                            tpl::withClip("nowhere", [](rt::Clip& clip, tpl::FamilyHost&) { clip.visible = true; })}};
         }},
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
    lock->clip.frames[4].call = tpl::showsClip("Rigth_btn", true);
    lock->onSolve = tpl::jumpsClip("dorr", tpl::atFrame(2));
    rt::Timeline tl;
    tl.frames = 4;
    tl.autoplay = false;
    tl.placements = {rt::place("", "d1", 1, 1), rt::place("", "pt", 4, 4)};
    tpl::addMember<tpl::DialLock>(registry, "BadLock", lock, tl);
    const std::string why = documentRefusal(registry, "BadLock", "lock");
    EXPECT_FALSE(registry.has("Refused"));
    for (const char* line : {"member BadLock: gates: no flag \"lockClu\"",
                             "member BadLock: frame 4: reward pt: no flag \"item1Nun\"",
                             "member BadLock: dials: no instance \"d2\" placed in BadLock",
                             "member BadLock: frame 4: child rule 1 (g7): no instance \"g7\" placed in BadLock",
                             "member BadLock: frame 4: gameGoto: no frame label \"mian\"",
                             "member BadLock: frame 4: call: no instance \"Rigth_btn\" placed in the document",
                             "member BadLock: onSolve: no instance \"dorr\" placed in the document"})
        EXPECT_NE(why.find(line), std::string::npos) << line << " in\n" << why;
    EXPECT_EQ(why.find("lockDone"), std::string::npos) << "a declared flag passes:\n" << why;
}

// A board's slot table: each slot's class records the row's flag, and the board's taps move
// the row's instance; a misspelt flag and an instance the board does not place are refused.
TEST(Config, ASlotBoardsMisspeltSlotFlagAndUnplacedSlotAreRefusedWithTheirRows) {
    rt::Registry registry;
    tpl::registerTemplateClasses(registry);
    const std::vector<tpl::SlotRow> slots = {
        {.instance = "slot1", .cls = "Slot1", .item = 1, .flag = "g1"},
        {.instance = "slot2", .cls = "Slot2", .item = 1, .flag = "g2_hited"},
        {.instance = "slto3", .cls = "Slot3", .item = 1, .flag = "g3"},
    };
    rt::Timeline board;
    board.frames = 2;
    board.autoplay = false;
    for (const auto& r : slots) {
        rt::Timeline slot;
        slot.frames = 4;
        slot.autoplay = false;
        auto desc = std::make_shared<tpl::BoardSlotDesc>(
            tpl::BoardSlotDesc{.flag = r.flag, .usesUp = true, .onFrame = 3, .testFrame = 3});
        tpl::addMember<tpl::BoardSlot>(registry, r.cls, desc, slot);
    }
    // The board places slot3 where the third row names "slto3".
    board.placements = {rt::place("Slot1", "slot1", 1, 1), rt::place("Slot2", "slot2", 1, 1),
                        rt::place("Slot3", "slot3", 1, 1)};
    tpl::addMember<tpl::StageClip>(registry, "Board", tpl::slotBoard(slots, {.filledFrame = 4}), board);
    const std::string why = documentRefusal(registry, "Board", "board");
    EXPECT_FALSE(registry.has("Refused"));
    for (const char* line : {"member Slot2: slot flag: no flag \"g2_hited\"",
                             "member Board: stage 2: no flag \"g2_hited\"",
                             "member Board: stage 3 moves: no instance \"slto3\" placed in Board"})
        EXPECT_NE(why.find(line), std::string::npos) << line << " in\n" << why;
    EXPECT_EQ(why.find("Slot1"), std::string::npos) << "a slot of declared names passes:\n" << why;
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
