// Home confirmation and next game.
#include "tests/shell/ShellFixture.h"

namespace shelltest {
namespace {

using Home = ShellTest;

// Two seconds score 14, and two more under the open dialog add nothing, so 14 is what gets stored,
// with lastFrame 4 for the first room. Game 4 has a store of its own and therefore offers no
// continue.
TEST_F(Home, ConfirmedFromARoomSavesAndFreesTheSelectScreen) {
    start();
    RUN_OK(kToHost + newGame(2) + R"(
wait 2000
tap game/hm_btn
expect HomeMc visible
wait 2000
expect game.score 14
tap hmeyes_Btn
expect HomeMc hidden
expect shell.currentSWF "null"
expect shell.tmc "null"
expect MyVar.monopen false
expect sound bgSound stopped
expect store shelltest_NHouseMc2 score 14
expect store shelltest_NHouseMc2 lastFrame 4
expect red/NHouseMc2 absent
)" + open(4) + R"(
expect shell.currentSWF NHouseMc4
expect game/loadbtn frame 2
)");
}

// No room has been entered, so once is still false and saveFun returns before writing. The second
// opening confirms it from the player's side.
TEST_F(Home, FromTheInstructionsPageNothingIsSaved) {
    start();
    RUN_OK(kToHost + open(1) + R"(
tap game/play_btn
expect game label instrcutionpage
tap game/hm_btn
tap hmeyes_Btn
expect store shelltest_NHouseMc1 empty
)" + open(1) + R"(
expect game/play_btn visible
expect game/loadbtn frame 2
)");
}

// The dialog stops the counting but not the music: score stays 0 for two seconds while bgSound
// plays on.
TEST_F(Home, CancelledResumesTimedPlayOnly) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
tap game/hm_btn
wait 2000
expect game.score 0
expect sound bgSound playing
tap hmeno_Btn
expect HomeMc hidden
wait 1000
expect game.score 7
)");
    // On the play page nothing restarts.
    RUN_OK(R"(
tap game/win_btn
tap game/again_btn
expect game label playpage
tap game/hm_btn
tap hmeno_Btn
)");
    // Closing the dialog must not start timers by itself; here timed play had already ended at the
    // final page.
    EXPECT_FALSE(player().clock().active(game()->gid));
    EXPECT_FALSE(player().clock().active(game()->tInt));
}

// The mute flags belong to the game, the switch pictures to the shell. Leaving has to put the
// switches back to frame 1, or they would show music off while the next game starts with bg_mut
// false.
TEST_F(Home, MutedMusicIsOnAgainForTheNextGame) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
tap game/mute_btn
wait 100
tap bg_snd
expect bg_snd frame 2
expect sound bgSound stopped
tap cls
wait 100
tap game/hm_btn
tap hmeyes_Btn
expect bg_snd frame 1
expect e_snd frame 1
)" + newGame(2) + R"(
expect sound bgSound playing
expect game.bg_mut false
)");
}

// The wait before win_btn gives the interstitial time to load, so that it can be shown during the
// loading of game 3.
TEST_F(Home, NextGameLoadsTheFollowingNumber) {
    start();
    RUN_OK(kToHost + newGame(2) + R"(
adverts fill
wait 1200
tap game/win_btn
expect game label finalpages
tap game/nxtset
expect shell.currentSWF "null"
expect MyVar.ntmc 3
expect shell.tmc m3
expect MyVar.monopen false
expect red2 frame 4
waitfor game frame 2 15000
expect shell.currentSWF NHouseMc3
expect game label playpage
expect trace "Showing preloaded interstitial."
)");
}

// There is no sixth game, so ntmc stays 5 and nothing is loaded. The long wait would expose a
// launch that started late, and opening game 1 shows that the select screen still takes a choice.
TEST_F(Home, NextAfterTheFifthGameShowsTheClosingFrame) {
    start();
    RUN_OK(kToHost + newGame(5) + R"(
tap game/win_btn
tap game/nxtset
expect lmc frame 2
expect shell.currentSWF "null"
expect shell.tmc "null"
expect MyVar.ntmc 5
expect red2 frame 3
wait 12000
expect shell.currentSWF "null"
expect lmc/m1 visible
)" + open(1) + R"(
expect shell.currentSWF NHouseMc1
)");
}

// Only game 1 is registered, so the move to game 2 fails when the game is to be created. The shell
// must then hold no game and accept a new choice.
TEST_F(Home, NextToAGameNotBuiltYetReturnsToTheSelectScreen) {
    start("x86_64", 1);
    RUN_OK(kToHost + newGame(1) + R"(
tap game/win_btn
tap game/nxtset
wait 12000
expect trace "game 2 cannot be created"
expect shell.currentSWF "null"
expect shell.tmc "null"
)" + open(1));
}

TEST_F(Home, TheNextChainRunsFromGameOneToTheClosingFrame) {
    start();
    std::string script = kToHost + newGame(1);
    // Each pass finishes game n - 1 and enters the first room of game n, so the fifth game is left
    // to be finished after the loop.
    for (int n = 2; n <= 5; ++n) {
        // The 150 ms outlast the 100 ms after creation in which input is off; the next tap would
        // otherwise be lost.
        script += "wait 2000\ntap game/win_btn\ntap game/nxtset\nwaitfor game frame 2 20000\nwait 150\n";
        script += "expect shell.currentSWF NHouseMc" + std::to_string(n) + "\n";
        // The game before had counted down for two seconds, so 480 shows that nothing carries
        // over.
        script += "tap game/play_btn\ntap game/next_btns\nexpect game label main\nexpect game.timeCnt 480\n";
    }
    // No time passes in the fifth game's room, hence a total of 0.
    script += "tap game/win_btn\nexpect game/total_txt text 0\ntap game/nxtset\nexpect lmc frame 2\nexpect shell.currentSWF \"null\"\n";
    RUN_OK(script);
}

// Calls the handlers directly, since taps cannot reach them in this state. The check on
// mouseChildren matters because muteFun and similar handlers switch input off and could leave it
// so.
TEST_F(Home, HandlersWithNoGameHeldDoNothing) {
    start();
    RUN_OK(kToHost);
    // Before the first launch only the placeholder is held; none of these may reach a game.
    ads().hmeyes_Fun();
    ads().hmeno_Fun();
    ads().nc_Fun();
    ads().NextLev_fun();
    ads().muteFun();
    ads().cls_fun();
    ads().bg_fun();
    ads().e_fun();
    ads().walk_fun();
    ads().vid_fun();
    ads().vidNo_fun();
    ads().gametimer();
    ads().timerFun();
    ads().loadbtn_fun();
    ads().nxtpage();
    ads().mutTween();
    RUN_OK(R"(
expect shell.currentSWF "null"
expect trace "no game held: no walkthrough link to open"
expect Ads.mouseChildren true
)" + open(1));
}

}  // namespace
}  // namespace shelltest
