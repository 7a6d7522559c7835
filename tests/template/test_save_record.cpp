// The save record: one key table, its layout and placeholders, the checks that decide
// whether a record is trusted, and a save made while the counted item is in hand.
#include "tests/template/fixture.h"

#include "template/SaveRecord.h"

namespace tpltest {

using SaveRecordTest = RoomTest;

namespace {

const std::vector<std::string> kHeader = {"lastFrame", "timeCnt", "gameStatus", "bgSndObj",   "gid",
                                          "cleartimer", "backArray", "sizingMc", "dummymovieclip", "min",
                                          "sec",       "ksk",     "objectTaken", "timerunss", "subSoundObj",
                                          "score",     "anothermov", "ans",      "pFrame",     "gesec",
                                          "puzzlearry", "arr",     "sub",        "mm",        "array"};

rt::Record validRecord() {
    return {{"lastFrame", 6}, {"timeCnt", 300}, {"score", 42}, {"array", rt::List{1, 3}}, {"total", 6},
            {"pk1_taken", true}, {"pk3a_taken", true}, {"IconCount1", 1}};
}

}  // namespace

TEST_F(SaveRecordTest, RecordHasTheHeaderThenTheGameKeysInWriteOrder) {
    run(std::string(kToMain) + kToF2 + take("pk1"));
    game().arr = {7};
    game().dummyarry = {2};
    game().nExitFun();
    std::vector<std::string> expected = kHeader;
    for (const auto& k : testConfig().keysAfterHeader) expected.push_back(k.key);
    EXPECT_EQ(store().keys(), expected);
    tpl::SaveRecord record(testConfig());
    EXPECT_EQ(record.keys().size(), 26 + testConfig().keysAfterHeader.size());
    // The second write of `arr` (from dummyarry) stands; handles hold the placeholder.
    EXPECT_EQ(*store().get("arr"), rt::Value(rt::List{2}));
    for (const char* k : {"bgSndObj", "gid", "cleartimer", "sizingMc", "dummymovieclip", "subSoundObj", "anothermov"})
        EXPECT_TRUE(store().get(k)->isNull()) << k;
    run("expect store testroom lastFrame 6\n"
        "expect store testroom array [1]\n"
        "expect store testroom ans 0\n"
        "expect store testroom pk1_taken true\n"
        "tap game/loadbtn\n"
        "expect game.arr [2]\n"
        "expect game.dummyarry [2]\n");
}

TEST_F(SaveRecordTest, ViewEntriesWriteLastFrameWithoutFlush) {
    run(std::string(kToMain) + kToF2);
    game().nExitFun();
    run("tap game/loadbtn\n"
        "tap game/Down_btn\n"
        "wait 20\n"
        "expect game label \"main\"\n"
        "expect TestGlobals.lastFrame 4\n"
        // On disk the record still says f2 until the next save.
        "expect store testroom lastFrame 6\n");
    EXPECT_EQ(*store().get("lastFrame"), rt::Value(4));
}

TEST_F(SaveRecordTest, ContinueRestoresPlainValuesOnly) {
    writeStore("testroom", validRecord());
    run("expect game/loadbtn frame 1\n"
        "expect game/play_btn hidden\n"
        "tap game/loadbtn\n"
        "expect game label \"f2\"\n"
        "expect game.score 42\n"
        "expect game.timeCnt 300\n"
        "expect game.array [1,3]\n"
        "expect game.IconCount1 1\n"
        "expect game/pannals/content/md3/gtxt text \"1\"\n"
        "expect game/pannals/content/md1.y 43\n"
        "expect game/pannals/content/md3.y 129.75\n"
        "expect game/pk1 hidden\n"
        "expect sound bgSound playing\n");
}

TEST_F(SaveRecordTest, UntrustedRecordCountsAsNoSavedGame) {
    expectEachUntrusted("testroom", validRecord(), {
        {"frame not a view", "lastFrame", 2},
        {"frame past the end", "lastFrame", 99},
        {"frame as text", "lastFrame", "6"},
        {"item 0", "array", rt::List{0}},
        {"item beyond total", "array", rt::List{7}},
        {"list of texts", "array", rt::List{"1"}},
        {"score as text", "score", "many"},
        {"flag as number", "pk1_taken", 1},
        {"counter as flag", "IconCount1", true},
        {"other item count", "total", 9},
    });
}

TEST_F(SaveRecordTest, RecordBelowFrameOneOffersNewGameOnly) {
    writeStore("testroom", {{"lastFrame", 0}});
    run("expect game/play_btn visible\n"
        "expect game/loadbtn frame 2\n");
}

TEST_F(SaveRecordTest, SaveWithTheCountedItemInHandKeepsIt) {
    run(std::string(kToMain) + kToF2 + take("pk3a") + take("pk3b") + "press game/pannals/content/md3\n");
    ASSERT_EQ(game().IconCount1, 1);
    game().saveFun();  // the shell saves on home or deactivation, mid-drag
    EXPECT_EQ(*store().get("IconCount1"), rt::Value(2));
    run("release game/box\nwait 150\n");
    // The last one in hand: the count reads 0 while it is dragged, the record keeps it.
    TearDown();
    SetUp();
    run(std::string(kToMain) + kToF2 + take("pk3a") + "press game/pannals/content/md3\n"
        "expect game.IconCount1 0\n"
        "expect game/pannals/content/md3 hidden\n");
    game().saveFun();
    game().gotoAndStop(2);
    run("expect store testroom IconCount1 1\n"
        "expect store testroom array [3]\n"
        "tap game/loadbtn\n"
        "expect game.IconCount1 1\n"
        "expect game/pannals/content/md3 visible\n"
        "expect game/pannals/content/md3/gtxt text \"1\"\n");
}

}  // namespace tpltest
