// Start-up, the shell's screens, the select screen and the launch of a game.
#include "tests/shell/ShellFixture.h"

namespace shelltest {
namespace {

using Launch = ShellTest;

// After 372 frames Symbol1copy173_1 stands on 374, so it was on 2 when the count began. One more
// frame completes the 375 and moves the shell to frame 2.
TEST_F(Launch, SplashTitleInstructionsAndHostScreen) {
    start();
    EXPECT_EQ(player().scaleMode, "exactFit");
    EXPECT_EQ(player().align, "TL");
    EXPECT_EQ(player().inputMode, "touchPoint");
    // The splash holds the shell on frame 1 for its 375 frames; nothing else moves it.
    RUN_OK(R"(
expect shell frame 1
expect trace "network interface sim0 active: true"
expect popUp hidden
frames 372
expect shell frame 1
expect Symbol1copy173_1 frame 374
frames 1
expect shell frame 2
expect trace "Preoading interstitial.."
expect shell.gametimeStart false
tap play_btn
expect shell frame 3
tap next_btns
expect shell label main
expect shell.gametimeStart true
expect trace "Requested show smart banner."
expect popUp hidden
expect watch_vid hidden
expect HomeMc hidden
expect red2 frame 1
expect lmc frame 1
expect shell.currentSWF placeholder
expect MyVar.ntmc 0
)");
    // No game is running yet: the game anchor is empty and the placeholder carries no contract.
    EXPECT_EQ(ads().currentSWF(), nullptr);
    EXPECT_TRUE(ads().holdsClip());
}

// At 800 ms load_mc is still on frame 1, because the 1000 ms wait comes before the animation. The
// later tap on m4 must leave both ntmc and tmc at the first choice. With no interstitial ready at
// frame 204, the launch simply carries on.
TEST_F(Launch, LoadingAnimationCreatesTheChosenGameOnce) {
    start();
    RUN_OK(kToHost + R"(
tap lmc/m2
expect MyVar.ntmc 2
expect red2 frame 4
expect red2/load_mc frame 1
# a second select tap during loading is ignored
tap lmc/m4
expect MyVar.ntmc 2
expect shell.tmc m2
wait 800
expect red2/load_mc frame 1
waitfor red2/load_mc frame 204 10000
expect trace "The interstitial is not yet preloaded!"
waitfor game frame 2 12000
expect shell.currentSWF NHouseMc2
expect red2 frame 3
expect red2/load_mc absent
expect game label playpage
expect watch_vid hidden
)");
    // The launch takes the 1000 ms wait and the animation's frames 2 to 220.
    EXPECT_EQ(game()->parent()->name(), "red");
    // A select tap while a game is held is ignored as well.
    RUN_OK("wait 200\ntap-at 200 300\nexpect MyVar.ntmc 2\nexpect shell.currentSWF NHouseMc2\n");
}

TEST_F(Launch, InputIsOffForTheFirst100ms) {
    start();
    RUN_OK(kToHost + "tap lmc/m1\nwaitfor game frame 2 20000\n");
    auto* play = game()->child("play_btn");
    ASSERT_NE(play, nullptr);
    // One point serves both taps, so the time that has passed is the only difference between the
    // ignored tap and the accepted one.
    rt::Point c = play->bounds().centre();
    // Pressed without moving: straight after creation the app takes no tap.
    player().pointerDown(c.x, c.y);
    player().pointerUp(c.x, c.y);
    EXPECT_EQ(game()->currentFrame(), 2);
    EXPECT_FALSE(ads().mouseChildren);
    player().advance(100);
    EXPECT_TRUE(ads().mouseChildren);
    EXPECT_TRUE(play->buttonMode || game()->child("hm_btn")->buttonMode);
    player().pointerDown(c.x, c.y);
    player().pointerUp(c.x, c.y);
    EXPECT_EQ(game()->currentLabel(), "instrcutionpage");
}

// Two games are registered, so the button m3 exists but its class does not. The refusal comes
// before loading starts: red2 stays on frame 1 and ntmc on 0, and game 1 can still be opened.
TEST_F(Launch, GameWithoutClassIsIgnoredWithATraceLine) {
    start("x86_64", 2);
    RUN_OK(kToHost + R"(
tap lmc/m3
expect trace "game 3 is not available: class \"NHouseMc3\" is not registered"
expect red2 frame 1
expect shell.tmc "null"
expect MyVar.ntmc 0
)" + open(1));
}

TEST_F(Launch, InterstitialAtFrame204UnlessTheNetworkIsLost) {
    // Fill mode is set during start, before kToHost passes the shell frame on which the
    // interstitial is preloaded.
    start("x86_64", 5, [](app::HeadlessApp& a) { a.banner().setMode(rt::AdMode::Fill); });
    RUN_OK(kToHost + R"(
tap lmc/m1
waitfor red2/load_mc frame 205 15000
expect trace "Showing preloaded interstitial."
waitfor game frame 2 15000
advert close
wait 1200
expect trace "Screen Dismissed."
)");
    // Once the shown interstitial is dismissed, another must be ready for the next launch.
    EXPECT_TRUE(app->banner().interstitialReady());
}

// The loss comes at frame 150, ahead of the advert's place at frame 204. Only the advert is
// dropped; the game is still created, with the popup showing.
TEST_F(Launch, NetworkLossDuringLoadingSkipsTheInterstitial) {
    start("x86_64", 5, [](app::HeadlessApp& a) { a.banner().setMode(rt::AdMode::Fill); });
    RUN_OK(kToHost + R"(
wait 1000
tap lmc/m1
waitfor red2/load_mc frame 150 15000
network off
waitfor game frame 2 15000
expect popUp visible
)");
    // Checked once the game exists, when frame 204 has certainly been passed.
    EXPECT_FALSE(app->trace().contains("Showing preloaded interstitial."));
}

// Needs an ARM start, as deactivation is not handled elsewhere. Deactivated at frame 150, the
// animation runs on to 201 and holds there for the whole wait, short of the advert at 204 and of
// the game's creation.
TEST_F(Launch, BackgroundDuringLoadingHaltsAt201OnArm) {
    start("arm64", 5, [](app::HeadlessApp& a) { a.banner().setMode(rt::AdMode::Fill); });
    RUN_OK(kToHost + R"(
wait 1000
tap lmc/m1
waitfor red2/load_mc frame 150 15000
deactivate
expect shell.timedeactive true
wait 10000
expect red2/load_mc frame 201
expect shell.currentSWF "null"
)");
    EXPECT_FALSE(app->trace().contains("Showing preloaded interstitial."));
    // Activation lets the animation run on from 201, so the advert that was held back is shown and
    // the game appears.
    RUN_OK(R"(
activate
expect shell.timedeactive false
waitfor game frame 2 15000
expect trace "Showing preloaded interstitial."
)");
    EXPECT_TRUE(app->appService().keepAwake());
}

}  // namespace
}  // namespace shelltest
