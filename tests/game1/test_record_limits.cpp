// Game 1's record at the limits of what play reaches, continued through the shell and played
// on: the score's 7 a second, the countdown to the ad break, the bells' count up and down,
// a full bar. Under the sanitizers any saved value that drives an integer overflow fails the
// run; just past the limits the record is refused, kept aside, and the play page offers the
// new game only.
#include <cstdint>
#include <fstream>
#include <limits>

#include "runtime/sim_services.h"
#include "tests/game1/fixture.h"

namespace game1test {

namespace {

const std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
const std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();

struct Change {
    std::string key;
    rt::Value value;
};

struct LimitCase {
    const char* what;
    std::vector<Change> changes;
    bool trusted;
    std::string play;   // runner lines played after continue (trusted records)
    std::string saved;  // runner lines that check the record saved after the play
};

}  // namespace

class Game1RecordLimits : public Game1Test {
protected:
    // A full record as game 1 saves it: a new game, go, and the exit button on "main".
    rt::Record savedRecord() {
        run(std::string(kToPlayPage) + kNewGame + "tap game/dm\nexpect game label \"playpage\"\n");
        auto saved = rt::FileStoreService::readSaved(dir_ / "varnholt.store");
        EXPECT_EQ(saved.state, rt::FileStoreService::SavedFile::State::Read);
        return saved.record;
    }
    static rt::Record changed(rt::Record record, const std::vector<Change>& changes) {
        for (const auto& c : changes) {
            bool found = false;
            for (auto& kv : record)
                if (kv.first == c.key) {
                    kv.second = c.value;
                    found = true;
                }
            if (!found) record.emplace_back(c.key, c.value);
        }
        return record;
    }
    // The app started again on `record`, at game 1's play page.
    void restartOn(const rt::Record& record) {
        app_.reset();
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir_, ec)) std::filesystem::remove_all(e.path(), ec);
        std::ofstream(dir_ / "varnholt.store") << rt::recordToJson(record);
        start();
        run(kToPlayPage);
    }
};

TEST_F(Game1RecordLimits, RecordsAtTheLimitsPlayOnAndPastThemAreRefused) {
    const rt::Record base = savedRecord();
    const std::vector<Change> allBells = {{"bell_taken1", true}, {"bell_taken2", true}, {"bell_taken3", true}};
    auto plus = [](std::vector<Change> a, const std::vector<Change>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::vector<Change> everything = {{"array", rt::List{17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}};
    for (const char* f : {"towel_taken", "wet_towel_taken", "opener_taken", "green_taken", "weight_taken1", "weight_taken2",
                          "weight_taken3", "weight_taken4", "bell_taken1", "fishfood_taken", "knife_taken", "boat_taken",
                          "paper_taken", "peacockgreen_taken", "rose_taken", "blue_taken", "red_taken"})
        everything.push_back({f, true});
    everything.push_back({"IconCount1", 1});
    // f17 (frame 21) holds the fourth bell; the three others are taken.
    const std::vector<Change> onF17 = plus({{"lastFrame", 21}, {"array", rt::List{9}}}, allBells);
    const std::vector<LimitCase> cases = {
        // The score goes on in play; the record keeps it at the most a record holds.
        {"the highest score", {{"score", 1073741823}}, true, "wait 3000\nexpect game.score 1073741844\n",
         "expect store varnholt score 1073741823\n"
         "expect trace \"save wrote at the end of their range: score 1073741844\"\n"},
        {"a score past it", {{"score", 1073741824}}, false, ""},
        {"a score the +7 would overflow", {{"score", kIntMax - 3}}, false, ""},
        {"a full countdown", {{"timeCnt", 480}}, true, "wait 3000\nexpect game.timeCnt 477\n"},
        {"a countdown at 0", {{"timeCnt", 0}}, true, "wait 1000\nexpect game.timeCnt 480\n"},
        {"a countdown the tick would overflow", {{"timeCnt", kIntMin}}, false, ""},
        {"three bells held, the fourth taken", plus(onF17, {{"IconCount1", 3}}), true,
         "tap game/pt1\nwait 1200\nexpect game.IconCount1 4\n"
         "drag game/pannals/content/md9 game/Down_btn\nwait 300\nexpect game.IconCount1 4\n",
         "expect store varnholt IconCount1 4\nexpect store varnholt bell_taken4 true\n"},
        {"a bell count a pick-up would overflow", plus(onF17, {{"IconCount1", kIntMax}}), false, ""},
        {"more bells than there are", plus(onF17, {{"IconCount1", 5}}), false, ""},
        {"the last item pressed last", {{"ans", 17}}, true, ""},
        {"an item past the last pressed", {{"ans", 18}}, false, ""},
        {"the highest frame", {{"lastFrame", 36}}, true, ""},
        {"a frame 2^32 past a close-up", {{"lastFrame", (std::int64_t{1} << 32) + 21}}, false, ""},
        {"every item held", everything, true, "wait 1000\n",
         "expect store varnholt array [17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1]\n"},
        {"an item held but never taken", {{"array", rt::List{1}}}, false, ""},
        {"an item held twice", {{"array", rt::List{1, 1}}, {"towel_taken", true}}, false, ""},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const rt::Record record = changed(base, c.changes);
        restartOn(record);
        if (!c.trusted) {
            run("expect game/play_btn visible\n"
                "expect game/loadbtn frame 2\n"
                "expect trace \"saved record ignored\"\n"
                "expect store varnholt empty\n");
            EXPECT_TRUE(std::filesystem::exists(dir_ / "varnholt.store.untrusted"));
            // The inert continue button leads nowhere, so the values never reach play.
            run("tap game/loadbtn\n"
                "wait 3000\n"
                "expect game label \"playpage\"\n");
            continue;
        }
        run("expect game/loadbtn frame 1\n"
            "tap game/loadbtn\n");
        for (const auto& ch : c.changes) {
            if (ch.key == "lastFrame" && ch.value.asInt() != 36) {
                EXPECT_EQ(game()->currentFrame(), ch.value.asInt());
            }
        }
        run(c.play);
        // What the run saves from there is trusted again.
        game()->saveFun();
        EXPECT_EQ(game()->record().check(*game(), store()), std::nullopt);
        run(c.saved);
    }
}

}  // namespace game1test
