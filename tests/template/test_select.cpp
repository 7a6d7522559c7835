// The select-then-tap base on a small game: selecting and deselecting bar icons (name and
// slot lit), viewable items opening their panel page, using the selected item up, counted
// items taken and used piece by piece, the pager that deselects and comes back for a take,
// close-ups opened in place (on top, back to their place, recorded in the globals, reopened
// on continue, arrows hidden meanwhile), and the stage family (items selected, pieces, a door
// deselecting first, two tools in turn on one area, stages passed on entry).
#include "runtime/player.h"
#include "runtime/sim_services.h"
#include "tests/common/Overlap.h"
#include "tests/template/TestSelect.h"
#include "tests/template/fixture.h"

namespace tpltest {

class SelectBase : public RoomTest {
protected:
    const char* gameClass() const override { return "TestSelect"; }
    TestSelect& sel() { return *dynamic_cast<TestSelect*>(host().doc()); }
    SelGlobals& vars() { return sel().vars(); }
    rt::Clip& clip1() { return *sel().child("Clip1"); }
    int indexOf(const char* hotspot) { return clip1().childIndex(clip1().child(hotspot)); }
    static constexpr const char* kToF1 = "tap game/Right_btn\nwait 100\nexpect game label \"f1\"\n";
    static constexpr const char* kToMain = "tap game/Left_btn\nwait 100\nexpect game label \"main\"\n";
    // New game to "main", then the key, the cup and the note taken (held: note, cup, key).
    std::string start3() {
        return std::string(RoomTest::kToMain) + "tap game/pk1\ntap game/pk4\ntap game/pk2\nexpect game.array [2,4,1]\n";
    }
};

TEST_F(SelectBase, APressSelectsAnotherMovesTheSelectionAndASecondDeselects) {
    run(start3() +
        "tap game/md1\n"
        "expect game/md1 frame 2\n"
        "expect game/ntxt frame 1\n"
        "expect game/nn2 frame 2\n"
        "expect game.ans 1\n"
        "tap game/md4\n"
        "expect game/md1 frame 1\n"
        "expect game/nn2 frame 1\n"
        "expect game/md4 frame 2\n"
        "expect game/nn1 frame 2\n"
        "expect game/ntxt frame 4\n"
        "tap game/md4\n"
        "expect game/md4 frame 1\n"
        "expect game/nn1 frame 1\n"
        "expect game/ntxt label \"end\"\n");
    EXPECT_EQ(sel().selectedItem(), 0);
}

TEST_F(SelectBase, AViewableItemOpensItsPageOverItselfAndOnlySelectsOverAnother) {
    run(start3() + "tap game/pk7\n"
        "tap game/md2\n"
        "expect game/panel frame 2\n"
        "expect game/panel.x 512\n"
        "expect game/md2 frame 1\n"
        "expect game/ntxt frame 2\n"
        "expect game/nn1 frame 2\n"
        "tap game/md2\n"
        "expect game/panel frame 2\n"
        "expect game/md2 frame 1\n"
        "expect game/ntxt frame 2\n"
        // The map is viewable too, but over the note's page its press only selects it.
        "tap game/md7\n"
        "expect game/panel frame 2\n"
        "expect game/md7 frame 2\n"
        "tap game/panel/btn\n"
        "expect game/panel frame 1\n"
        "expect game/panel.x 1500\n"
        "expect game/md7 frame 1\n"
        "tap game/md7\n"
        "expect game/panel frame 3\n");
}

TEST_F(SelectBase, UsingTheSelectedItemUpClosesTheGapAndLeavesTheStoreAsItWas) {
    run(start3() + kToF1 +
        // Without the cup selected the target does nothing.
        "tap game/cupTarget\n"
        "expect SelGlobals.cupUsed false\n"
        "tap game/md1\n"
        "tap game/cupTarget\n"
        "expect SelGlobals.cupUsed false\n"
        "expect game/md1 frame 2\n"
        "tap game/md4\n"
        "tap game/cupTarget\n"
        "expect SelGlobals.cupUsed true\n"
        "expect game/cupTarget frame 2\n"
        "expect game.array [2,1]\n"
        "expect game/md4.x 1500\n"
        "expect game/md4.y 1000\n"
        "expect game/md4 frame 1\n"
        "expect game/md1.x 109\n"
        "expect store testselect array [2,4,1]\n"
        // Each take stored the flag of its taking with the held list.
        "expect store testselect key1Num 1\n"
        "expect store testselect cupNum 1\n");
}

// A take flushes the whole record of its moment, as a save would write it: what was taken,
// counted and used since the last write is on disk with the take (the second coin only
// raised the counter), so a run ended there without a save continues from it.
TEST_F(SelectBase, ATakeWritesTheWholeRecordOfItsMoment) {
    run(std::string(RoomTest::kToMain) + "tap game/pk3a\ntap game/pk3b\nexpect SelGlobals.coinCount 2\ntap game/pk1\n");
    rt::Trace trace;
    rt::FileStoreService scratch("", trace);
    rt::Store& now = scratch.open("now");
    sel().record().write(sel(), now);
    const auto onDisk = rt::FileStoreService::readSaved(dir_ / "testselect.store");
    ASSERT_EQ(onDisk.state, rt::FileStoreService::SavedFile::State::Read);
    EXPECT_EQ(onDisk.record.size(), now.keys().size());
    for (const auto& [key, value] : onDisk.record) {
        if (value.isNull()) continue;  // a handle
        EXPECT_EQ(value, now.get(key).value_or(rt::Value())) << key;
    }
    run("expect store testselect coinCount 2\nexpect store testselect coin2Num 1\n"
        "expect store testselect array [1,3]\n");
}

TEST_F(SelectBase, CountedPiecesRaiseTheCounterAndAreUsedOneAtATime) {
    run(std::string(RoomTest::kToMain) +
        "tap game/pk3a\n"
        "expect SelGlobals.coinCount 1\n"
        "expect SelGlobals.coinsTaken 1\n"
        "expect game.takes 1\n"
        "expect game/md3/txt visible\n"
        "expect game/md3/txt/stext text \"1\"\n"
        "tap game/pk3b\n"
        "expect SelGlobals.coinCount 2\n"
        "expect SelGlobals.coinsTaken 2\n"
        "expect game.takes 1\n"
        "expect game/md3/txt/stext text \"2\"\n"
        "expect game.array [3]\n" +
        kToF1 +
        "tap game/jar\n"
        "expect SelGlobals.jar1 false\n"
        "tap game/md3\n"
        "tap game/jar\n"
        "expect SelGlobals.jar1 true\n"
        "expect game/jar frame 2\n"
        "expect SelGlobals.coinCount 1\n"
        "expect game/md3 frame 1\n"
        "expect game/md3/txt/stext text \"1\"\n"
        // Each piece needs a new selection.
        "tap game/jar\n"
        "expect SelGlobals.jar2 false\n"
        "tap game/md3\n"
        "tap game/jar\n"
        "expect SelGlobals.jar2 true\n"
        "expect SelGlobals.coinCount 0\n"
        "expect game.array []\n"
        "expect game/md3.x 1500\n");
}

TEST_F(SelectBase, PagingDeselectsAndATakeBringsTheBarBack) {
    run(start3() +
        "tap game/md1\n"
        "tap game/pannals/mov_dwn\n"  // first page: only the deselection
        "expect game/md1 frame 1\n"
        "expect game/pannals/content.x 0\n"
        "tap game/md1\n"
        "tap game/pannals/mov_up1\n"
        "expect game/md1 frame 1\n"
        "wait 2000\n"
        "expect game/pannals/content.x -321\n"
        "tap game/pk5\n"
        "expect game.array [5,2,4,1]\n"
        "wait 2000\n"
        "expect game/pannals/content.x 0\n");
}

TEST_F(SelectBase, ACloseUpOpensOnTopInPlaceAndGoesBackToItsPlace) {
    run(std::string(RoomTest::kToMain));
    EXPECT_EQ(indexOf("mv1"), 0);
    EXPECT_TRUE(apptest::noOverlappingControls(app_->player(), "main"));
    run("tap game/mv1\n"
        "expect game/mv1 frame 2\n"
        "expect SelGlobals.TopCount 1\n"
        "expect SelGlobals.downPressed true\n"
        "expect SelGlobals.cframe 4\n"
        "expect game/mv1.ind 0\n"
        "expect game/Right_btn hidden\n");
    EXPECT_EQ(indexOf("mv1"), 2);
    EXPECT_TRUE(apptest::noOverlappingControls(app_->player(), "main, close-up of mv1"));
    run("tap game/mv1/MClip1/Down_btn\n"
        "expect game/mv1 frame 1\n"
        "expect SelGlobals.TopCount 0\n"
        "expect SelGlobals.downPressed false\n"
        "expect game/Right_btn visible\n"
        "expect game/mv1.buttonMode true\n");
    EXPECT_EQ(indexOf("mv1"), 0);
}

TEST_F(SelectBase, TheOpenCloseUpComesBackOnContinueWithTheArrowsHidden) {
    run(std::string(RoomTest::kToMain) + "tap game/mv2\nexpect SelGlobals.TopCount 2\n");
    sel().saveFun();
    vars().reset_fun();
    sel().gotoAndStop("playpage");
    run("expect store testselect TopCount 2\n"
        "expect store testselect downPressed true\n"
        "tap game/loadbtn\n"
        "expect game label \"main\"\n"
        "expect game/mv2 frame 2\n"
        "expect SelGlobals.downPressed true\n"
        "expect game/mv2.ind 1\n"
        "expect game/Right_btn hidden\n");
    EXPECT_EQ(indexOf("mv2"), 2);
    run("tap game/mv2/MClip1/Down_btn\n"
        "expect game/Right_btn visible\n");
    EXPECT_EQ(indexOf("mv2"), 1);
}

TEST_F(SelectBase, AStageTakesTheSelectedItemAndItsAnimationEndsTheCloseUp) {
    run(std::string(RoomTest::kToMain) + "tap game/pk1\ntap game/pk4\n"
        "tap game/mv2\n"
        "tap game/md4\n"
        "tap game/mv2/MClip1\n"
        "expect SelGlobals.keyUsed false\n"
        "expect game/mv2 frame 2\n"
        "tap game/md1\n"
        "tap game/mv2/MClip1\n"
        "expect SelGlobals.keyUsed true\n"
        "expect game/mv2 label \"a3\"\n"
        "expect SelGlobals.downPressed false\n"
        "expect game/Right_btn visible\n"
        "expect game.array [4]\n"
        "waitfor game/mv2 frame 6 1000\n"
        "expect game/mv2 label \"a4\"\n");
    EXPECT_TRUE(sel().mouseChildren);
    // Entered again, the stage is passed: the hotspot opens on its finished look.
    run(std::string(kToF1) + kToMain + "expect game/mv2 frame 1\ntap game/mv2\nexpect game/mv2 frame 6\n"
        "expect SelGlobals.downPressed false\n");
}

TEST_F(SelectBase, AHotspotLandingOnItsFinishedLookIsNoOpenCloseUpAfterContinue) {
    // Saved while the hotspot's puzzle was solved but its close-up still counted as open.
    writeStore("testselect", {{"clueArr", rt::List{rt::Value("")}},
                              {"lastFrame", 4},
                              {"TopCount", 3},
                              {"downPressed", true},
                              {"shelfDone", true}});
    run("tap game/loadbtn\n"
        "expect game label \"main\"\n"
        "expect game/mv3 frame 6\n"
        "expect SelGlobals.downPressed false\n"
        "expect SelGlobals.TopCount 0\n"
        "expect game/Right_btn visible\n");
}

TEST_F(SelectBase, ABoxOpenedByHandDeselectsSoTheSameTapUsesNothing) {
    run(std::string(RoomTest::kToMain) + "tap game/pk5\n" + kToF1 +
        "tap game/md5\n"
        "tap game/box/lid\n"
        "expect SelGlobals.boxOpen true\n"
        "expect game/box frame 2\n"
        "expect SelGlobals.boxDone false\n"
        "expect game/md5 frame 1\n"
        "expect game.array [5]\n"
        "tap game/box\n"
        "expect SelGlobals.boxDone false\n"
        "tap game/md5\n"
        "tap game/box\n"
        "expect SelGlobals.boxDone true\n"
        "expect game/box frame 3\n"
        "expect game.array []\n");
}

TEST_F(SelectBase, TwoToolsInTurnOnOneAreaAndStagesPassedOnEntry) {
    run(std::string(RoomTest::kToMain) + "tap game/pk1\ntap game/pk6\ntap game/pk3a\ntap game/pk3b\n" + kToF1 +
        "tap game/md1\n"
        "tap game/door\n"  // the key before the brush does nothing
        "expect SelGlobals.doorKey false\n"
        "expect game/md1 frame 2\n"
        "tap game/md6\n"
        "tap game/door\n"
        "expect SelGlobals.doorBrush true\n"
        "expect game/door/knob frame 2\n"
        "expect game/door frame 1\n"
        "tap game/md1\n"
        "tap game/door\n"
        "expect SelGlobals.doorKey true\n"
        "expect game/door frame 3\n"
        "tap game/md3\ntap game/jar\ntap game/md3\ntap game/jar\n"
        "expect game/jar frame 3\n" +
        kToMain + kToF1 +
        "expect game/door frame 3\n"
        "expect game/jar frame 3\n"
        "expect game/cupTarget frame 1\n");
}

}  // namespace tpltest
