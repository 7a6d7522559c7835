// Game 3 played with its steps interrupted, through the pack: the net left (or saved) before
// it came away, the holders a continue hands out never twice or after they served, a drag
// started during the drop guard, the clips' timers and listeners gone with their clips, and
// the end of a run reached from a record saved during the cut, unhooking every bar icon.
#include "tests/game3/fixture.h"

#include "template/DocumentGame.h"

namespace game3test {

using Game3Interruptions = Game3Test;

// Screw lock solved with its clue read, the screwdriver taken, the net's close-up shown.
constexpr const char* kScrewdriver =
    "tap game/m2\ntap game/Down_btn\ntap game/m4\ntap game/Symbol11copy5_368/w1\n"
    "tap game/Symbol11copy5_368/d1\n"
    "tap game/Symbol11copy5_368/d2\ntap game/Symbol11copy5_368/d2\ntap game/Symbol11copy5_368/d2\n"
    "tap game/Symbol11copy5_368/d3\ntap game/Symbol11copy5_368/d3\n"
    "tap game/Symbol11copy5_368/d4\ntap game/Symbol11copy5_368/d4\ntap game/Symbol11copy5_368/d4\n"
    "tap game/Symbol11copy5_368/d4\n"
    "waitfor game/Symbol11copy5_368 frame 15 3000\n"
    "tap game/Symbol11copy5_368/pt1\nwait 1200\nexpect game.array [1]\n"
    "tap game/Down_btn\ntap game/m2\nexpect game label f4\n";

TEST_F(Game3Interruptions, TheNetLeftWithinItsStepLeadsToTheDoorOnTheNextVisit) {
    // At 60 frames a second the fourth screw turns in 200 ms, so the close-up can be left
    // before the net's 500 ms step.
    start(60);
    run(std::string(kToPlayPage) + kNewGame + kScrewdriver +
        "drag game/md1 game/wbx\nwait 700\n"
        "drag game/md1 game/wbx\nwait 700\n"
        "drag game/md1 game/wbx\nwait 700\n"
        "drag game/md1 game/wbx\nexpect game.all_net_removed true\nwait 250\n"
        "tap game/Down_btn\n"
        "expect game label main\n"
        "wait 1500\n"
        // The step did nothing away from the net: no door, no jump to "f5".
        "expect game label main\n"
        "expect game.door_opened false\n"
        "expect game/m2.buttonMode true\n"
        "tap game/m2\n"
        "expect game label f4\n"
        "waitfor game label f5 3000\n"
        "waitfor game/drs frame 15 3000\n"
        "expect game.door_opened true\n"
        "expect game/Right_btn visible\n");
}

TEST_F(Game3Interruptions, ARecordSavedBeforeTheNetCameAwayContinuesToTheDoor) {
    saveRecord({{"lastFrame", 8}, {"screw_line_seen", true}, {"screw_line_used", true}, {"screw_taken", true},
                {"net_hitted1", true}, {"net_hitted2", true}, {"net_hitted3", true}, {"net_hitted4", true},
                {"all_net_removed", true}, {"array", rt::Value(rt::List{1})}});
    run(std::string(kToPlayPage) + kContinue +
        "expect game label f4\n"
        "waitfor game label f5 3000\n"
        "waitfor game/drs frame 15 3000\n"
        "expect game.door_opened true\n"
        "tap game/Right_btn\n"
        "expect game label f1\n");
}

TEST_F(Game3Interruptions, AContinueKeepsTheHolderThatItsFirstViewHandsOut) {
    // Saved with paper 3 placed and the holder's page still open: the holder was not given.
    saveRecord({{"lastFrame", 4}, {"paper_taken3", true}, {"bag_taken", true}, {"bag_clicked", true},
                {"box_clicked", true}, {"paper_hitted3", true}, {"paper_taken1", true},
                {"wood_box_clicked", true}, {"array", rt::Value(rt::List{6})}});
    run(std::string(kToPlayPage) + kContinue +
        "expect game label main\n"
        // The shell's second read of the record came after the first view's hand-out.
        "expect MyVar3.my_papers_hit true\n"
        "expect game.array [11,6]\n"
        "expect sound object played\n"
        "expect game/md11/cc/b3 visible\n"
        "expect game/md11/cc/b1 hidden\n"
        "expect game/md11.y 48.75\n"
        // Its page closed again hands out nothing more.
        "tap game/md11\nexpect game/panel frame 4\nexpect game/panel/cc/b3 frame 2\n"
        "tap game/panel/btn\nexpect game.array [11,6]\n"
        "tap game/hm_btn\ntap hmeyes_Btn\nwait 1500\n"
        "expect store morvadine my_papers_hit true\n"
        "expect store morvadine array [11,6]\n");
}

TEST_F(Game3Interruptions, NoHolderIsHandedOutOnceItHasServed) {
    // Records from before the hand-out was latched for good: the papers all placed and the
    // roman board solved, the round papers all placed and the full round taken, both latches
    // clear.
    std::map<std::string, rt::Value> record = {{"lastFrame", 4}, {"all_papers_hitted", true}, {"roman_paper_solved", true},
                                               {"all_round_papers_hitted", true}, {"full_round_taken", true},
                                               {"array", rt::Value(rt::List{28})}};
    for (int k = 1; k <= 5; ++k) record["paper_hitted" + std::to_string(k)] = true;
    for (int k = 1; k <= 4; ++k) record["round_paper_hitted" + std::to_string(k)] = true;
    saveRecord(record);
    run(std::string(kToPlayPage) + kContinue +
        "expect game label main\n"
        "expect game.array [28]\n"
        "expect MyVar3.my_papers_hit false\n"
        "expect game.any_round_paper_hitted false\n"
        "expect game/md11.x -500\n");
}

TEST_F(Game3Interruptions, ADragStartedDuringTheDropGuardKeepsItsRelease) {
    saveRecord({{"lastFrame", 4}, {"paper_taken1", true}, {"wood_box_clicked", true}, {"paper_taken4", true},
                {"key_hitted", true}, {"array", rt::Value(rt::List{9, 6})}},
               60);
    run(std::string(kToPlayPage) + kContinue +
        "tap game/md6\nexpect game/panel frame 4\n"
        "drag game/md6 game/panel/cc\n"
        "expect game.paper_hitted1 true\n"
        "expect game.abcdefgh true\n"
        // Pressed within the guard's 100 ms (four frames at 60 a second), released after it.
        "press game/md9\n"
        "expect game.abcdefgh true\n"
        "move-to game/panel/cc\n"
        "wait 100\n"
        "expect game.abcdefgh false\n"
        "release game/panel/cc\n"
        "expect game.paper_hitted4 true\n"
        "expect game.array []\n");
}

TEST_F(Game3Interruptions, TheBombsDialsGoWithTheGameDroppedByHome) {
    saveRecord({{"lastFrame", 4}, {"timebomb_taken", true}, {"safeguard_taken", true}, {"safeguard_clicked", true},
                {"puzzle_solved", true}, {"array", rt::Value(rt::List{26})}});
    run(std::string(kToPlayPage) + kContinue +
        "tap game/md26\nexpect game/panel frame 15\nwait 2450\nexpect game/bomb/rr frame 3\n"
        "tap game/hm_btn\ntap hmeyes_Btn\nwait 1500\n"
        "expect shell.currentSWF \"null\"\n"
        "expect store morvadine cf 3\n"
        // The dial's interval went with the game: nothing steps any more.
        "wait 6000\n");
    EXPECT_EQ(store().get("cf")->asNumber(), 3);
    run("tap lmc/m3\nwaitfor game label playpage 30000\nwait 200\n" + std::string(kContinue) +
        "expect game.cf 3\ntap game/md26\nexpect game/bomb/rr frame 3\n");
}

TEST_F(Game3Interruptions, TheBlocksStopWithTheirCloseUp) {
    saveRecord({{"lastFrame", 5}, {"door_opened", true}, {"all_net_removed", true}});
    run(std::string(kToPlayPage) + kContinue +
        "expect game label f1\n"
        "tap game/m7\n"
        "tap game/Symbol7_370/m3\n"
        // Released away from the puzzle: the block goes on stepping...
        "press game/Symbol7_370/r2\nmove-to game/Down_btn\nrelease game/Down_btn\n"
        "expect game/Symbol7_370.stepping true\n"
        // ...until the close-up is left.
        "tap game/Down_btn\nexpect game label f1\nwait 3000\n"
        "tap game/m7\n"
        "expect game/Symbol7_370/m3.x -36\n"
        "expect game/Symbol7_370.stepping false\n");
}

TEST_F(Game3Interruptions, ARecordSavedDuringTheCutContinuesToTheFinalPageWithItsScore) {
    // A record saved during the cut: the run is won, so the continue ends it at once, with
    // the score saved, and never plays on.
    saveRecord({{"lastFrame", 4}, {"timebomb_taken", true}, {"safeguard_taken", true}, {"safeguard_clicked", true},
                {"puzzle_solved", true}, {"bomb_arrow_clicked", true}, {"color_nums_seen", true},
                {"color_nums_used", true}, {"text_seen", true}, {"cutter_taken", true}, {"cutter_hitted", true},
                {"door_opened", true}, {"all_net_removed", true}, {"array", rt::Value(rt::List{26})}, {"score", 630}});
    run(std::string(kToPlayPage) + kContinue +
        "wait 50\n"
        "expect game label finalpages\n"
        "expect game/total_txt text \"630\"\n"
        "expect game.gametimeStart false\n"
        "expect store morvadine empty\n"
        "wait 3000\nexpect game label finalpages\nexpect game/total_txt text \"630\"\n"
        "tap game/again_btn\nexpect game/loadbtn frame 2\n");
}

}  // namespace game3test
