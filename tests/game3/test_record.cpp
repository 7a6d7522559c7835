// Game 3's save record: the header, then TopCount, the 103 progress keys (my_papers_hit
// from MyVar3), the bomb's two dials and the five counters, written on home and read back
// on continue; records with a dial off its face are not trusted.
#include "tests/game3/fixture.h"

#include "game3/MyVar3.h"

namespace game3test {

using Game3Record = Game3Test;

TEST_F(Game3Record, KeysInWriteOrder) {
    run(std::string(kToPlayPage) + kNewGame);
    // Saving directly, without going home, leaves the new game running and fills the store with a
    // complete record of untouched progress.
    game()->saveFun();
    const auto keys = store().keys();
    // The total is 25 header keys (0 to 24, ending with the array), TopCount, 103 progress keys
    // and 7 trailing numbers: 25 + 1 + 103 + 7 = 136.
    ASSERT_EQ(keys.size(), 136u);
    EXPECT_EQ(keys[0], "lastFrame");
    EXPECT_EQ(keys[24], "array");
    EXPECT_EQ(keys[25], "TopCount");
    EXPECT_EQ(keys[26], "screw_line_seen");
    EXPECT_EQ(keys[26 + 35], "all_papers_hitted");
    // This latch lives in MyVar3 but keeps its place among the game's own progress keys, at 26 +
    // 36 = 62.
    EXPECT_EQ(keys[26 + 36], "my_papers_hit");
    EXPECT_EQ(keys[26 + 37], "triangle_puzzle_solved");
    EXPECT_EQ(keys[26 + 102], "cutter_hitted");
    // The progress keys fill 26 to 128, so the dials and counters start at 129.
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 129, keys.end()),
              (std::vector<std::string>{"cf", "cg", "IconCount", "IconCount1", "IconCount2", "IconCount3", "IconCount4"}));
    EXPECT_EQ(store().get("TopCount")->asNumber(), 0);
    // A dial starts at 1, not 0, which is why a stored 0 is refused further down.
    EXPECT_EQ(store().get("cf")->asNumber(), 1);
    EXPECT_EQ(store().get("cg")->asNumber(), 1);
}

TEST_F(Game3Record, ContinueReadsTheLatchTheDialsAndTheRosesBack) {
    // The values must agree with each other or continue is not offered: item 11 in the array needs
    // my_papers_hit, and an IconCount1 of 2 needs both rose flags.
    saveRecord({{"lastFrame", 4}, {"my_papers_hit", true}, {"paper_hitted2", true}, {"paper_taken2", true},
                {"cf", 20}, {"cg", 7}, {"IconCount1", 2}, {"rose_btn_taken1", true}, {"rose_btn_taken2", true},
                {"basket_clicked", true}, {"key_hitted", true}, {"key_taken", true}, {"array", rt::Value(rt::List{2, 11})},
                {"score", 777}});
    // Paper 2 is the one recorded as placed, so the holder's icon shows b2 and hides b1.
    run(std::string(kToPlayPage) + kContinue +
        "expect game label main\n"
        "expect MyVar3.my_papers_hit true\n"
        "expect game.cf 20\nexpect game.cg 7\n"
        "expect game.IconCount1 2\nexpect game/md2/gtxt text 2\n"
        "expect game.array [2,11]\n"
        "expect game/md11/cc/b2 visible\nexpect game/md11/cc/b1 hidden\n"
        "expect game.score 777\n"
        // A rose in hand still counts as held when the run is saved.
        "press game/md2\nexpect game.IconCount1 1\n");
    // The press has no release, so the live count is 1 with one rose in hand; the save must write
    // 1 + 1 = 2 or that rose would be lost.
    game()->saveFun();
    EXPECT_EQ(store().get("IconCount1")->asInt(), 2);
}

TEST_F(Game3Record, RecordsPlayCannotWriteOfferOnlyANewGame) {
    struct Case {
        const char* what;
        std::map<std::string, rt::Value> values;
    };
    const std::vector<Case> cases = {
        {"red dial before its first frame", {{"cf", 0}}},
        {"green dial past its last", {{"cg", 56}}},
        {"dial between two frames", {{"cf", 2.5}}},
        {"dial as a text", {{"cf", "3"}}},
        {"the key held, never taken", {{"array", rt::Value(rt::List{25})}}},
        {"the holder held, never handed out", {{"array", rt::Value(rt::List{11})}, {"paper_hitted1", true}}},
        {"three roses of two", {{"array", rt::Value(rt::List{2})}, {"rose_btn_taken1", true}, {"rose_btn_taken2", true},
                                {"IconCount1", 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto values = c.values;
        // Frame 4 also appears in records that continue accepts, so a refusal here comes from the
        // case's own values.
        values["lastFrame"] = 4;
        saveRecord(values);
        // Frame 2 of loadbtn means no continue is offered; an accepted record shows frame 1.
        run(std::string(kToPlayPage) + "expect game/loadbtn frame 2\nexpect game/play_btn visible\n");
    }
}

TEST_F(Game3Record, NewGameAndTheFinalPageResetTheGlobals) {
    saveRecord({{"lastFrame", 4}, {"my_papers_hit", true}, {"paper_hitted1", true}});
    run(std::string(kToPlayPage) + kContinue + "expect MyVar3.my_papers_hit true\n" +
        "tap game/hm_btn\ntap hmeyes_Btn\nwait 1500\n"
        "tap lmc/m3\nwaitfor game label playpage 30000\nwait 200\n"
        // A new game instead of continue: the globals and the record start afresh.
        "expect game/loadbtn frame 1\n");
    // Started while a saved record is still on offer, so the checks before next_btns show that
    // starting alone clears the latch, the last frame and the store.
    game()->playNow1();
    run("expect MyVar3.my_papers_hit false\nexpect MyVar3.lastFrame 0\nexpect store morvadine empty\n"
        "tap game/next_btns\nexpect game label main\nexpect game.cf 1\nexpect game.array []\n");
}

}  // namespace game3test
