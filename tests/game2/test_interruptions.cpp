// Game 2 played with its steps interrupted, through the app: a continue whose first view
// hands out the assembled paper across the shell's second read, a drag started inside the
// drop guard of the one before, a save during a battery drag, a record saved during the exit,
// and delayed steps of clips and of the game once they are gone.
#include "game2/DotPath.h"
#include "tests/game2/fixture.h"

namespace game2test {

using Game2Interruptions = Game2Test;

// Saved with both pieces on the board and page 5 still open, the run is continued: the
// first view hands out the assembled paper, the shell's second read of the older record
// does not take it back, and the dot path is solvable.
TEST_F(Game2Interruptions, AssembledPaperSurvivesTheSecondReadOnContinue) {
    standOn("f1", {9, 8}, {"key_hitted1"});
    run("tap game/md8\n"
        "drag game/md8 game/panel/cc\nwait 150\n"
        "drag game/md9 game/panel/cc\nwait 150\n"
        "expect game.all_paperpiece_hit true\nexpect game.DragClip true\nexpect game.array []\n");
    homeAndBack();
    run("expect store quennard any_paperpiece_hit false\nexpect store quennard paper_piece_hitted2 true\n"
        "tap game/loadbtn\n" + at("f1") +
        "expect game.any_paperpiece_hit true\nexpect game.array [10]\n"
        "wait 1200\nexpect game.array [10]\nexpect game/md10.y 23.375\nexpect game/md10/cc/b2 frame 2\n");
    game()->saveFun();
    run("expect store quennard any_paperpiece_hit true\nexpect store quennard array [10]\n" + go("m14") +
        "press game/Symbol1copy14_453/d1\nframes 1\n");
    for (int d : {2, 3, 8, 13, 18, 19, 20}) run("move-to game/Symbol1copy14_453/d" + std::to_string(d) + "\nframes 1\n");
    run("release game/Symbol1copy14_453/d20\nexpect game.paper_clue_used true\nexpect game.array []\n");
}

// A drag started while the guard of the drop before it runs keeps its release handler:
// its drop counts and the pointer shows again.
TEST_F(Game2Interruptions, DragStartedInsideTheDropGuardKeepsItsDrop) {
    startWith("", 240);
    standOn("f21", {13, 12}, {"key_hitted1", "key_hitted2"});
    run("drag game/md12 game/sst\nexpect game.star_hitted1 true\nexpect game.abcdefgh true\n"
        "press game/md13\nexpect game.abcdefgh true\nmove-to game/sst\n"
        "wait 150\nexpect game.abcdefgh false\n"
        "release game/sst\n"
        "expect game.star_hitted2 true\nexpect game.array []\n");
    EXPECT_FALSE(app_->player().pointerHidden());
    EXPECT_FALSE(game()->dragging());
}

// A save while a battery is dragged counts the battery in hand: its press took it off
// the count, but it is still held.
TEST_F(Game2Interruptions, SaveDuringABatteryDragCountsTheBatteryInHand) {
    startWith("arm64", 24);
    standOn("f2", {7}, {"key_hitted1", "key_hitted2", "battery_taken1", "battery_taken2"});
    game()->IconCount1 = 2;
    game()->ItextFun1();
    run("press game/md7\nmove-to game/m21\n"
        "expect game.IconCount1 1\n"
        "deactivate\n"
        "expect store quennard IconCount1 2\nexpect store quennard array [7]\n"
        "activate\nrelease game/m21\nwait 150\nexpect game.IconCount1 2\n");
    // The only battery in hand: the icon hides during the drag, the record still holds it.
    game()->IconCount1 = 1;
    run("press game/md7\nmove-to game/m21\nexpect game.IconCount1 0\nexpect game/md7 hidden\n"
        "deactivate\nexpect store quennard IconCount1 1\nactivate\nrelease game/m21\nwait 150\n");
    homeAndBack();
    run("tap game/loadbtn\nexpect game.IconCount1 1\nexpect game/md7 visible\nexpect game/md7/gtxt text \"1\"\n");
}

// The app dies while the exit door opens, after a save (an ARM device saves on
// deactivation). Continued, the open door ends the run at once: the final page shows the
// saved score, and the shell's second read of the cleared store restores nothing and sends
// the game to no missing frame.
TEST_F(Game2Interruptions, RecordSavedDuringTheExitContinuesToTheFinalPage) {
    startWith("arm64", 24);
    standOn("f29", {25}, {"key_hitted1", "key_hitted2"});
    run("wait 2000\ndrag game/md25 game/drs3\nexpect game.key_hitted4 true\nwait 500\n"
        "deactivate\nexpect store quennard key_hitted4 true\nexpect store quennard lastFrame 33\n");
    const int saved = static_cast<int>(store().get("score")->asInt());
    ASSERT_GT(saved, 0);
    app_.reset();
    startWith("arm64", 24);
    run(std::string(kToSelect) + kLaunch +
        "expect game/loadbtn frame 1\n"
        "tap game/loadbtn\n" + at("f29") +
        "expect game/drs3 frame 50\n"
        "expect store quennard empty\n"
        "expect game.gametimeStart true\n"  // the shell's handler ran after the clean-up
        "expect trace \"no frame to resume\"\n"
        "expect game.key_hitted4 true\n"
        "expect game.score " + std::to_string(saved) + "\n"
        "wait 220\n" + at("finalpages") +
        "expect game/total_txt text \"" + std::to_string(saved) + "\"\n"
        "expect game.gametimeStart false\nexpect game.key_hitted4 false\nexpect store quennard empty\n"
        "tap game/again_btn\nexpect game/play_btn visible\nexpect game/loadbtn frame 2\n");
}

// Delayed steps and stage handlers of clips and of the game do nothing once their clip
// or the game is gone: the move's wait, a lock's opening, the knife's return, the dot path's
// wait and drag, the exit's final page.
TEST_F(Game2Interruptions, DelayedStepsDoNothingOnceTheirClipOrTheGameIsGone) {
    newGame();
    auto dropped = [&] {
        EXPECT_EQ(app_->player().anchor("game"), nullptr);
        // The next launch finds a game that works.
        run(std::string(kLaunch) + "expect game.once false\n");
    };
    // The move's 200 ms wait.
    run("tap game/m5\nwait 50\n");
    shell()->hmeyes_Fun();
    run("wait 300\n");
    dropped();
    // A lock's 200 ms opening: the close-up left during the wait, then the game dropped.
    run("tap game/loadbtn\n");
    game()->shoe_stars_seen = true;
    game()->gotoAndStop("f3");
    run("tap game/dxws_442/d1\ntap game/dxws_442/d1\ntap game/dxws_442/d1\n"
        "tap game/dxws_442/d2\ntap game/dxws_442/d2\ntap game/dxws_442/d2\ntap game/dxws_442/d2\n"
        "tap game/dxws_442/d3\ntap game/dxws_442/d3\n"
        "expect game.shoe_stars_used true\ntap game/Down_btn\nwait 300\n" + at("main") +
        "expect game/rtyrt5_68 frame 22\n");
    game()->gotoAndStop("f4");
    game()->symbols_seen = true;
    run("tap game/dfev_443/d1\ntap game/dfev_443/d1\ntap game/dfev_443/d1\n"
        "tap game/dfev_443/d2\ntap game/dfev_443/d2\ntap game/dfev_443/d2\ntap game/dfev_443/d2\n"
        "tap game/dfev_443/d2\ntap game/dfev_443/d2\ntap game/dfev_443/d3\nexpect game.symbols_used true\n");
    shell()->hmeyes_Fun();
    run("wait 300\n");
    dropped();
    // The knife's 600 ms.
    run("tap game/loadbtn\n");
    game()->key_hitted1 = game()->key_hitted2 = true;
    game()->gotoAndStop("f20");
    give({6});
    run("drag game/md6 game/pbx\nexpect game.knife_hitted2 true\nwait 100\n");
    shell()->hmeyes_Fun();
    run("wait 800\n");
    dropped();
    run("expect store quennard array [6]\n");
    // The dot path: dropped mid-drag (its stage handlers), and during its 900 ms wait.
    run("tap game/loadbtn\n");
    game()->all_paperpiece_hit = true;
    game()->gotoAndStop("f17");
    run("press game/Symbol1copy14_453/d1\nframes 1\nmove-to game/Symbol1copy14_453/d2\nframes 1\n");
    shell()->hmeyes_Fun();
    run("move-to 600 300\nframes 2\nrelease-at 600 300\nframes 2\n");
    dropped();
    run("tap game/loadbtn\n" + at("f17") + "press game/Symbol1copy14_453/d1\nframes 1\n");
    for (int d : {2, 3, 8, 13, 18, 19, 20}) run("move-to game/Symbol1copy14_453/d" + std::to_string(d) + "\nframes 1\n");
    run("release game/Symbol1copy14_453/d20\nexpect game.paper_clue_used true\nwait 300\n");
    shell()->hmeyes_Fun();
    run("wait 1000\n");
    dropped();
    // The exit: dropped in the 200 ms between the clean-up and the final page.
    run("tap game/loadbtn\n" + at("f17") + "waitfor game/Symbol1copy14_453 frame 15 2000\n");
    game()->gotoAndStop("f29");
    give({25});
    run("drag game/md25 game/drs3\nwaitfor game/drs3 frame 50 4000\nwait 100\n");
    shell()->hmeyes_Fun();
    run("wait 300\n");
    dropped();
}

}  // namespace game2test
