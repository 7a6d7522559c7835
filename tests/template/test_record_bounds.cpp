// The bounds of a record's texts and lists: a stored text or list beyond them is not trusted
// (and is kept aside as it stands, never rewritten larger), and a save cuts a value the game
// holds to them, so that every record the game writes is one it trusts on the next start.
#include "tests/template/fixture.h"

#include <cstdint>

#include "template/document/SaveRecord.h"
#include "tests/common/Utf8.h"

namespace tpltest {

namespace {

constexpr std::size_t kText = tpl::SaveRecord::kMaxTextBytes;
constexpr std::size_t kList = tpl::SaveRecord::kMaxListEntries;

rt::Record trustedRecord() {
    return {{"lastFrame", 6}, {"timeCnt", 300}, {"score", 42}, {"array", rt::List{1, 3}}, {"total", 6},
            {"pk1_taken", true}, {"pk3a_taken", true}, {"IconCount1", 1}};
}

rt::List ints(std::size_t n) { return rt::List(n, rt::Value(1)); }

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

class RecordBounds : public RoomTest {};

TEST_F(RecordBounds, StoredTextsAndListsBeyondTheBoundsAreNotTrusted) {
    struct Case {
        const char* what;
        std::string entry;  // raw JSON added to the file as written
        bool trusted;
    };
    const std::string notUtf8(23u << 20, '\xff');
    const std::vector<Case> cases = {
        {"a text at the bound", ",\"pFrame\":\"" + std::string(kText, 'a') + "\"", true},
        {"a text one byte beyond", ",\"min\":\"" + std::string(kText + 1, 'a') + "\"", false},
        {"a text of 20 MB", ",\"sec\":\"" + std::string(20u << 20, 't') + "\"", false},
        {"a text of 23 MiB that is not UTF-8", ",\"pFrame\":\"" + notUtf8 + "\"", false},
        {"a list at the bound", ",\"backArray\":" + rt::toJson(ints(kList)), true},
        {"a list one entry beyond", ",\"puzzlearry\":" + rt::toJson(ints(kList + 1)), false},
        {"a list of a million entries", ",\"backArray\":" + rt::toJson(ints(1000000)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        std::string file = rt::recordToJson(trustedRecord());
        file.insert(file.size() - 1, c.entry);
        {
            std::ofstream out(dir_ / "testroom.store", std::ios::binary);
            out << file;
        }
        run("expect game label \"playpage\"\n");
        EXPECT_EQ(game().child("loadbtn")->currentFrame(), c.trusted ? 1 : 2);
        if (c.trusted) continue;
        EXPECT_TRUE(app_->trace().contains("more than"));
        // Kept aside as the file stood, byte for byte: nothing rewritten, nothing larger.
        EXPECT_EQ(readFile(dir_ / "testroom.store.untrusted"), file);
        EXPECT_FALSE(std::filesystem::exists(dir_ / "testroom.store"));
        app_.reset();
    }
}

TEST_F(RecordBounds, ValuesTheGameHoldsBeyondTheBoundsAreSavedCutToThemAndTrusted) {
    run(std::string(kToMain) + kToF2 + take("pk1"));
    game().pFrame = std::string(5000, 'p');
    game().sec = std::string(2000, '\xff');  // three bytes each as stored
    game().min = std::string(kText - 1, 'm') + "\xc3\xa9";  // the cut falls inside a character
    game().backArray = std::vector<int>(kList + 500, 2);
    game().nExitFun();
    EXPECT_TRUE(app_->trace().contains("save wrote at the end of their range: "));
    const std::string saved = readFile(dir_ / "testroom.store");
    EXPECT_TRUE(testutf8::valid(saved));
    auto record = rt::recordFromJson(saved);
    ASSERT_TRUE(record);
    auto value = [&](const std::string& key) {
        for (const auto& [k, v] : *record)
            if (k == key) return v;
        return rt::Value();
    };
    EXPECT_EQ(value("pFrame").asText(), std::string(kText, 'p'));
    EXPECT_EQ(value("sec").asText().size(), kText - kText % 3);
    EXPECT_EQ(value("min").asText(), std::string(kText - 1, 'm'));
    EXPECT_EQ(value("backArray").asList().size(), kList);
    // The next start trusts the record and continues.
    app_.reset();
    run("expect game/loadbtn frame 1\n"
        "tap game/loadbtn\n"
        "expect game label \"f2\"\n");
}

}  // namespace tpltest
