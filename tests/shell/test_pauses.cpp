// Pauses and resume around the app's lifecycle, the network watch and its popup, and the
// exit dialog.
#include "tests/shell/ShellFixture.h"

namespace shelltest {
namespace {

using Pauses = ShellTest;

// The pause flags change at once, but the popup waits 10 ms: it is hidden at 5 ms and visible at
// 15. Three seconds offline leave score at 14 and timeCnt at 478, and one second after the return
// gives 21.
TEST_F(Pauses, NetworkLostAndBackDuringTimedPlay) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
wait 2000
expect game.score 14
network off
expect shell.gameInterPause true
expect MyVar.monVal true
wait 5
expect popUp hidden
wait 10
expect popUp visible
expect sound bgSound stopped
wait 3000
expect game.score 14
expect game.timeCnt 478
network on
expect popUp hidden
expect shell.gameInterPause false
expect MyVar.monVal false
expect sound bgSound playing
wait 1000
expect game.score 21
)");
    // The banner is shown on reaching the host screen and has to be shown again after the return.
    EXPECT_GE(app->banner().bannerShows(), 2);
}

// The network is back after 5 ms, and the following 20 ms pass the moment at which a popup still
// pending would appear.
TEST_F(Pauses, ReturnWithinTheTenMillisecondsLeavesNoPopup) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
wait 1000
network off
wait 5
network on
wait 20
expect popUp hidden
expect sound bgSound playing
wait 1000
expect game.score 14
)");
}

// No interfaces at all must count as no active one. The interface that returns has another name
// than the first, so the watch may not depend on the name.
TEST_F(Pauses, EmptyInterfaceListCountsAsOffline) {
    start();
    RUN_OK(kToHost);
    app->network().setInterfaces({});
    RUN_OK("wait 20\nexpect popUp visible\nexpect shell.hasWifi false\n");
    app->network().setInterfaces({{"wlan0", true}});
    RUN_OK("expect popUp hidden\nexpect shell.hasWifi true\n");
}

// No network event happens after the splash, so the shell has to check the state for itself on
// reaching the host screen.
TEST_F(Pauses, LossBeforeTheHostScreenIsFoundThere) {
    start();
    RUN_OK(R"(
network off
wait 100
expect popUp hidden
expect MyVar.monVal false
waitfor shell frame 2 20000
tap play_btn
tap next_btns
wait 20
expect popUp visible
expect MyVar.monVal true
)");
}

// Timed play is over, so the network's return must bring back neither the music nor the timers.
TEST_F(Pauses, NothingRestartsOnTheFinalPage) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
tap game/win_btn
expect game label finalpages
network off
wait 20
network on
wait 2000
expect sound bgSound stopped
expect game.score 0
)");
    EXPECT_FALSE(player().clock().active(game()->gid));
}

// The return restarts the music, but counting stays paused until cls is tapped. The 7 points after
// one second show that it resumes with the tap.
TEST_F(Pauses, NetworkBackWhileTheSoundPanelIsOpen) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
tap game/mute_btn
wait 100
network off
wait 20
network on
expect sound bgSound playing
wait 2000
expect game.score 0
tap cls
wait 1000
expect game.score 7
)");
}

// Unlike the sound panel, the walkthrough prompt keeps the music silent too when the network
// returns.
TEST_F(Pauses, NetworkBackWhileThePromptIsOpenRestartsNothing) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
tap game/walk_btn
network off
wait 20
network on
wait 2000
expect sound bgSound stopped
expect game.score 0
expect watch_vid visible
)");
}

// A loss still marked from the select screen would hold back the resume in the game opened later,
// as a pending loss does.
TEST_F(Pauses, LossOnTheSelectScreenIsClearedOnReturn) {
    start("arm");
    RUN_OK(kToHost + R"(
network off
wait 20
expect popUp visible
network on
expect MyVar.monVal false
)" + newGame(1) + R"(
deactivate
activate
wait 1000
expect game.score 7
expect sound bgSound playing
)");
}

// The record is written on deactivation with 2 * 7 = 14, and five seconds in the background add
// nothing to it.
TEST_F(Pauses, BackgroundDuringTimedPlayOnArm) {
    start("arm");
    RUN_OK(kToHost + newGame(1) + R"(
wait 2000
deactivate
expect sound bgSound stopped
expect game.timedeactive true
expect game.timeback true
expect store shelltest_NHouseMc1 score 14
wait 5000
expect game.score 14
activate
expect game.timedeactive false
expect sound bgSound playing
wait 1000
expect game.score 21
)");
    // The music restarted once: one loop channel plays.
    int loops = 0;
    // Two running entries would mean that the resume started a loop without stopping the one
    // before.
    for (auto& [id, e] : app->sound().log())
        if (e.cls == "bgSound" && !e.stopped) ++loops;
    EXPECT_EQ(loops, 1);
}

TEST_F(Pauses, BackgroundWithTheSoundPanelOpen) {
    start("arm");
    RUN_OK(kToHost + newGame(1) + R"(
tap game/mute_btn
wait 100
deactivate
activate
expect sound bgSound playing
wait 2000
expect game.score 0
tap cls
wait 1000
expect game.score 7
)");
}

// Both the return and the No answer could start the timers. A doubled timer would give 14 after
// the first second instead of 7.
TEST_F(Pauses, BackgroundWithHomeOpenThenNoLeavesOneTimer) {
    start("arm");
    RUN_OK(kToHost + newGame(1) + R"(
tap game/hm_btn
deactivate
activate
expect HomeMc visible
expect sound bgSound playing
tap hmeno_Btn
wait 1000
expect game.score 7
wait 1000
expect game.score 14
)");
}

// saveFun returns early because no room has been seen, and the return must not start timed play on
// this page.
TEST_F(Pauses, BackgroundOnThePlayPageSavesNothing) {
    start("arm");
    RUN_OK(kToHost + open(1) + R"(
deactivate
expect store shelltest_NHouseMc1 empty
activate
wait 2000
expect game.score 0
expect sound bgSound stopped
)");
}

// The network goes while the app is in the background, so activation alone may not resume play.
// The network's return then restarts both music and counting.
TEST_F(Pauses, ResumeWithALossPendingRestartsNothing) {
    start("arm");
    RUN_OK(kToHost + newGame(1) + R"(
deactivate
network off
wait 20
activate
wait 2000
expect game.score 0
expect sound bgSound stopped
expect popUp visible
network on
expect sound bgSound playing
wait 1000
expect game.score 7
)");
}

TEST_F(Pauses, KeyPressSavesDuringPlayOnArm) {
    start("arm");
    // Walks to the host screen by hand instead of using kToHost, so that a key can be pressed
    // while no game is held.
    RUN_OK(R"(
waitfor shell frame 2 20000
key a
)" + std::string("tap play_btn\ntap next_btns\n") + newGame(1) + R"(
wait 3000
key a
expect store shelltest_NHouseMc1 score 21
)");
    // Only the key pressed during play writes a record; the earlier one has nothing to save.
    EXPECT_EQ(game()->saves, 1);
}

// Off ARM the game plays on through deactivation: two seconds give 14 and one more gives 21. The
// key saves nothing either.
TEST_F(Pauses, NoLifecycleHandlingOffArm) {
    start("x86_64");
    RUN_OK(kToHost + newGame(1) + R"(
deactivate
wait 2000
expect game.score 14
expect sound bgSound playing
key a
expect store shelltest_NHouseMc1 empty
activate
wait 1000
expect game.score 21
)");
}

// Saving on exit does not depend on the ARM lifecycle handling, and it must happen exactly once.
TEST_F(Pauses, LeavingTheAppSavesTheGame) {
    start("x86_64");
    RUN_OK(kToHost + newGame(1) + "wait 2000\n");
    app->appService().exit();
    EXPECT_TRUE(app->appService().exitRequested());
    EXPECT_EQ(game()->saves, 1);
    // Reads the record through the app's own stores, so the check does not go through the game's
    // members.
    auto score = app->stores().open("shelltest_NHouseMc1").get("score");
    ASSERT_TRUE(score.has_value());
    EXPECT_EQ(score->asInt(), 14);
}

TEST_F(Pauses, ExitDialogEndsTheApp) {
    start();
    RUN_OK(kToHost + "expect Symbol1copy42_8 hidden\ntap exit_btn\nexpect Symbol1copy42_8 visible\ntap okBtn\n");
    EXPECT_TRUE(app->appService().exitRequested());
}

// The exit dialog covers the host screen: a tap anywhere else than its button closes it and
// reaches nothing beneath; no game starts.
TEST_F(Pauses, ExitDialogClosesOnATapBesideItsButton) {
    start();
    RUN_OK(kToHost + R"(
tap exit_btn
tap lmc/m1
expect Symbol1copy42_8 hidden
expect shell.tmc null
wait 2000
expect red2 frame 1
tap exit_btn
tap-at 10 590
expect Symbol1copy42_8 hidden
)" + open(1));
    // Closing the dialog by a tap beside the button, done twice above, must never count as a
    // request to exit.
    EXPECT_FALSE(app->appService().exitRequested());
}

}  // namespace
}  // namespace shelltest
