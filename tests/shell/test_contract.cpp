// The host contract: wiring of the standard buttons, go, continue and play again.
#include "tests/shell/ShellFixture.h"

namespace shelltest {
namespace {

using Contract = ShellTest;

TEST_F(Contract, StandardButtonsAreWiredOnceWithTheHandCursor) {
    start();
    RUN_OK(kToHost + open(1));
    auto* g = game();
    for (const char* name : {"more_btn", "mute_btn", "rateBtn", "hm_btn"}) {
        auto* b = g->child(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->buttonMode) << name;
    }
    EXPECT_FALSE(g->child("more_btn")->tabEnabled);
    EXPECT_TRUE(g->child("hm_btn")->tabEnabled);
    // ListenerFun again and again: one click still shows the confirmation and pauses once.
    ads().ListenerFun();
    ads().ListenerFun();
    RUN_OK(R"(
tap game/hm_btn
expect HomeMc visible
tap hmeno_Btn
expect HomeMc hidden
)");
}

// With an empty store playPage attaches no click handler to loadbtn, so the tap changes nothing.
// The wait is longer than one second, so a timer started by mistake would have ticked.
TEST_F(Contract, ContinueIsInertWithoutARecord) {
    start();
    RUN_OK(kToHost + open(1) + R"(
expect game/loadbtn frame 2
expect game/play_btn visible
tap game/loadbtn
wait 1500
expect game frame 2
expect MyVar.monopen false
expect game.gametimeStart false
)");
}

// Sets the rates the other tests rely on: each second of timed play takes 1 from timeCnt and adds
// 7 to score.
TEST_F(Contract, GoStartsTimedPlayFrom480) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
expect MyVar.monopen true
expect game.gametimeStart true
expect game.timeCnt 480
expect game.once true
expect sound bgSound playing
wait 1000
expect game.timeCnt 479
expect game.score 7
)");
}

// Ten seconds give 480 - 10 = 470 and 10 * 7 = 70. Reopening shows score 0 because playPage resets
// it; the tap on loadbtn then restores 70 and 470 and returns to frame 5, the room that was left.
// One more second gives 77 and 469, so counting goes on from the record.
TEST_F(Contract, ContinueKeepsTheSavedCountdownAndScore) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
tap game/go_f1
expect game label f1
wait 10000
expect game.timeCnt 470
expect game.score 70
tap game/hm_btn
tap hmeyes_Btn
expect shell.currentSWF "null"
expect store shelltest_NHouseMc1 timeCnt 470
expect store shelltest_NHouseMc1 lastFrame 5
)" + open(1) + R"(
expect game/play_btn hidden
expect game/loadbtn frame 1
expect game.score 0
tap game/loadbtn
expect game label f1
expect game.score 70
expect game.timeCnt 470
expect game.gametimeStart true
expect MyVar.monopen true
wait 1000
expect game.timeCnt 469
expect game.score 77
)");
}

// Three seconds give 3 * 7 = 21, and the further two on the final page must add nothing. finalPage
// has cleared the store, so loadbtn shows its inert frame after again_btn.
TEST_F(Contract, PlayAgainReturnsToAPlayPageWithANewGameOnly) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
wait 3000
tap game/win_btn
expect game label finalpages
expect game/total_txt text 21
expect game.gameStatus true
expect game.gametimeStart false
wait 2000
expect game.score 21
tap game/again_btn
expect game label playpage
expect game/loadbtn frame 2
expect game/play_btn visible
)");
    // Both play timers stopped themselves at the final page.
    EXPECT_FALSE(player().clock().active(game()->gid));
    EXPECT_FALSE(player().clock().active(game()->tInt));
}

}  // namespace
}  // namespace shelltest
