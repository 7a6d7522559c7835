// The template's looks for the player, written once for every game: the play, instructions
// and final pages in words, the standard buttons captioned from one table and drawn as
// controls, hotspots on their areas with their captions, items named on the bar and the
// proxy, and the bar's strip seen through a one-page window.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/player.h"
#include "template/RoomClasses.h"
#include "template/families/FamilyLooks.h"
#include "tests/common/AppTest.h"
#include "tests/template/TestRoom.h"

namespace tpltest {

namespace {

// Every word a look writes.
std::vector<std::string> wordsIn(const rt::Look& look) {
    std::vector<std::string> out;
    for (const auto& s : look)
        if (s.kind == rt::Shape::Kind::Text && !s.text.empty()) out.push_back(s.text);
    return out;
}

bool writes(const rt::Look& look, const std::string& text) {
    auto w = wordsIn(look);
    return std::find(w.begin(), w.end(), text) != w.end();
}

const rt::Placement* placed(const rt::Timeline& tl, const std::string& name, int frame) {
    for (const auto& p : tl.placements)
        if (p.name == name && p.from <= frame && frame <= p.to) return &p;
    return nullptr;
}

tpl::RoomConfig worded() {
    tpl::RoomConfig c = testConfig();
    c.title = "The Test House";
    c.itemNames = {{1, "Key"}, {3, "Bell"}};
    return c;
}

}  // namespace

TEST(PageWords, HowToPlayFollowsHowItemsAreUsedUnlessTheGameWritesItsOwn) {
    const auto drag = tpl::standardHowToPlay(tpl::ItemUse::Drag);
    const auto select = tpl::standardHowToPlay(tpl::ItemUse::Select);
    ASSERT_EQ(drag.size(), select.size());
    auto says = [](const std::vector<std::string>& lines, const std::string& what) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(says(drag, "drag an item"));
    EXPECT_FALSE(says(drag, "select"));
    EXPECT_TRUE(says(select, "select it"));
    for (const auto* lines : {&drag, &select}) {
        EXPECT_TRUE(says(*lines, "Tap a place"));
        EXPECT_TRUE(says(*lines, "down arrow goes back"));
    }
    tpl::RoomConfig c = worded();
    EXPECT_EQ(c.howToPlayLines(), drag);
    c.itemUse = tpl::ItemUse::Select;
    EXPECT_EQ(c.howToPlayLines(), select);
    c.howToPlay = {"Find the key.", "Open the door."};
    EXPECT_EQ(c.howToPlayLines(), c.howToPlay);
    EXPECT_EQ(c.itemName(1), "Key");
    EXPECT_EQ(c.itemName(2), "");
}

TEST(PageWords, ThePagesCarryTheGamesWordsNotTheirFrameLabels) {
    const tpl::RoomConfig c = worded();
    const rt::Timeline tl = tpl::documentTimeline(c);
    const auto& play = tl.frameLooks.at(2);
    const auto& instructions = tl.frameLooks.at(3);
    const auto& final = tl.frameLooks.at(c.frames);
    EXPECT_TRUE(writes(play, "The Test House"));
    EXPECT_TRUE(writes(instructions, "The Test House"));
    EXPECT_TRUE(writes(instructions, "How to play"));
    for (const auto& line : c.howToPlayLines()) EXPECT_TRUE(writes(instructions, line)) << line;
    EXPECT_TRUE(writes(final, "Score:"));
    EXPECT_TRUE(writes(final, "You escaped!"));
    // No frame says its label; the score's text field starts where "Score:" ends.
    for (const auto& [frame, look] : tl.frameLooks)
        for (const auto& w : wordsIn(look))
            for (const char* label : {"playpage", "instrcutionpage", "finalpages", "main", "f1"}) EXPECT_NE(w, label) << frame;
    const rt::Placement* total = placed(tl, "total_txt", c.frames);
    ASSERT_NE(total, nullptr);
    const auto score = std::find_if(final.begin(), final.end(), [](const rt::Shape& s) { return s.text == "Score:"; });
    EXPECT_GT(total->x, score->x);
    EXPECT_NEAR(total->y, score->y, 1);
    // A room view with a title writes it; one without writes nothing.
    tpl::RoomConfig titled = c;
    for (auto& r : titled.frameRows)
        if (r.label == "main") r.title = "Hall";
    EXPECT_TRUE(writes(tpl::documentTimeline(titled).frameLooks.at(4), "Hall"));
    EXPECT_TRUE(wordsIn(tl.frameLooks.at(4)).empty());
}

TEST(StandardButtons, CaptionedFromTheOneTableAndDrawnAsControls) {
    const rt::Timeline tl = tpl::roomTimeline(worded(), {"B", "S", "P", "Q"});
    int captioned = 0;
    for (const auto& p : tl.placements) {
        const std::string caption = tpl::standardCaption(p.name);
        if (caption.empty()) continue;
        ++captioned;
        EXPECT_EQ(p.caption, caption) << p.name;
        EXPECT_TRUE(p.control) << p.name;
        EXPECT_TRUE(wordsIn(p.look).empty()) << p.name << ": its words are its caption";
    }
    EXPECT_GE(captioned, 14);  // play, continue, more, rate twice, go, sound, home, walkthrough, again, next, arrows
    for (const char* name : {"hm_btn", "mute_btn", "walk_btn", "more_btn", "rateBtn", "next_btns", "play_btn", "loadbtn",
                             "again_btn", "nxtset"}) {
        EXPECT_FALSE(tpl::standardCaption(name).empty()) << name;
        EXPECT_NE(tpl::standardCaption(name), std::string(name));
    }
    EXPECT_EQ(tpl::standardCaption("hm_btn"), "Home");
    EXPECT_EQ(tpl::standardCaption("nxtset"), "Next game");
    EXPECT_EQ(tpl::standardCaption("m7"), "");
    const rt::Timeline panel = tpl::panelTimeline(2);
    const rt::Placement* close = placed(panel, "btn", 2);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->caption, "Close");
}

TEST(Hotspots, StandOnTheirAreasWithTheirCaptionsOrInAGrid) {
    tpl::RoomConfig c = worded();
    c.hotspots[0].caption = "Sofa";
    c.hotspots[0].area = rt::Rect{300, 100, 160, 50};
    const rt::Timeline tl = tpl::roomTimeline(c, {"B", "S", "P", "Q"});
    const rt::Placement* sofa = placed(tl, c.hotspots[0].name, 4);
    ASSERT_NE(sofa, nullptr);
    EXPECT_EQ(sofa->caption, "Sofa");
    EXPECT_TRUE(sofa->control);
    EXPECT_DOUBLE_EQ(sofa->x, 380);
    EXPECT_DOUBLE_EQ(sofa->y, 125);
    ASSERT_EQ(sofa->look.size(), 1u);
    EXPECT_DOUBLE_EQ(sofa->look.front().w, 160);
    EXPECT_DOUBLE_EQ(sofa->look.front().h, 50);
    const rt::Placement* other = placed(tl, c.hotspots[1].name, 4);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->caption.empty()) << "no caption: the renderer shows its name as a stand-in";
    EXPECT_TRUE(other->control);
}

// The bar's strip stands in a holder whose window is one page: the icons of the page shown
// are drawn and pressed, the others are cut away; icons and the proxy name their items.
class BarLooks : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        startApp("BarLooksRoot", [](rt::Registry& r) {
            static const tpl::RoomConfig c = worded();
            tpl::registerTemplateClasses(r);
            tpl::registerRoomClasses(r, c, {"LBar", "LStrip", "LProxy", "LPanel"}, tpl::panelTimeline(2));
            rt::Timeline root;
            root.autoplay = false;
            root.placements.push_back(rt::place("LBar", "pannals", 1, 1, 0, 60));
            root.placements.push_back(rt::place("LProxy", "called", 1, 1, 500, 300));
            r.addPlain("BarLooksRoot", root);
        });
    }
    rt::Clip* find(const std::string& n) { return app_->player().root()->find(n); }
};

TEST_F(BarLooks, OnlyThePageShownIsSeenAndPressable) {
    auto& bar = *dynamic_cast<tpl::BarScroller*>(find("pannals"));
    rt::Clip* strip = bar.content();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->parent()->name(), "window");
    ASSERT_TRUE(strip->parent()->window.has_value());
    const rt::Rect w = *strip->parent()->window;
    EXPECT_EQ(std::vector<double>({w.x, w.y, w.w, w.h}), std::vector<double>({0, 0, 100, 347}));
    // Item 1 on the first page's first slot, item 3 on the second page's first slot.
    for (auto [item, slot] : {std::pair{1, 0}, std::pair{3, 4}}) {
        rt::Clip* icon = strip->child("md" + std::to_string(item));
        rt::Clip* mark = strip->child("nn" + std::to_string(slot));
        icon->x = mark->x;
        icon->y = mark->y;
    }
    rt::Clip* first = strip->child("md1");
    rt::Clip* fifth = strip->child("md3");
    EXPECT_FALSE(first->bounds().empty());
    EXPECT_TRUE(fifth->bounds().empty());
    const rt::Point at = strip->localToGlobal({fifth->x, fifth->y});
    EXPECT_FALSE(fifth->hitTestPoint(at.x, at.y));
    rt::Clip* hit = app_->player().inputTarget(at.x, at.y);
    EXPECT_TRUE(hit != fifth && !(hit && fifth->isAncestorOf(hit)));
    // The arrows lie outside the window and stay pressable.
    EXPECT_FALSE(find("Up_Arr")->bounds().empty());
    EXPECT_FALSE(find("Down_Arr")->bounds().empty());
    strip->y = bar.params().pagePosition(1);
    EXPECT_TRUE(first->bounds().empty());
    EXPECT_FALSE(fifth->bounds().empty());
    const rt::Point now = strip->localToGlobal({fifth->x, fifth->y});
    EXPECT_EQ(app_->player().inputTarget(now.x, now.y), fifth);

    // The item's name where it has one (its number would read like a clue), the number
    // alone where not.
    auto words = [](const rt::Clip& c) {
        std::vector<std::string> w;
        c.forEachShape([&](const rt::Shape& s) {
            if (s.kind == rt::Shape::Kind::Text && !s.text.empty()) w.push_back(s.text);
        });
        return w;
    };
    EXPECT_EQ(words(*first), (std::vector<std::string>{"Key"}));
    EXPECT_EQ(words(*strip->child("md2")), (std::vector<std::string>{"2"}));
    rt::Clip* proxy = find("called");
    proxy->gotoAndStop(3);
    EXPECT_EQ(words(*proxy), (std::vector<std::string>{"Bell"}));
}

// A shade with holes covers every point of its area outside the holes and none inside them,
// whatever the holes: none, one inside, one across an edge, two apart, two overlapping.
TEST(ShadeAround, CoversAllButTheHoles) {
    const rt::Rect stage{0, 0, 1024, 600};
    const std::vector<std::vector<rt::Rect>> cases = {
        {},
        {{300, 100, 400, 300}},
        {{-50, 200, 150, 300}},
        {{0, 60, 100, 390}, {232, 80, 560, 340}},
        {{100, 100, 200, 200}, {250, 150, 200, 200}},
    };
    for (const auto& holes : cases) {
        const rt::Look shade = tpl::shadeAround(stage, holes, 0x70101828);
        for (const auto& s : shade) EXPECT_TRUE(s.hit) << "a shade takes taps";
        for (double x = 5; x < 1024; x += 37)
            for (double y = 5; y < 600; y += 29) {
                const bool inHole = std::any_of(holes.begin(), holes.end(), [&](const rt::Rect& h) {
                    return x > h.x && x < h.right() && y > h.y && y < h.bottom();
                });
                const bool shaded =
                    std::any_of(shade.begin(), shade.end(), [&](const rt::Shape& s) { return s.contains({x, y}); });
                EXPECT_NE(inHole, shaded) << "(" << x << ", " << y << ") with " << holes.size() << " hole(s)";
            }
    }
}

}  // namespace tpltest
