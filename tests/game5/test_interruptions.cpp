// Game 5 played with its steps interrupted: dial lock 2 leaves the gold board's spot while
// the board's icon waits in a close-up left unfinished; a record saved during the escape
// continues to the final page, where continue reads and goes nowhere; a run stopped before
// any full save continues with what its record lacks at its default; dial locks 1 and 2 do
// not open a close-up closed during their wait; timeouts and tweens of clips do nothing once
// the clip or the game is gone.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/Ads.h"
#include "tests/game5/fixture.h"

namespace game5test {

using Game5Interruptions = Game5Test;

namespace {

// Lock 2's answer: 2 4 1 3.
const char* const kLock2 =
    "tap game/dor/m5/d1\n"
    "tap game/dor/m5/d2\ntap game/dor/m5/d2\ntap game/dor/m5/d2\n"
    "tap game/dor/m5/d4\ntap game/dor/m5/d4\n";
// Lock 1's answer: 8 7 10 3 5.
std::string lock1() {
    std::string s;
    const int answers[] = {8, 7, 10, 3, 5};
    for (int k = 0; k < 5; ++k)
        for (int t = 1; t < answers[k]; ++t) s += "tap game/dor/m2/d" + std::to_string(k + 1) + "\n";
    return s;
}

}  // namespace

// ------------------------------------------------------------------ the gold board's icon waits

TEST_F(Game5Interruptions, DialLock2LeavesTheGoldBoardListedWhileItsIconWaitsAndTheIconThenFinishesIt) {
    // All four coins placed; the board's icon not taken (the player closed its close-up).
    writeStore(recordAt(5, {{"gold1_hitted", true}, {"gold2_hitted", true}, {"gold3_hitted", true}, {"gold4_hitted", true},
                            {"gold1_taken", true}, {"gold2_taken", true}, {"gold3_taken", true}, {"gold4_taken", true}}));
    run(kToPlayPage + kContinue + "expect game label \"f1\"\n" + open(5, 50) + kLock2 +
        "expect MyVar5.puzzlesolved2 true\n"
        "expect MyVar5.MArr3 [\"\",1,2,3,4,5,6]\n"
        "waitfor game/dor/m5 frame 11 2000\n"
        "wait 50\n" +
        take("dor/m5/pt1") + "expect MyVar5.choco_taken true\nexpect game.array [23]\n" + right("f2") +
        "expect game/dor/d1.buttonMode true\n" + open(1, 50) +
        "expect game/dor/m1 frame 40\n"
        "expect game/dor/m1/pt1 visible\n" +
        take("dor/m1/pt1") +
        "expect MyVar5.icon5_taken true\n"
        "expect MyVar5.IconCount 1\n"
        "expect MyVar5.MArr3 [\"\",2,3,4,5,6]\n"
        "expect MyVar5.HitClip false\n"
        "expect game/Symbol141_257/Down_btn hidden\n"
        "expect game/dor/d1.buttonMode false\n"
        "expect game.array [7,23]\n");
}

TEST_F(Game5Interruptions, DialLock2RetiresTheGoldBoardAtOnceWhenItsIconIsTaken) {
    writeStore(recordAt(5, {{"gold4_hitted", true}, {"icon5_taken", true}, {"IconCount", 1}, {"array", ints({7})}}));
    run(kToPlayPage + kContinue + open(5, 50) + kLock2 +
        "expect MyVar5.MArr3 [\"\",2,3,4,5,6]\n"
        "waitfor game/dor/m5 frame 11 2000\n");
}

// ------------------------------------------------------------------ saved during the escape

TEST_F(Game5Interruptions, ARecordSavedDuringTheEscapeContinuesToTheFinalPageWhereContinueGoesNowhere) {
    // On an ARM device any key press saves, also while the escape plays with input off.
    app::AppOptions o;
    o.headless = true;
    o.rootClass = "Ads";
    o.dataDir = dir_.string();
    o.traceToStderr = false;
    o.arch = "arm64";
    writeStore(recordAt(6, {{"array", ints({8})}, {"screw_taken", true}, {"gameStatus", true}, {"score", 700},
                            {"icon1_hitted", true}, {"icon2_hitted", true}, {"icon3_hitted", true},
                            {"icon4_hitted", true}, {"icon5_hitted", true}}));
    app_ = std::make_unique<app::HeadlessApp>(o, app::registerModules);
    ASSERT_TRUE(app_->start());
    run(kToPlayPage + kContinue +
        "expect game label \"f2\"\n"
        "tap game/md8\n"
        "tap game/Symbol2copy2_428/mc1\n"
        "wait 500\n"
        "expect game label \"f2\"\n"
        "key A\n"
        "expect store brisquel screw_hitted true\n"
        "expect store brisquel lastFrame 6\n");
    std::string saved;
    {
        std::ifstream in(dir_ / "brisquel.store");
        std::stringstream text;
        text << in.rdbuf();
        saved = text.str();
    }
    run("waitfor game label \"finalpages\" 5000\nexpect store brisquel empty\n");

    // The app killed during the escape: the next start finds that record.
    app_.reset();
    {
        std::ofstream out(dir_ / "brisquel.store");
        out << saved;
    }
    app_ = std::make_unique<app::HeadlessApp>(o, app::registerModules);
    ASSERT_TRUE(app_->start());
    run(kToPlayPage + "expect game/loadbtn frame 1\n" + kContinue +
        "expect game label \"finalpages\"\n"
        "expect game.gameStatus true\n"
        "expect store brisquel empty\n"
        "expect MyVar5.screw_hitted false\n"
        "expect MyVar5.lastFrame 0\n"
        "wait 3000\n"
        "expect game label \"finalpages\"\n");
    // Neither read nor jump acts on the final page, whatever the store holds.
    store().set("lastFrame", 5);
    store().set("screw_taken", true);
    game()->loadFun();
    game()->GoFun();
    run("expect game label \"finalpages\"\nexpect MyVar5.screw_taken false\nexpect MyVar5.lastFrame 0\n");
}

// ------------------------------------------------------------------ stopped before a full save

TEST_F(Game5Interruptions, ARunEndedAfterItsTakesWithoutASaveContinuesAsTheLastTakeLeftIt) {
    run(kToPlayPage + kNewGame + take("Symbol151_147/pt1") +
        "tap game/Symbol111_54/mc\n"
        "waitfor game/Symbol111_54 frame 27 2000\n" +
        take("Symbol111_54/pt1") +
        "expect store brisquel array [5,1]\n"
        "expect MyVar5.open1 true\n");
    // Each take wrote the whole record of its moment: the box opened before the second take
    // is in it, with the score and the countdown of that moment.
    const rt::Value score = *store().get("score"), countdown = *store().get("timeCnt");
    // The app stops before any full save.
    game()->once = false;
    dynamic_cast<shell::Ads*>(app_->player().root())->hmeyes_Fun();
    EXPECT_EQ(store().get("open1"), rt::Value(true));
    run("expect shell.currentSWF \"null\"\n"
        "tap lmc/m5\n"
        "waitfor game label \"playpage\" 30000\n"
        "wait 200\n"
        "expect game/loadbtn frame 1\n" +
        std::string(kContinue) +
        "expect game label \"main\"\n"
        "expect game.array [5,1]\n"
        "expect game.timeCnt " + countdown.toString() + "\n"
        "expect game.score " + score.toString() + "\n"
        "expect MyVar5.kite1_taken true\n"
        "expect MyVar5.piece5_taken true\n"
        "expect MyVar5.open1 true\n"
        "expect game/Symbol151_147/pt1 hidden\n"
        "expect game/Symbol111_54/pt1 hidden\n");
}

TEST_F(Game5Interruptions, ARecordHoldingAnItemWithoutItsTakingIsKeptAside) {
    // Read, the kite would lie there again with its taking cleared, and the next save would
    // be refused: such a record is refused at once and kept aside.
    rt::Record r = {{"clueArr", rt::Value(rt::List{rt::Value("")})}, {"lastFrame", 4}, {"array", ints({1})}};
    writeStore(r);
    run(kToPlayPage +
        "expect game/play_btn visible\n"
        "expect game/loadbtn frame 2\n"
        "expect trace \"the record has no flag of its taking (kite1_taken)\"\n"
        "expect store brisquel empty\n");
    EXPECT_TRUE(std::filesystem::exists(dir_ / "brisquel.store.untrusted"));
}

TEST_F(Game5Interruptions, DialLocks1And2ClosedDuringTheirWaitStayShutUntilOpenedAgain) {
    writeStore(recordAt(5, {{"open3", true}, {"gold4_hitted", true}, {"icon5_taken", true}}));
    run(kToPlayPage + kContinue + open(2, 50) + lock1() +
        "expect MyVar5.puzzlesolved1 true\n"
        // Input stays on in the wait: the close-up can be closed.
        "tap game/Symbol141_257/Down_btn\n"
        "wait 400\n"
        "expect MyVar5.HitClip false\n"
        "expect game/dor/m2 frame 1\n"
        "expect game/dor/m2/g1 frame 2\n" +
        open(2, 50) +
        "expect game/dor/m2 frame 3\n"
        "expect game/dor/m2/pt1 visible\n" +
        close("Symbol141_257", 50) + open(5, 50) + kLock2 +
        "expect MyVar5.puzzlesolved2 true\n"
        "tap game/Symbol141_257/Down_btn\n"
        "wait 400\n"
        "expect game/dor/m5 frame 1\n" +
        open(5, 50) + "expect game/dor/m5 frame 11\nexpect game/dor/m5/pt1 visible\n");
    EXPECT_TRUE(game()->mouseChildren);
}

// ------------------------------------------------------------------ clips and games gone

TEST_F(Game5Interruptions, DelaysAndFlightsOfAGameDroppedMeanwhileDoNothing) {
    auto home = [this] { dynamic_cast<shell::Ads*>(app_->player().root())->hmeyes_Fun(); };
    auto relaunch = std::string("tap lmc/m5\nwaitfor game label \"playpage\" 30000\nwait 200\n");
    // The opening wait of a close-up.
    run(kToPlayPage + kNewGame + "tap game/dor/d2\nwait 50\n");
    home();
    run("wait 500\nexpect shell.currentSWF \"null\"\n" + relaunch + kContinue +
        "expect game label \"main\"\n"
        "expect game/dor/m2 frame 2\n"
        "expect MyVar5.HitClip true\n");
    // The Down button's wait.
    run("tap game/Symbol40_40/Down_btn\nwait 50\n");
    home();
    run("wait 500\n" + relaunch + kContinue + "expect game/dor/m2 frame 2\n" + close("Symbol40_40"));
    // A take's flight and a further icon's flight.
    run("tap game/Symbol151_147/pt1\nwait 300\n");
    home();
    run("wait 2000\n" + relaunch + kContinue + "expect game.array [1]\n");
    // A dial lock's wait before its opening.
    run(right("f1") + right("f2") + right("f3") + back("f2") + back("f1") + back("main") + open(2) +
        "tap game/dor/m2/d1\ntap game/dor/m2/d1\ntap game/dor/m2/d1\ntap game/dor/m2/d1\ntap game/dor/m2/d1\n"
        "tap game/dor/m2/d2\ntap game/dor/m2/d2\ntap game/dor/m2/d2\ntap game/dor/m2/d2\n"
        "tap game/dor/m2/d3\n"
        "tap game/dor/m2/d4\ntap game/dor/m2/d4\ntap game/dor/m2/d4\n"
        "expect MyVar5.puzzlesolved5 true\n");
    home();
    run("wait 2000\n" + relaunch + kContinue + "expect game/dor/m2 frame 14\nexpect game/dor/m2/pt1 visible\n");
    EXPECT_TRUE(game()->mouseChildren);
}

}  // namespace game5test
