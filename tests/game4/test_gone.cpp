// Timeouts, tweens and stage listeners of game 4's clips do nothing once their clip or the
// game is gone: a close-up closed during the colour board's glow, a game dropped by home
// during the board's glow, the lock frame's drag, a counted item's highlight, the deferred
// zoom of a take and the panel's closing.
#include "shell/Ads.h"
#include "tests/game4/fixture.h"

namespace game4test {

using Game4Gone = Game4Test;

TEST_F(Game4Gone, AClosedCloseUpsGlowTimerTouchesNothing) {
    continueFrom(savedWith(10, {}), "tap game/mv26\n");
    auto& ads = *dynamic_cast<shell::Ads*>(app_->player().root());
    // Tapped and closed at once, inside the 200 ms of the glow.
    run("tap game/mv26/MClip1/d1\n");
    game()->Down_btnFun();
    run("wait 300\nexpect game/mv26 frame 1\n");
    // Tapped, then the game dropped by home inside the glow.
    run("tap game/mv26\ntap game/mv26/MClip1/d2\n");
    ads.hmeyes_Fun();
    run("wait 300\nexpect shell.currentSWF \"null\"\n");
}

TEST_F(Game4Gone, ADragLeftByAGameDroppedByHomeEndsNothing) {
    continueFrom(savedWith(8, {27}), "tap game/mv22\npress-at 342 160\nmove-to 342 200\n");
    dynamic_cast<shell::Ads*>(app_->player().root())->hmeyes_Fun();
    run("move-to 342 240\nrelease-at 342 240\nwait 100\nexpect shell.currentSWF \"null\"\n");
}

TEST_F(Game4Gone, TimersOfTakesHighlightsAndThePanelDieWithTheGame) {
    continueFrom(savedWith(9, {6}, {{"TimeDone", true}}), "tap game/pannals/mov_up1\nwait 2000\ntap game/mv23/pipe1\nwait 100\n");
    auto& ads = *dynamic_cast<shell::Ads*>(app_->player().root());
    // The zoom waits for 2001 ms: the game goes first.
    ads.hmeyes_Fun();
    run("wait 3000\n"
        "expect store tollimer array [16,6]\n"
        "tap shell/lmc/m4\nwaitfor game label \"playpage\" 30000\nwait 200\n" + std::string(kContinue) +
        "expect game.array [16,6]\n");
    // A further round's highlight (1000 ms after the bar slides back), and the panel's 500 ms.
    // The rounds are handed over as their pick-ups do: each marker set, then the take.
    vars().round1Num = 1;
    game()->takeItem(game4::kRounds);
    run("wait 800\ntap game/pannals/mov_up1\nwait 2000\n");
    vars().round2Num = 1;
    game()->takeItem(game4::kRounds);
    run("wait 2100\n");
    ads.hmeyes_Fun();
    run("wait 1500\ntap shell/lmc/m4\nwaitfor game label \"playpage\" 30000\nwait 200\n" + std::string(kContinue) +
        "tap game/md6\n");
    game()->panel_close();
    ads.hmeyes_Fun();
    run("wait 600\nexpect shell.currentSWF \"null\"\n");
}

}  // namespace game4test
