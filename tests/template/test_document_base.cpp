// The document base alone, on a game whose progress lives in its globals class: the play
// page, the first view, moves with the game's wait, the exit button, a save record with the
// clue list before the header, lastFrame written twice and 176 keys of the globals (a mixed
// list, 0/1 markers), absent keys, untrusted records, and the families driven by flags and
// markers of the globals.
#include "runtime/player.h"
#include "tests/template/TestDocument.h"
#include "tests/template/fixture.h"

namespace tpltest {

class DocumentBase : public RoomTest {
protected:
    const char* gameClass() const override { return "TestDocument"; }
    TestDocument& doc() { return *dynamic_cast<TestDocument*>(host().doc()); }
    DocGlobals& vars() { return doc().myVar(); }
    rt::Store& docStore() { return app_->stores().open("testdoc"); }
    static constexpr const char* kToF1 =
        "tap game/Right_btn\n"
        "wait 100\n"
        "expect game label \"f1\"\n";
    static constexpr const char* kToMainFromF1 =
        "tap game/Left_btn\n"
        "wait 100\n"
        "expect game label \"main\"\n";
};

TEST_F(DocumentBase, PlayPageFirstViewAndMovesWithTheGamesWait) {
    run("expect game label \"playpage\"\n"
        "expect game.min \"0\"\n"
        "expect game.sec \"0\"\n"
        "expect game.clueArr [\"\"]\n"
        "expect game/loadbtn frame 2\n" +
        std::string(kToMain) +
        "expect game.once true\n"
        "expect sound bgSound playing\n"
        "expect DocGlobals.lastFrame 4\n"
        "press game/Right_btn\n");
    EXPECT_FALSE(doc().mouseChildren);
    run("release game/Right_btn\n"
        "wait 99\n"
        "expect game label \"main\"\n"
        "wait 1\n"
        "expect game label \"f1\"\n"
        "expect DocGlobals.lastFrame 5\n");
    EXPECT_TRUE(doc().mouseChildren);
}

TEST_F(DocumentBase, RecordHasTheClueListFirstLastFrameTwiceAndTheGlobals) {
    run(std::string(kToMain) + "tap game/pk1\n" + kToF1 + "tap game/clue/w1\n");
    vars().MArr1 = rt::Value(rt::List{rt::Value(""), 1, 3});
    vars().TopCount = 2;
    vars().g[166] = true;
    doc().score = 70;
    run("tap game/dm/dm\n"
        "expect game label \"playpage\"\n"
        "expect game/loadbtn frame 1\n"
        "expect store testdoc lastFrame 5\n"
        "expect store testdoc clueArr [\"\"]\n"
        "expect store testdoc MArr1 [\"\",1,3]\n"
        "expect store testdoc item1Num 1\n"
        "expect store testdoc clueCover true\n"
        "expect store testdoc lockClue true\n"
        "expect store testdoc g167 true\n");
    // Written in this order: the clue list, the header (lastFrame first, array last), lastFrame
    // again, then the globals.
    const auto& writes = doc().record().keys();
    ASSERT_EQ(writes.size(), 204u);
    EXPECT_EQ(writes[0].key, "clueArr");
    EXPECT_EQ(writes[1].key, "lastFrame");
    EXPECT_EQ(writes[26].key, "array");
    EXPECT_EQ(writes[27].key, "lastFrame");
    EXPECT_EQ(writes[28].key, "MArr1");
    EXPECT_EQ(writes[203].key, "g167");
    // 1 + 25 header keys + 176 of the globals: the second lastFrame adds no key.
    EXPECT_EQ(docStore().keys().size(), 202u);
    // Continue brings the globals back from the record, over what memory held meanwhile.
    vars().reset_fun();
    run("tap game/loadbtn\n"
        "expect game label \"f1\"\n"
        "expect game.score 70\n"
        "expect game.array [1]\n"
        "expect DocGlobals.MArr1 [\"\",1,3]\n"
        "expect DocGlobals.TopCount 2\n"
        "expect DocGlobals.item1Num 1\n"
        "expect DocGlobals.g167 true\n"
        "expect game/clue frame 2\n" +
        std::string(kToMainFromF1) + "expect game/pk1 hidden\n");
}

TEST_F(DocumentBase, KeysTheRecordLacksTakeTheirPlayPageValues) {
    writeStore("testdoc", {{"lastFrame", 4}, {"array", rt::List{2}}, {"wood1Num", 1}});
    run("expect game/loadbtn frame 1\n");
    // Left over in memory from an earlier run of the app.
    vars().g[0] = true;
    vars().MArr1 = rt::Value(rt::List{rt::Value("")});
    vars().TopCount = 5;
    run("tap game/loadbtn\n"
        "expect game label \"main\"\n"
        "expect DocGlobals.g1 false\n"
        "expect DocGlobals.MArr1 [\"\",1,2,3]\n"
        "expect DocGlobals.TopCount 0\n"
        "expect DocGlobals.wood1Num 1\n"
        "expect game.timeCnt 480\n"
        "expect game.clueArr [\"\"]\n"
        "expect game.array [2]\n");
}

TEST_F(DocumentBase, UntrustedRecordCountsAsNoSavedGame) {
    const rt::Record valid = {{"clueArr", rt::List{rt::Value("")}}, {"lastFrame", 4}, {"item1Num", 1}};
    expectEachUntrusted("testdoc", valid, {
        {"marker 2", "item1Num", 2},
        {"marker as flag", "wood1Num", true},
        {"flag of the globals as number", "g5", 1},
        {"spot list with a flag", "MArr1", rt::List{rt::Value(""), true}},
        {"spot list not a list", "MArr1", "1,2"},
        {"clue list with a number", "clueArr", rt::List{3}},
        {"frame of the final page", "lastFrame", 6},
        {"count as text", "TopCount", "2"},
    });
}

TEST_F(DocumentBase, DialLockOnGlobalsWrapsOpensFromItsLabelAndOffersAMarker) {
    run(std::string(kToMain) +
        "tap game/mv1\n"
        "expect game/lock frame 2\n"
        "expect game/lock/d1.buttonMode true\n"
        // Right dials without the clue (a flag of the globals): nothing.
        "tap game/lock/d1\ntap game/lock/d1\n"
        "tap game/lock/d2\ntap game/lock/d2\ntap game/lock/d2\n"
        "expect game/lock/d2 frame 1\n"  // wrapped from its last face
        "tap game/lock/d3\n"
        "wait 400\n"
        "expect DocGlobals.lockDone false\n"
        "expect game/lock frame 2\n" +
        kToF1 + "tap game/clue/w1\n"
        "expect game/clue frame 2\n"
        "expect DocGlobals.clueCover true\n"
        "expect DocGlobals.lockClue true\n" +
        kToMainFromF1 + "expect game/lock frame 1\n"
        "tap game/mv1\n"
        "tap game/lock/d1\ntap game/lock/d1\n"
        "tap game/lock/d3\n"
        "expect DocGlobals.lockDone true\n"
        "expect game/lock/d1.buttonMode false\n"
        "wait 299\n"
        "expect game/lock frame 2\n"
        "wait 1\n"
        "expect game/lock label \"a3\"\n");
    EXPECT_FALSE(doc().mouseChildren);
    run("waitfor game/lock frame 6 1000\n"
        "expect game/lock label \"a4\"\n");
    EXPECT_TRUE(doc().mouseChildren);
    run("tap game/lock/pt\n"
        "expect DocGlobals.wood1Num 1\n"
        "expect game.array [2]\n"
        "expect game/lock/pt hidden\n" +
        std::string(kToF1) + kToMainFromF1 +
        // Restored open; the hotspot's in-place opening shows it open again, dials unarmed.
        "expect game/lock frame 6\n"
        "tap game/mv1\n"
        "expect game/lock frame 6\n"
        "expect game/lock/pt hidden\n");
}

TEST_F(DocumentBase, InnerLockPlaysTheOpeningOnItsParent) {
    run(std::string(kToMain) + kToF1 +
        "expect game/case frame 1\n"
        "tap game/case/inner/d1\n"
        "expect DocGlobals.caseDone true\n"
        "expect game/case frame 1\n"
        "wait 200\n"
        "expect game/case label \"opened\"\n"
        "waitfor game/case frame 3 1000\n"
        "frames 3\n"
        "expect game/case frame 3\n"
        "expect game/case/inner absent\n");
}

TEST_F(DocumentBase, ATakeBringsTheBarBackToItsFirstPage) {
    run(std::string(kToMain) +
        "tap game/pannals/mov_up1\nwait 2000\n"
        "expect game/pannals/content.x -321\n"
        "tap game/pk1\n"
        "expect DocGlobals.item1Num 1\n"
        "wait 2000\n"
        "expect game/pannals/content.x 0\n"
        "expect game/pannals/content/md1.x 53.5\n");
}

TEST_F(DocumentBase, NewGameAndFinalPageResetTheGlobals) {
    run(std::string(kToMain) + "tap game/pk1\n");
    doc().saveFun();
    doc().gotoAndStop("finalpages");
    run("expect DocGlobals.item1Num 0\n"
        "expect DocGlobals.lastFrame 0\n"
        "expect store testdoc empty\n"
        "expect game.gameStatus true\n"
        "tap game/again_btn\n"
        "expect game label \"playpage\"\n"
        "expect game/play_btn visible\n");
}

}  // namespace tpltest

namespace tpltest {

// Progress by name from game code: a name that is neither a field of the document nor of the
// globals reads false and sets nothing, and each says so in a trace line.
TEST_F(DocumentBase, AnUnknownFlagReadOrSetLeavesATraceLine) {
    run(std::string(kToMain));
    EXPECT_FALSE(doc().flag("lockClu"));
    doc().setFlag("lockDon", true);
    run("expect trace \"testdoc: no flag lockClu to read\"\n"
        "expect trace \"testdoc: no flag lockDon to set\"\n"
        "expect DocGlobals.lockDone false\n");
}

}  // namespace tpltest
