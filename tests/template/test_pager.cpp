// The bar pager on its own: slots laid out from the page size and the slots per page, so that
// every icon stays inside its page; pages along either axis with the arrows named by the
// settings; the step back to the first page.
#include "template/document/BarScroller.h"
#include "template/room/RoomClasses.h"
#include "tests/common/AppTest.h"
#include "tests/template/TestDocument.h"

namespace tpltest {

namespace {

tpl::BarPagerParams tall() {
    tpl::BarPagerParams p;
    p.step = 390;
    p.first = 0;
    p.pages = 5;
    return p;
}

void registerPagers(rt::Registry& r) {
    tpl::registerTemplateClasses(r);
    tpl::registerBar(r, "TallBar", "TallStrip", tall(), 20, {}, 20);
    tpl::registerBar(r, "WideBar", "WideStrip", docBar(), 9, {}, 9);
    rt::Timeline root;
    root.autoplay = false;
    root.placements.push_back(rt::place("TallBar", "tall", 1, 1, 0, 60));
    root.placements.push_back(rt::place("WideBar", "wide", 1, 1, 300, 480));
    r.addPlain("PagerRoot", root);
}

}  // namespace

class Pager : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        startApp("PagerRoot", registerPagers);
    }
    tpl::BarScroller& bar(const char* name) {
        return *dynamic_cast<tpl::BarScroller*>(app_->player().root()->child(name));
    }
};

TEST_F(Pager, EverySlotOfA390PageLiesInsideItsPage) {
    rt::Clip* strip = bar("tall").content();
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        rt::Clip* slot = strip->child("nn" + std::to_string(k));
        ASSERT_NE(slot, nullptr);
        const int page = k / 4;
        // Seen through the bar's one-page window with the strip on that page, a 70-unit icon
        // centred on the slot is whole.
        const double inWindow = tall().pagePosition(page) + slot->y;
        EXPECT_GE(inWindow - 35, 0);
        EXPECT_LE(inWindow + 35, 390);
        EXPECT_DOUBLE_EQ(slot->x, 40);
    }
    // Four a page, evenly spaced.
    EXPECT_DOUBLE_EQ(strip->child("nn1")->y - strip->child("nn0")->y, 97.5);
    EXPECT_DOUBLE_EQ(strip->child("nn4")->y, 390 + 48.75);
}

TEST_F(Pager, TallBarPagesItsFivePagesAndNoFurther) {
    std::string up = "tap shell/tall/Up_Arr\nwait 500\n";
    std::string down = "tap shell/tall/Down_Arr\nwait 500\n";
    runScript(down + "expect shell/tall/content.y 0\n" + up + "expect shell/tall/content.y -390\n" + up + up + up +
              "expect shell/tall/content.y -1560\n"
              "expect shell/tall/Up_Arr.alpha 0.4\n"
              "expect shell/tall/Down_Arr.alpha 1\n" +
              up + "expect shell/tall/content.y -1560\n" + down + down + down + down +
              "expect shell/tall/content.y 0\n"
              "expect shell/tall/Down_Arr.alpha 0.4\n");
}

TEST_F(Pager, WideBarPagesSidewaysWithItsOwnArrows) {
    rt::Clip* strip = bar("wide").content();
    // Three slots a page, side by side, at the page's height.
    EXPECT_DOUBLE_EQ(strip->child("nn0")->x, 53.5);
    EXPECT_DOUBLE_EQ(strip->child("nn3")->x, 321 + 53.5);
    EXPECT_DOUBLE_EQ(strip->child("nn3")->y, 40);
    runScript("press shell/wide/mov_up1\nrelease shell/wide/mov_up1\n"
              "wait 1000\n"
              "expect shell/wide/content.x -240.75\n"  // halfway in time, quadratic ease-out
              "wait 1000\n"
              "expect shell/wide/content.x -321\n"
              "expect shell/wide/content.y 0\n"
              "tap shell/wide/mov_up1\nwait 2000\n"
              "expect shell/wide/content.x -642\n"
              "tap shell/wide/mov_up1\nwait 2000\n"
              "expect shell/wide/content.x -642\n"
              // The back arrow acts on its press.
              "press shell/wide/mov_dwn\nwait 2000\n"
              "expect shell/wide/content.x -321\n"
              "release shell/wide/mov_dwn\n");
}

TEST_F(Pager, BackToTheFirstPageInItsOwnTime) {
    runScript("tap shell/wide/mov_up1\nwait 2000\ntap shell/wide/mov_up1\nwait 2000\n"
              "expect shell/wide/content.x -642\n");
    bar("wide").goFirstPage(400);
    runScript("wait 399\n");
    EXPECT_LT(bar("wide").position(), 0);
    runScript("wait 1\n"
              "expect shell/wide/content.x 0\n"
              "expect shell/wide/mov_dwn.alpha 0.4\n");
    // Already there: nothing moves.
    bar("wide").goFirstPage();
    runScript("wait 2000\nexpect shell/wide/content.x 0\n");
}

}  // namespace tpltest
