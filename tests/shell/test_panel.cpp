// The sound panel.
#include "tests/shell/ShellFixture.h"

namespace shelltest {
namespace {

using Panel = ShellTest;

TEST_F(Panel, OpenPausesAndCloseResumes) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
expect mute_bg.y -650
wait 1000
tap game/mute_btn
expect game.mutStart true
expect game.gametimePause true
expect Ads.mouseChildren false
wait 100
expect mute_bg.y 0
expect game.mutStart false
expect Ads.mouseChildren true
wait 3000
expect game.score 7
expect SampTxt text 479
expect sound bgSound playing
tap cls
expect cls frame 2
expect game.gametimePause false
wait 100
expect mute_bg.y -650
expect Ads.mouseChildren true
wait 1000
expect game.score 14
expect SampTxt text 478
)");
}

TEST_F(Panel, ClosingOnThePlayPageStartsTimersThatCountNothing) {
    start();
    RUN_OK(kToHost + open(1) + R"(
tap game/mute_btn
wait 100
tap cls
wait 3000
expect game.score 0
expect game.timeCnt 0
)");
    EXPECT_TRUE(player().clock().active(game()->gid));
    // Go replaces them: one timer of each kind.
    RUN_OK("wait 100\ntap game/play_btn\ntap game/next_btns\nwait 1000\nexpect game.score 7\nexpect game.timeCnt 479\n");
}

TEST_F(Panel, MusicAndEffectsSwitches) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
tap game/fx_btn
expect sound Button playing
tap game/mute_btn
wait 100
tap bg_snd
expect game.bg_mut true
expect bg_snd frame 2
expect sound bgSound stopped
expect sound Button stopped
tap e_snd
expect game.ef_mut true
expect e_snd frame 2
tap bg_snd
expect game.bg_mut false
expect bg_snd frame 1
expect sound bgSound playing
tap cls
wait 100
tap game/fx_btn
)");
    EXPECT_EQ(app->sound().playCount("Button"), 1);
    // Switching effects stops no sound: the music plays on.
    RUN_OK(R"(
tap game/mute_btn
wait 100
tap e_snd
expect e_snd frame 1
expect game.ef_mut false
expect sound bgSound playing
tap cls
wait 100
tap game/fx_btn
expect sound Button playing
)");
}

TEST_F(Panel, SwitchesShowOnAfterPlayAgain) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
tap game/mute_btn
wait 100
tap bg_snd
tap e_snd
tap cls
wait 100
tap game/win_btn
tap game/again_btn
expect game label playpage
tap game/mute_btn
wait 100
expect bg_snd frame 1
expect e_snd frame 1
)");
}

// The home confirmation covers the sound button; should the panel still be open under it
// (its handler run by other means), the game left by home leaves a panel that closes.
TEST_F(Panel, PanelLeftOpenByHomeStillCloses) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
tap game/hm_btn
tap game/mute_btn
wait 100
expect mute_bg.y -650
expect game.mutStart false
)");
    ads().muteFun();
    RUN_OK(R"(
wait 100
expect mute_bg.y 0
tap hmeyes_Btn
expect shell.currentSWF "null"
expect bg_snd frame 1
tap cls
wait 100
expect mute_bg.y -650
expect Ads.mouseChildren true
)" + open(1));
}

}  // namespace
}  // namespace shelltest
