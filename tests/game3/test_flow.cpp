// Game 3's document class in the app: moves at once with the arrow sound, the down arrow of
// every close-up, the door view on a later visit, and the roman button board's taps and
// lamps with the fifth paper placed over it, and the sock of room "main" with its paper.
#include "tests/game3/fixture.h"

#include "game3/Game3Tables.h"

namespace game3test {

using Game3Flow = Game3Test;

TEST_F(Game3Flow, ArrowsMoveAtOnceWithTheirSound) {
    saveRecord({{"lastFrame", 4}, {"door_opened", true}, {"all_net_removed", true}});
    run(std::string(kToPlayPage) + kContinue +
        "expect game/Right_btn visible\nexpect game/Left_btn hidden\nexpect game/Up_btn hidden\n"
        "press game/Right_btn\nexpect game label f1\nexpect sound Button played\nrelease-at 990 300\n"
        "expect red/NHouseMc3.mouseChildren true\n"
        "tap game/Right_btn\ntap game/Right_btn\nexpect game label f3\nexpect game/Right_btn hidden\n"
        "expect game/Left_btn visible\nexpect MyVar3.lastFrame 7\n");
}

TEST_F(Game3Flow, TheDownArrowOfEveryCloseUpLeadsToItsRoom) {
    saveRecord({{"lastFrame", 4}, {"door_opened", true}, {"all_net_removed", true}});
    run(std::string(kToPlayPage) + kContinue);
    const std::map<std::string, std::vector<int>> rooms = {{"main", {4, 5, 6, 8, 10, 18, 23}},
                                                           {"f1", {7, 12, 14, 15, 22, 24}},
                                                           {"f2", {11, 13, 17, 19}},
                                                           {"f3", {9, 16, 20, 21, 25}}};
    for (const auto& [room, closeUps] : rooms) {
        for (int n : closeUps) {
            SCOPED_TRACE("f" + std::to_string(n));
            game()->gotoAndStop(game3::closeUpFrame(n));
            run("expect MyVar3.lastFrame " + std::to_string(game3::closeUpFrame(n)) +
                "\nexpect game/Down_btn visible\nexpect game/Up_btn hidden\nexpect game/Left_btn hidden\n"
                "tap game/Down_btn\nexpect game label " + room + "\n");
        }
    }
}

TEST_F(Game3Flow, ALaterVisitOfTheDoorShowsItOpenWithoutTheWayOn) {
    saveRecord({{"lastFrame", 9}, {"door_opened", true}, {"all_net_removed", true}});
    run(std::string(kToPlayPage) + kContinue +
        "expect game label f5\nexpect game/drs frame 15\nexpect game/Right_btn hidden\n"
        "tap game/Down_btn\nexpect game label main\nexpect game/m2.buttonMode false\n");
}

TEST_F(Game3Flow, TheRomanBoardTakesItsTapsOnceTheFifthPaperIsPlacedOverIt) {
    std::map<std::string, rt::Value> record = {{"lastFrame", 12}, {"my_papers_hit", true}, {"paper_taken5", true},
                                               {"num_box_clicked", true}, {"array", rt::Value(rt::List{10, 11})}};
    for (int k = 1; k <= 4; ++k) record["paper_hitted" + std::to_string(k)] = true;
    saveRecord(record);
    const std::string right = "tap game/rmb/m1\ntap game/rmb/m6\ntap game/rmb/m4\ntap game/rmb/m5\ntap game/rmb/m2\n"
                              "tap game/rmb/m3\ntap game/rmb/m6\ntap game/rmb/m3\ntap game/rmb/m1\ntap game/rmb/m4\n";
    run(std::string(kToPlayPage) + kContinue +
        "expect game label f8\n"
        // Four papers placed: the board takes no tap.
        "expect game/rmb/m1.buttonMode false\ntap game/rmb/m1\nexpect game/rmb.str \"\"\n"
        "tap game/md11\nexpect game/panel frame 4\n"
        "drag game/md10 game/panel/cc\nexpect game.all_papers_hitted true\nexpect game/panel/cc frame 2\n"
        "expect game/rmb/m1.buttonMode true\n"
        "tap game/panel/btn\n"
        // A wrong tap: lamps lit so far stay, nothing more can match.
        "tap game/rmb/m1\ntap game/rmb/m6\nexpect game/rmb/s1 frame 2\ntap game/rmb/m2\n" + right +
        "expect game/rmb/s1 frame 2\nexpect game/rmb/s2 frame 1\nexpect game.roman_paper_solved false\n"
        // Leaving and coming back gives a fresh try.
        "tap game/Down_btn\ntap game/m1\nexpect game/rmb.str \"\"\nexpect game/rmb/s1 frame 1\n" + right +
        "expect game/rmb/s5 frame 2\nexpect game.roman_paper_solved true\nexpect game.array []\n"
        "expect game/rmb frame 1\nwait 250\nexpect game/rmb frame 2\n"
        "tap game/Down_btn\nexpect game/eresrfsfdsf_64 frame 2\nexpect game/m1.buttonMode true\n");
}

TEST_F(Game3Flow, TheNextGameAfterGame2IsGame3) {
    run(std::string(kToPlayPage) + "expect MyVar.ntmc 3\n");
    EXPECT_EQ(ads()->nArr.at(3), "NHouseMc3");
    // The next button of game 2's final page: the shell drops game 2 and loads number 3.
    ads()->myVar().ntmc = 2;
    ads()->NextLev_fun();
    run("waitfor game label playpage 30000\nwait 200\nexpect MyVar.ntmc 3\nexpect game/play_btn visible\n");
    EXPECT_NE(game(), nullptr);
}

// The sock of room "main": its cover opens on a tap and its pick-up gives round paper 1,
// which stays taken when the view is shown again.
TEST_F(Game3Flow, TheSockStandsInRoomMainAndGivesRoundPaper1) {
    run(std::string(kToPlayPage) + kNewGame +
        "expect game/Symbol71_46 frame 1\n"
        "expect game/Symbol71_46/w1.buttonMode true\n"
        "tap game/Symbol71_46/w1\n"
        "expect game.sock_clicked true\n"
        "waitfor game/Symbol71_46 label ff 2000\n"
        "tap game/Symbol71_46/pt1\n"
        "expect game.round_paper_taken1 true\n"
        "wait 1200\n"
        "expect game.array [12]\n"
        "expect game/Symbol71_46 frame 12\n"
        "tap game/m2\ntap game/Down_btn\n"
        "expect game/Symbol71_46 frame 12\n"
        "expect game/Symbol71_46/pt1 absent\n");
}

}  // namespace game3test
