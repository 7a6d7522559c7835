// Game 4's own tables (its views and finished looks) and its panel items name labels,
// instances and flags that its registration checks, each misspelt name named with its table
// and row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game4/Game4Hotspots.h"
#include "game4/Game4Tables.h"
#include "game4/NHouseMc4.h"
#include "game4/PanelItem.h"
#include "game4/register.h"
#include "template/document/DocumentClasses.h"
#include "template/families/FamilyRegistry.h"

namespace game4test {

namespace {

// The lines a name check of game 4's view tables writes for `views` and `finished`.
std::string viewProblems(const std::vector<game4::ViewRow>& views, const std::vector<game4::FinishedLook>& finished) {
    // The names are checked against the real document, the timeline registered as NHouseMc4, while
    // the rows under test come in as arguments, so a wrong row can be tried without touching the
    // game's own tables.
    rt::Registry registry;
    game4::registerClasses(registry);
    tpl::NameBook book(game4::config(), registry, *registry.timeline("NHouseMc4"));
    tpl::NameCheck check(book);
    game4::checkViewNames(check, views, finished);
    std::string out;
    for (const auto& p : check.problems()) out += p + "\n";
    return out;
}

}  // namespace

TEST(Game4Registration, AMisspeltNameOfItsViewTablesIsNamedWithItsTableAndRow) {
    // The tables as they stand must give no line at all, so a line found in the cases below comes
    // from the misspelling.
    EXPECT_EQ(viewProblems(game4::views(), game4::finishedLooks()), "");
    struct Case {
        const char* line;
        void (*misspell)(std::vector<game4::ViewRow>&, std::vector<game4::FinishedLook>&);
    };
    // Messages count rows from 1 and the vectors from 0, so `v[1]` is reported as row 2. The last
    // case alters the very number its row is named by, hence "row 2 (mv40)".
    const Case cases[] = {
        {"views: row 1 (main) right: no frame label \"f11\" in the document",
         [](auto& v, auto&) { v[0].right = "f11"; }},
        {"views: row 2 (f1) container: no instance \"Clip9\" placed in the document on frame 5",
         [](auto& v, auto&) { v[1].container = "Clip9"; }},
        {"finishedLooks: row 1 (mv1): no flag \"StarDnoe\"", [](auto&, auto& f) { f[0].flag = "StarDnoe"; }},
        {"finishedLooks: row 2 (mv40): no hotspot mv40 in the map", [](auto&, auto& f) { f[1].hotspot = 40; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Fresh copies for each case keep one misspelling from leaking into the next.
        auto views = game4::views();
        auto finished = game4::finishedLooks();
        c.misspell(views, finished);
        const std::string why = viewProblems(views, finished);
        EXPECT_NE(why.find(c.line), std::string::npos) << why;
    }
}

TEST(Game4Registration, APanelItemsMisspeltNamesAreRefusedWhenTheGameRegisters) {
    rt::Registry registry;
    game4::registerClasses(registry);
    auto desc = std::make_shared<game4::PanelItemDesc>();
    // The clip built below has the single label "a2", so "a9" cannot be found.
    desc->opened = tpl::atLabel("a9");
    // One reward row holds two wrong names, the instance and the flag, and each must get its own
    // line.
    desc->rewards = {{"fingerprint9", "fingerprint1Nun", game4::kFingerprint}};
    desc->stages.stages = {tpl::stageAt(tpl::atFrame(1), "lid", 0, "open2", tpl::atLabel("a2"))};
    rt::Timeline tl;
    tl.frames = 2;
    tl.autoplay = false;
    tl.labels = {{"a2", 2}};
    tl.placements = {rt::place("", "fingerprint1", 2, 2)};
    // The member has to be in the registry before `registerGame` runs, as that call checks it. It
    // is added outside the `try`, so an error thrown here fails the test instead of passing for
    // the refusal.
    tpl::addMember<game4::PanelItem>(registry, "BadItem", desc, tl);
    std::string why;
    try {
        tpl::registerGame<game4::NHouseMc4>(registry, "Refused", game4::config(), *registry.timeline("NHouseMc4"));
    } catch (const tpl::ConfigError& e) {
        why = e.what();
    }
    // The refusal must leave no class behind under the new name.
    EXPECT_FALSE(registry.has("Refused"));
    // One exception carries all four lines, so the check has to gather its problems and not stop
    // at the first.
    for (const char* line : {"member BadItem: opened: no label \"a9\" in the clip it names",
                             "member BadItem: reward fingerprint9: no instance \"fingerprint9\" placed in BadItem",
                             "member BadItem: reward fingerprint9: no flag \"fingerprint1Nun\"",
                             "member BadItem: stage 1 area: no instance \"lid\" placed in BadItem"})
        EXPECT_NE(why.find(line), std::string::npos) << line << " in\n" << why;
}

}  // namespace game4test
