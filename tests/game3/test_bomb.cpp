// The bomb page: its two dials stepping every 1.2 s from where they stood, up to frame 55
// and no further, the green dial once the code is solved, the cutter offered at once only
// when room "f3" is under the page, and the cutter missing before the code.
#include "tests/game3/fixture.h"

namespace game3test {

using Game3Bomb = Game3Test;

std::map<std::string, rt::Value> bombHeld(std::map<std::string, rt::Value> more = {}) {
    std::map<std::string, rt::Value> r = {{"lastFrame", 4},         {"timebomb_taken", true}, {"safeguard_taken", true},
                                          {"safeguard_clicked", true}, {"puzzle_solved", true},  {"door_opened", true},
                                          {"all_net_removed", true}, {"array", rt::Value(rt::List{26})}};
    for (auto& [k, v] : more) r[k] = v;
    return r;
}

TEST_F(Game3Bomb, TakingTheBombTakesTheSafeguardOffTheBarFirst) {
    saveRecord({{"lastFrame", 4}, {"safeguard_taken", true}, {"puzzle_solved", true}, {"safeguard_clicked", true},
                {"paper_taken1", true}, {"wood_box_clicked", true}, {"array", rt::Value(rt::List{3, 6})}});
    run(std::string(kToPlayPage) + kContinue +
        "tap game/md3\nexpect game/panel frame 2\ntap game/Symbol13_111/pt1\n"
        // The safeguard has gone and the bar closed up; the bomb's icon waits for its flight.
        "expect game.array [26,6]\nexpect game/md3.x 1500\nexpect game/md6.y 48.75\nexpect game/md26.x -500\n"
        "wait 1200\nexpect game/md26.x 50\nexpect game/md26.y 48.75\nexpect game/md6.y 146.25\n"
        "expect game/panel frame 2\nexpect game/Symbol13_111/pt1 hidden\n");
}

TEST_F(Game3Bomb, TheRedDialStopsAt55) {
    saveRecord(bombHeld({{"cf", 54}}));
    run(std::string(kToPlayPage) + kContinue +
        "tap game/md26\nexpect game/bomb/rr frame 54\nwait 1250\nexpect game/bomb/rr frame 55\n"
        // The next step finds the dial at its end and stops the interval.
        "wait 1200\nexpect game/bomb.setInt 0\nwait 2500\nexpect game/bomb/rr frame 55\nexpect game.cf 55\n"
        "tap game/panel/btn\ntap game/md26\nexpect game/bomb/rr frame 55\n");
}

TEST_F(Game3Bomb, TheSolvedPageResumesTheGreenDial) {
    saveRecord(bombHeld({{"color_nums_seen", true}, {"color_nums_used", true}, {"bomb_arrow_clicked", true},
                         {"text_seen", true}, {"cf", 30}, {"cg", 10}}));
    run(std::string(kToPlayPage) + kContinue +
        "tap game/md26\nexpect game/bomb label ff\nexpect game/bomb/gg frame 10\nexpect game/bomb/ss frame 2\n"
        "expect game/bomb/rr absent\nwait 1250\nexpect game/bomb/gg frame 11\nexpect game.cg 11\nexpect game.cf 30\n"
        "tap game/panel/btn\nwait 2500\nexpect game.cg 11\n");
}

TEST_F(Game3Bomb, SolvedOverMainTheCutterWaitsForRoom4) {
    saveRecord(bombHeld({{"color_nums_seen", true}, {"rose_paper_taken", true}, {"bomb_arrow_clicked", true},
                         {"array", rt::Value(rt::List{22, 26})}}));
    run(std::string(kToPlayPage) + kContinue +
        // From a close-up the bomb's press shows room main under the page.
        "tap game/Right_btn\ntap game/m11\nexpect game label f24\n"
        "tap game/md26\nexpect game label main\nexpect game/panel frame 15\nexpect game/bomb frame 2\n"
        "tap game/bomb/d1\ntap game/bomb/d1\ntap game/bomb/d1\ntap game/bomb/d1\n"
        "tap game/bomb/d2\ntap game/bomb/d2\ntap game/bomb/d2\ntap game/bomb/d2\ntap game/bomb/d2\n"
        "tap game/bomb/d4\ntap game/bomb/d4\ntap game/bomb/d3\ntap game/bomb/d4\ntap game/bomb/d3\n"
        "expect game.color_nums_used true\nexpect game.array [26]\nexpect game/bomb.setInt 0\n"
        "waitfor game/bomb frame 5 2000\nexpect game.text_seen true\n"
        "tap game/panel/btn\n"
        "tap game/Right_btn\ntap game/Right_btn\ntap game/Right_btn\nexpect game label f3\n"
        "expect game/tc frame 2\nexpect game/tc.buttonMode true\n"
        "tap game/tc\nwait 1200\nexpect game.cutter_taken true\nexpect game.array [27,26]\n"
        // The cutter dropped on the page of the closed bomb... the page is solved: it cuts.
        "tap game/Left_btn\ntap game/Left_btn\ntap game/Left_btn\n"
        "tap game/md26\nexpect game/bomb label ff\n"
        "drag game/md27 game/panel/bomb\nexpect game.cutter_hitted true\nexpect game/bomb label bb\n"
        "expect red/NHouseMc3.mouseChildren false\n"
        "waitfor game/bomb frame 38 4000\nwait 1050\nexpect game label finalpages\n");
}

TEST_F(Game3Bomb, TheCutterMissesBeforeTheCode) {
    saveRecord(bombHeld({{"cutter_taken", true}, {"text_seen", true}, {"array", rt::Value(rt::List{27, 26})}}));
    run(std::string(kToPlayPage) + kContinue +
        "tap game/md26\nexpect game/bomb frame 1\n"
        "drag game/md27 game/panel/bomb\nwait 450\n"
        "expect game.cutter_hitted false\nexpect game.array [27,26]\nexpect game/md27 visible\n");
}

}  // namespace game3test
