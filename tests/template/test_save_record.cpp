// The save record: one key table, its layout and placeholders, the checks that decide
// whether a record is trusted (kinds, ranges, the held list), what happens to a record that
// fails them, what a save carries forward, and a save made while the counted item is in hand.
#include "tests/template/fixture.h"

#include <cstdint>
#include <limits>

#include "runtime/player.h"
#include "template/SaveRecord.h"
#include "tests/common/Utf8.h"

namespace tpltest {

class SaveRecordTest : public RoomTest {
protected:
    // The line that says why the play page did not trust the record; "" when none did.
    std::string refusal() const {
        for (const auto& line : app_->trace().lines())
            if (line.find("saved record ignored") != std::string::npos) return line;
        return "";
    }
    // A fresh app whose store holds `record`; says whether its play page offers continue.
    bool offersContinue(const rt::Record& record) {
        TearDown();
        SetUp();
        writeStore("testroom", record);
        run("expect game label \"playpage\"\n");
        const bool offered = game().child("loadbtn")->currentFrame() == 1;
        EXPECT_EQ(offered, !game().child("play_btn")->visible);
        EXPECT_EQ(offered, refusal().empty()) << refusal();
        return offered;
    }
    // The record with each change made; a change to null removes the key.
    static rt::Record changed(rt::Record record, const std::vector<std::pair<std::string, rt::Value>>& changes) {
        for (const auto& [key, value] : changes) {
            if (value.isNull()) {
                std::erase_if(record, [&](const auto& kv) { return kv.first == key; });
            } else {
                record = with(std::move(record), key, value);
            }
        }
        return record;
    }
    static std::string readFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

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

// A view entered writes the whole record of that moment into the store, unflushed: any
// later flush (a pick-up's) writes it whole.
TEST_F(SaveRecordTest, ViewEntriesWriteTheWholeRecordWithoutFlush) {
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
    EXPECT_EQ(*store().get("score"), rt::Value(game().score));
    std::vector<std::string> declared;
    for (const auto& k : game().record().keys())
        if (std::find(declared.begin(), declared.end(), k.key) == declared.end()) declared.push_back(k.key);
    EXPECT_EQ(store().keys().size(), declared.size());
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

namespace tpltest {

// Numbers must lie within what play reaches: no score that the +7 a second, and no countdown
// that the tick, could overflow; a counter within 0 and its item's pieces (the counted item 3
// has two, the other counters count nothing); lastFrame an exact integer; and a whole number
// too large for its 32-bit field refused with the trace line, where it was dropped silently.
TEST_F(SaveRecordTest, NumbersOutsideWhatPlayReachesAreRefused) {
    const std::int64_t big = std::int64_t{1} << 40;
    const std::int64_t intMax = std::numeric_limits<std::int32_t>::max();
    const std::int64_t intMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* what;
        const char* key;
        rt::Value value;
        bool trusted;
    };
    const std::vector<Case> cases = {
        {"score at its bound", "score", 1073741823, true},
        {"score past it", "score", 1073741824, false},
        {"score the +7 would overflow", "score", intMax - 3, false},
        {"score too large for its field", "score", intMax + 1, false},
        {"score below 0", "score", -7, false},
        {"countdown at a full 480", "timeCnt", 480, true},
        {"countdown at 0", "timeCnt", 0, true},
        {"countdown past 480", "timeCnt", 481, false},
        {"countdown the tick would overflow", "timeCnt", intMin, false},
        {"counted item at its two pieces", "IconCount1", 2, true},
        {"counted item past them", "IconCount1", 3, false},
        {"counted item a pick-up would overflow", "IconCount1", intMax, false},
        {"counted item below 0", "IconCount1", -1, false},
        {"a counter of no item", "IconCount2", 1, false},
        {"lastFrame 2^32 + 6", "lastFrame", (std::int64_t{1} << 32) + 6, false},
        {"lastFrame as a number", "lastFrame", 6.0, false},
        {"last bar press on the last item", "ans", 6, true},
        {"last bar press past the items", "ans", 7, false},
        {"last bar press below 0", "ans", -1, false},
        {"a plain integer at its field's bound", "ksk", intMax, true},
        {"a plain integer too large for its field", "ksk", big, false},
        {"a whole number too large for its field", "objectTaken", 1e12, false},
        {"a list entry too large for its field", "backArray", rt::List{big}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool offered = offersContinue(with(validRecord(), c.key, c.value));
        EXPECT_EQ(offered, c.trusted);
        if (!c.trusted) {
            EXPECT_NE(refusal().find(c.key), std::string::npos) << refusal();
            continue;
        }
        // Continue takes the value as it stands.
        run("tap game/loadbtn\n"
            "expect game label \"f2\"\n"
            "expect game." + std::string(c.key) + " " + c.value.toString() + "\n");
    }
}

// The held list must agree with the record: no item twice, no more items than the game has,
// and no item held whose taking flags the record holds are all false. A flag the record
// lacks is no evidence (a record of a view entry and a pick-up alone).
TEST_F(SaveRecordTest, HeldListMustAgreeWithTheRecord) {
    const rt::Value none;
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, rt::Value>> changes;
        bool trusted;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"as saved", {}, true, ""},
        {"an item twice", {{"array", rt::List{1, 3, 1}}}, false, "item 1 is held twice"},
        {"more items than the game has", {{"array", rt::List{1, 2, 3, 4, 5, 6, 1}}}, false, "more than the game's 6"},
        {"held while its flag is false", {{"pk1_taken", false}}, false, "item 1 is held, but not taken (pk1_taken)"},
        {"counted item with one of its two flags", {{"pk3a_taken", false}, {"pk3b_taken", true}}, true, ""},
        {"counted item with neither", {{"pk3a_taken", false}, {"pk3b_taken", false}}, false, "item 3 is held"},
        {"an item of two places, taken in one", {{"array", rt::List{5}}, {"chest_taken", true}}, true, ""},
        {"an item of two places, taken in neither", {{"array", rt::List{5}}, {"chest_taken", false}}, false,
         "pk5_taken, chest_taken"},
        // Read, the taking would be cleared, and the game's next save would be refused.
        {"flags the record lacks", {{"pk1_taken", none}, {"pk3a_taken", none}}, false,
         "item 1 is held, but the record has no flag of its taking (pk1_taken)"},
        {"the flags of one held item lacking", {{"pk3a_taken", none}}, false, "item 3 is held, but the record has no flag"},
        {"taken and used up", {{"array", rt::List{3}}}, true, ""},
        // Item 1 leaves when its drop sets box_hit; the counted item 3 with its second drop.
        {"held after its last use", {{"box_hit", true}}, false, "item 1 is held, but the record shows its last use"},
        {"the counted item after one of its two uses", {{"h1", true}}, true, ""},
        {"the counted item after both", {{"h1", true}, {"h2", true}}, false, "item 3 is held, but the record shows its last use"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const rt::Record record = changed(validRecord(), c.changes);
        EXPECT_EQ(offersContinue(record), c.trusted);
        if (!c.trusted) {
            EXPECT_NE(refusal().find(c.why), std::string::npos) << refusal();
            continue;
        }
        std::string held;
        for (const auto& [key, value] : record)
            if (key == "array") held = value.toString();
        run("tap game/loadbtn\n"
            "expect game label \"f2\"\n"
            "expect game.array " + held + "\n");
    }
}

// A record that parses but fails the checks is kept aside like a damaged file, the file itself
// moved beside the store under a name no store reads, before anything writes the store again:
// the new game's clear, its save, and a later untrusted record each leave the copies as they
// were, byte for byte as they were saved.
TEST_F(SaveRecordTest, UntrustedRecordIsKeptAsideBeforeAnythingWritesTheStore) {
    struct Case {
        const char* what;
        rt::Record record;
    };
    const std::vector<Case> cases = {
        {"a value of the wrong kind", with(validRecord(), "score", "many")},
        {"a number out of range", with(validRecord(), "score", std::int64_t{1} << 31)},
        {"a held list that disagrees", with(validRecord(), "array", rt::List{1, 1})},
    };
    const auto kept = [this](int n) { return dir_ / (n == 0 ? "testroom.store.untrusted" : "testroom.store.untrusted." + std::to_string(n)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        writeStore("testroom", c.record);
        const std::string written = rt::recordToJson(c.record);
        run("expect game/loadbtn frame 2\n"
            "expect trace \"kept as\"\n"
            "expect store testroom empty\n");
        ASSERT_TRUE(std::filesystem::exists(kept(0)));
        EXPECT_EQ(readFile(kept(0)), written);
        // The new game clears the store and its exit saves a record of its own.
        run(std::string(kToMain) + kToF2 + take("pk1"));
        game().nExitFun();
        run("expect game/loadbtn frame 1\n"
            "expect store testroom array [1]\n");
        EXPECT_EQ(readFile(kept(0)), written);
        // The app starts again on the new record; a second untrusted one gets its own copy.
        app_.reset();
        start();
        run("expect game/loadbtn frame 1\n");
        EXPECT_FALSE(std::filesystem::exists(kept(1)));
        app_.reset();
        writeStore("testroom", with(c.record, "lastFrame", 99));
        start();
        run("expect game/loadbtn frame 2\n");
        EXPECT_EQ(readFile(kept(0)), written);
        EXPECT_EQ(readFile(kept(1)), rt::recordToJson(with(c.record, "lastFrame", 99)));
    }
    // A record that turns untrusted in memory after the play page is kept aside by continue.
    TearDown();
    SetUp();
    writeStore("testroom", validRecord());
    run("expect game/loadbtn frame 1\n");
    store().set("IconCount1", 9);
    run("tap game/loadbtn\n"
        "expect game label \"playpage\"\n"
        "expect trace \"saved record not loaded\"\n"
        "expect store testroom empty\n");
    auto copy = rt::recordFromJson(readFile(kept(0)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->size(), validRecord().size());
}

// A save writes the keys the record declares and no others: a key of no record is not
// carried forward (a junk key of megabytes is not rewritten by every save), and every text
// is written as valid UTF-8, so that the store file stays valid JSON, whether the bytes came
// from the file or were set in play.
TEST_F(SaveRecordTest, SavesCarryDeclaredKeysOnlyAndWriteValidUtf8) {
    const std::string junk(8u << 20, 'j');
    struct Case {
        const char* what;
        std::string extra;  // raw JSON entries added to the file as written
        std::function<void(TestRoom&)> inPlay;
    };
    const std::vector<Case> cases = {
        {"a junk key of 8 MB", ",\"junk\":\"" + junk + "\"", {}},
        {"many junk keys", [] {
             std::string e;
             for (int i = 0; i < 2000; ++i) e += ",\"junk" + std::to_string(i) + "\":[1,2,3]";
             return e;
         }(), {}},
        {"a junk key whose name is not UTF-8", ",\"\xff\xfe\":1", {}},
        {"texts in the file that are not UTF-8", ",\"pFrame\":\"\xff\xc0\xaf\",\"min\":\"a\xed\xa0\x80\"", {}},
        {"a text set in play that is not UTF-8", "", [](TestRoom& g) { g.sec = "\xf4\x90\x80\x80 \xc3"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        std::string file = rt::recordToJson(validRecord());
        file.insert(file.size() - 1, c.extra);
        {
            std::ofstream out(dir_ / "testroom.store", std::ios::binary);
            out << file;
        }
        run("tap game/loadbtn\n"
            "expect game label \"f2\"\n");
        if (c.inPlay) c.inPlay(game());
        game().nExitFun();
        const std::string saved = readFile(dir_ / "testroom.store");
        EXPECT_TRUE(testutf8::valid(saved));
        auto record = rt::recordFromJson(saved);
        ASSERT_TRUE(record);
        for (const auto& [key, value] : *record) EXPECT_TRUE(game().record().declares(key)) << key.substr(0, 40);
        EXPECT_LT(saved.size(), 8192u);
        // The record saved is trusted and continues.
        run("expect game/loadbtn frame 1\n"
            "tap game/loadbtn\n"
            "expect game label \"f2\"\n");
    }
}

// A tool still on the bar while its last use plays (a save in that wait) is saved as gone; the
// record written is trusted and continues without it.
TEST_F(SaveRecordTest, AnItemWhoseLastUseIsRecordedIsSavedAsGone) {
    writeStore("testroom", validRecord());
    run("tap game/loadbtn\nexpect game label \"f2\"\nexpect game.array [1,3]\n");
    game().setFlag("box_hit", true);
    game().saveFun();
    run("expect store testroom array [3]\nexpect store testroom box_hit true\n");
    EXPECT_EQ(game().record().check(game(), store()), std::nullopt);
    // Its held entry only: the bar is the game's to clear when the use ends.
    run("expect game.array [1,3]\n");
}

// The item ties and ranges a game declares are checked at registration.
TEST_F(SaveRecordTest, ConfigWithTiesOrRangesThatNameNothingIsRefused) {
    tpl::RoomConfig c = testConfig();
    EXPECT_TRUE(tpl::SaveRecord::configProblems(c).empty());
    c.itemFlags.push_back({7, "pk1_taken"});
    c.itemFlags.push_back({1, "no_such_flag"});
    c.itemFlags.push_back({2, "lastFrame"});  // a header key: not a key of the game's own
    c.keysAfterHeader.push_back(tpl::SaveKey::integer("odd").within(3, 2));
    c.itemLastUses = {{9, {"box_hit"}, {}, 0}, {1, {"no_such_use"}, {}, 0}, {1, {}, "no_such_list", 2}, {2, {}, {}, 0}};
    auto problems = tpl::SaveRecord::configProblems(c);
    ASSERT_EQ(problems.size(), 8u);
    EXPECT_NE(problems[4].find("itemLastUses: item 9: no item"), std::string::npos) << problems[4];
    EXPECT_NE(problems[5].find("no_such_use"), std::string::npos) << problems[5];
    EXPECT_NE(problems[6].find("no list save key no_such_list"), std::string::npos) << problems[6];
    EXPECT_NE(problems[7].find("item 2: no flag and no list"), std::string::npos) << problems[7];
    EXPECT_NE(problems[0].find("save key odd"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("item 7"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("no_such_flag"), std::string::npos) << problems[2];
    EXPECT_NE(problems[3].find("lastFrame"), std::string::npos) << problems[3];
    EXPECT_THROW(tpl::requireValid(c), tpl::ConfigError);
}

}  // namespace tpltest
