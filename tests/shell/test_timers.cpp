// The two play timers, the countdown text and the ad break.
#include "tests/shell/ShellFixture.h"

#include <limits>

namespace shelltest {
namespace {

using Timers = ShellTest;

// A second is worth 7 points and takes one off a countdown that starts at 480, so two seconds give
// 14 and 478.
TEST_F(Timers, ScoreAndCountdownEachSecond) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
wait 1000
expect game.score 7
expect SampTxt text 479
wait 1000
expect game.score 14
expect SampTxt text 478
expect game.timeCnt 478
)");
}

// After 479 seconds the score is 479 * 7 = 3353 and one second is left. The next tick brings the
// text to 0, starts the break and sets timeCnt back to 480 without adding points. Scoring resumes
// after the label "ends", where one more second gives 3360.
TEST_F(Timers, FirstAdBreakAtThe480thSecondWithScore3353) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
wait 479000
expect game.timeCnt 1
expect game.score 3353
expect nMc frame 1
wait 1000
expect nMc label adv
expect SampTxt text 0
expect game.timeCnt 480
expect game.score 3353
expect Ads.mouseChildren false
# the countdown runs on through the break, the score stands still
wait 2000
expect game.score 3353
expect game.timeCnt 478
expect trace "The interstitial is not yet preloaded!"
waitfor nMc label ends 6000
expect Ads.mouseChildren true
expect nMc/ins absent
wait 1000
expect game.score 3360
)");
    EXPECT_GT(ads().child("nMc")->frameOf("ends"), 0);
}

// The countdown restarts at 480 as the first break begins, so the second is due at 960 seconds.
// The waits of 475 and 1 seconds after "ends" fit only if the break itself lasts between four and
// five seconds.
TEST_F(Timers, SecondBreakShowsTheAnimationFromItsStartAgain) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
wait 480000
expect nMc label adv
waitfor nMc label ends 6000
wait 475000
expect nMc label ends
wait 1000
expect nMc label adv
)");
    // A low frame number tells a restarted animation from one left standing where the first break
    // finished.
    auto* ins = ads().child("nMc")->child("ins");
    ASSERT_NE(ins, nullptr);
    EXPECT_LT(ins->currentFrame(), 10);
}

// 380 seconds leave 100. Going home and continuing must bring back that value, so the break comes
// after exactly 100 more ticks and not after a full 480.
TEST_F(Timers, ContinueCountsDownFromTheSavedValue) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
wait 380000
expect game.timeCnt 100
tap game/hm_btn
tap hmeyes_Btn
)" + open(1) + R"(
tap game/loadbtn
expect game.timeCnt 100
wait 99000
expect nMc frame 1
wait 1000
expect nMc label adv
)");
}

// A score at the top of its range stays there instead of wrapping round to a negative one.
TEST_F(Timers, ScoreStopsAtTheLargestValue) {
    start();
    RUN_OK(kToHost + newGame(1));
    // Three below the limit, so that adding 7 would overflow, which is undefined for a signed int.
    // The second tick checks that the score also stays put once it is at the limit.
    game()->score = std::numeric_limits<int>::max() - 3;
    RUN_OK(R"(
wait 1000
expect game.score 2147483647
wait 1000
expect game.score 2147483647
)");
}

// The countdown stops at 478, where the key was tapped, but the score covers all five seconds: 5 *
// 7 = 35.
TEST_F(Timers, FinishedGameStopsTheCountdownButScoresOn) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
wait 2000
tap game/key_btn
expect game.gameStatus true
wait 3000
expect game.timeCnt 478
expect game.score 35
)");
}

// At frame 50 a deactivation holds the animation, and adStatus marks the hold until activation.
// Input stays locked meanwhile, since the break has not ended.
TEST_F(Timers, FrozenBreakOnDeactivationAtFrame50) {
    start("arm");
    RUN_OK(kToHost + newGame(1) + R"(
wait 480000
waitfor nMc/ins frame 50 5000
deactivate
expect game.adStatus true
wait 5000
expect nMc/ins frame 50
expect Ads.mouseChildren false
activate
expect game.adStatus false
waitfor nMc label ends 6000
expect Ads.mouseChildren true
)");
}

// At frame 90 the same deactivation no longer holds the break: it reaches "ends" and unlocks input
// although the app is never activated again.
TEST_F(Timers, BreakRunsOnWhenDeactivatedAtFrame90) {
    start("arm");
    RUN_OK(kToHost + newGame(1) + R"(
wait 480000
waitfor nMc/ins frame 90 6000
deactivate
expect game.adStatus false
waitfor nMc label ends 2000
expect Ads.mouseChildren true
)");
}

}  // namespace
}  // namespace shelltest
