// Game 4's close-ups opened in place: every hotspot of every view opens on top of its view's
// container and closes back to its place, with the arrows hidden meanwhile; the open
// close-up comes back on entering its view and after continue (not the arrow target's);
// finished looks on entry; a hotspot landing on its finished look leaves the
// arrows on, a record naming a hotspot of another view opens nothing, the document's down
// button does nothing with no close-up open. The overlap check runs on every view and
// close-up.
#include "tests/game4/fixture.h"

namespace game4test {

using Game4CloseUps = Game4Test;

namespace {

std::string mv(int n) { return "game/mv" + std::to_string(n); }


}  // namespace

TEST_F(Game4CloseUps, EveryHotspotOpensOnTopOfItsViewAndClosesBackToItsPlace) {
    run(std::string(kToPlayPage) + kNewGame);
    for (const auto& v : game4::views()) {
        game()->gotoAndStop(std::string_view(v.label));
        rt::Clip* container = game()->child(v.container);
        ASSERT_NE(container, nullptr) << v.label;
        for (int n = v.first; n <= v.last; ++n) {
            SCOPED_TRACE("mv" + std::to_string(n));
            rt::Clip* h = container->child("mv" + std::to_string(n));
            ASSERT_NE(h, nullptr);
            const int place = container->childIndex(h);
            // The symbol slide's intro runs with input off for 1.3 s.
            run("tap " + mv(n) + "\n" + (n == 13 ? "wait 1300\n" : "") +
                "expect " + mv(n) + " frame 2\n"
                "expect MyVar4.TopCount " + std::to_string(n) + "\n"
                "expect MyVar4.downPressed true\n"
                "expect MyVar4.cframe " + std::to_string(v.frame) + "\n"
                "expect game/Right_btn hidden\n"
                "expect game/Left_btn hidden\n"
                "expect " + mv(n) + "/MClip1/Down_btn visible\n");
            EXPECT_EQ(container->childIndex(h), container->numChildren() - 1);
            EXPECT_TRUE(noOverlaps(v.label + ", close-up of mv" + std::to_string(n)));
            run("tap " + mv(n) + "/MClip1/Down_btn\n"
                "expect " + mv(n) + " frame 1\n"
                "expect MyVar4.TopCount 0\n"
                "expect MyVar4.downPressed false\n"
                "expect " + mv(n) + ".buttonMode true\n" +
                (v.right.empty() ? "" : "expect game/Right_btn visible\n") +
                (v.left.empty() ? "" : "expect game/Left_btn visible\n"));
            EXPECT_EQ(container->childIndex(h), place);
        }
        EXPECT_TRUE(noOverlaps(v.label));
    }
}

TEST_F(Game4CloseUps, AnOpenCloseUpSurvivesHomeAndContinueWithTheArrowsHidden) {
    run(std::string(kToPlayPage) + kNewGame + "tap game/mv3\nwait 500\n"
        "tap game/hm_btn\ntap hmeyes_Btn\n"
        "expect store tollimer TopCount 3\n"
        "expect store tollimer downPressed true\n"
        "expect store tollimer cframe 4\n"
        "tap shell/lmc/m4\nwaitfor game label \"playpage\" 30000\nwait 200\n" +
        kContinue +
        "expect game label \"main\"\n"
        "expect game/mv3 frame 2\n"
        "expect MyVar4.downPressed true\n"
        "expect MyVar4.TopCount 3\n"
        "expect game/Right_btn hidden\n"
        "expect game/Left_btn hidden\n"
        "expect game/mv3.ind 2\n");
    rt::Clip* c = game()->child("Clip1");
    EXPECT_EQ(c->childIndex(c->child("mv3")), c->numChildren() - 1);
    run("tap game/mv3/MClip1/Down_btn\n"
        "expect game/mv3 frame 1\n"
        "expect game/Right_btn visible\n"
        "expect game/Left_btn visible\n");
    EXPECT_EQ(c->childIndex(c->child("mv3")), 2);
}

TEST_F(Game4CloseUps, TheArrowTargetIsNeverOpenedAgainOnEntry) {
    continueFrom(savedWith(7, {}, {{"TopCount", 14}, {"downPressed", true}}),
                 "expect game label \"f3\"\n"
        "expect game/mv14 frame 1\n"
        "expect MyVar4.TopCount 0\n"
        "expect MyVar4.downPressed false\n"
        "expect game/Left_btn visible\n");
}

TEST_F(Game4CloseUps, ARecordNamingAHotspotOfAnotherViewOpensNothing) {
    continueFrom(savedWith(4, {}, {{"TopCount", 23}, {"downPressed", true}}),
                 "expect game label \"main\"\n"
        "expect MyVar4.downPressed false\n"
        "expect MyVar4.TopCount 0\n"
        "expect game/Right_btn visible\n");
}

TEST_F(Game4CloseUps, ASolvedPuzzleSavedBeforeItsFinishingAnimationComesBackWithTheArrows) {
    // Saved in the 300 ms between the clock's last step and its finishing animation.
    continueFrom(savedWith(9, {}, {{"TopCount", 23}, {"downPressed", true}, {"cframe", 9}, {"TimeDone", true}, {"TimeClue", true}}),
                 "expect game label \"f5\"\n"
        "expect game/mv23 label \"a4\"\n"
        "expect MyVar4.downPressed false\n"
        "expect MyVar4.TopCount 0\n"
        "expect game/Left_btn visible\n"
        "expect game/mv23/pipe1 visible\n"
        "tap game/mv23/pipe1\n"
        "wait 800\n"
        "expect game.array [16]\n"
        "expect MyVar4.pipe1Num 1\n"
        "expect MyVar4.mv23Done true\n");
}

TEST_F(Game4CloseUps, FinishedLooksOnEntryAndTheFirstHotspotArmedInItsOwn) {
    continueFrom(savedWith(4, {}, {{"StarDone", true}, {"DirectionDone", true}, {"FlowerDone", true}, {"mv4Done", true}}),
                 "expect game/mv1 label \"a4\"\n"
        "expect game/mv3 label \"a4\"\n"
        "expect game/mv4 label \"a4\"\n"
        "expect game/mv2 frame 1\n"
        // The first hotspot is armed even in its finished look; the others are not.
        "expect game/mv1.buttonMode true\n"
        "expect game/mv3.buttonMode false\n"
        "expect game/mv4.buttonMode false\n"
        "expect game/mv2.buttonMode true\n"
        "tap game/mv1\n"
        "expect game/mv1 label \"a4\"\n"
        "expect game/mv1.buttonMode false\n"
        "expect MyVar4.downPressed false\n"
        "expect game/Right_btn visible\n");
    rt::Clip* c = game()->child("Clip1");
    EXPECT_EQ(c->childIndex(c->child("mv1")), c->numChildren() - 1);
    EXPECT_TRUE(noOverlaps("main with finished looks"));
    // Every view shows its finished looks from their flags (the exit door's is a test of its own).
    for (const auto& f : game4::finishedLooks())
        if (f.hotspot != 22) vars().fields().set(f.flag, rt::Value(true));
    for (const auto& v : game4::views()) {
        game()->gotoAndStop(std::string_view(v.label == "f1" ? "main" : "f1"));
        game()->gotoAndStop(std::string_view(v.label));
        for (const auto& f : game4::finishedLooks()) {
            if (f.hotspot < v.first || f.hotspot > v.last || f.hotspot == 22) continue;
            SCOPED_TRACE(f.hotspot);
            EXPECT_EQ(game()->hotspotClip(f.hotspot)->currentLabel(), "a4");
        }
        EXPECT_TRUE(game()->mouseChildren);
        EXPECT_TRUE(noOverlaps(v.label + " finished"));
    }
}

TEST_F(Game4CloseUps, TheDocumentsDownButtonDoesNothingWithNoCloseUpOpen) {
    run(std::string(kToPlayPage) + kNewGame);
    const int plays = app_->sound().playCount("Button");
    game()->Down_btnFun();
    EXPECT_EQ(app_->sound().playCount("Button"), plays);
    EXPECT_EQ(game()->currentFrame(), 4);
    EXPECT_EQ(vars().cframe, 1);
    run("expect game/Right_btn visible\n"
        "expect game/mv1 frame 1\n"
        "tap game/mv1\n"
        "tap game/mv1/MClip1/Down_btn\n");
    // Closed already: a second close finds nothing to close.
    game()->Down_btnFun();
    run("expect game/mv1 frame 1\nexpect game/mv1.buttonMode true\n");
}

TEST_F(Game4CloseUps, TappingAHotspotDeselectsTheSelectedItem) {
    continueFrom(savedWith(4, {17}),
                 "tap game/md17\n"
        "expect game/md17 frame 2\n"
        "tap game/mv2\n"
        "expect game/md17 frame 1\n"
        "expect game/ntxt label \"end\"\n"
        "tap game/md17\n"
        "expect game/md17 frame 2\n"
        "tap game/mv2/MClip1/Down_btn\n"
        "expect game/md17 frame 1\n");
}

}  // namespace game4test
