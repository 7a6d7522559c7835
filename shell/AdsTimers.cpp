// The two play timers and the ad break.
#include "shell/Ads.h"

#include "runtime/player.h"
#include "shell/Symbol2copy19_7.h"

#include <limits>

namespace shell {

using contract::HostedGame;

// ------------------------------------------------------------------ play timers and the ad break

void Ads::startGameTimer() {
    HostedGame* g = currentSWF();
    if (!g) return;
    // Clearing the old id first keeps one score interval per game; without it a repeated start
    // would add points twice a second and leave a timer that no id can clear.
    player()->clock().clear(g->gid);
    g->gid = setInterval(kTickMs, [this] { gametimer(); });
}

void Ads::startAdvertTimer() {
    HostedGame* g = currentSWF();
    if (!g) return;
    player()->clock().clear(g->tInt);
    g->tInt = setInterval(kTickMs, [this] { timerFun(); });
}

void Ads::stopGameTimer() {
    if (HostedGame* g = currentSWF()) player()->clock().clear(g->gid);
}

void Ads::stopAdvertTimer() {
    if (HostedGame* g = currentSWF()) player()->clock().clear(g->tInt);
}

// Differs from countdownSecond() in its last test: the score stands still while nMc is on "adv",
// whatever gameStatus says.
bool Ads::scoreSecond() const {
    HostedGame* g = currentSWF();
    auto* nMc = child("nMc");
    return g && g->gametimeStart && gametimeStart && !timedeactive && !gameInterPause && !myVar_->Hint_clicked &&
           !(nMc && nMc->frameLabel() == "adv");
}

// gameStatus holds the countdown here but not the score, so the two timers can stop independently.
bool Ads::countdownSecond() const {
    HostedGame* g = currentSWF();
    return g && g->gametimeStart && gametimeStart && !timedeactive && !gameInterPause && !myVar_->Hint_clicked &&
           !g->gameStatus;
}

void Ads::gametimer() {
    if (!currentSWF()) return;
    ListenerFun();
    // The game is looked up again after ListenerFun(), so nothing below relies on a pointer taken
    // before that call.
    HostedGame* g = currentSWF();
    if (!g) return;
    if (g->currentLabel() == "finalpages") stopGameTimer();
    if (!g->gametimeStart || g->gameStatus) showCountdown(false);
    // The score stops at the largest value its field holds rather than wrapping round.
    if (scoreSecond())
        g->score = g->score > std::numeric_limits<int>::max() - kScorePerSecond ? std::numeric_limits<int>::max()
                                                                               : g->score + kScorePerSecond;
}

void Ads::timerFun() {
    HostedGame* g = currentSWF();
    if (!g) return;
    // Clearing the interval ends later ticks only; the rest of this tick still runs.
    if (g->currentLabel() == "finalpages") stopAdvertTimer();
    if (!g->gametimeStart || g->gameStatus) showCountdown(false);
    if (!countdownSecond()) return;
    g->timeCnt -= 1;
    if (auto* txt = dynamic_cast<rt::TextField*>(child("SampTxt"))) txt->text = std::to_string(g->timeCnt);
    showCountdown(true);
    // With timeCnt at 1, this tick writes 0, refills the count to kAdvertSeconds, sends nMc to the
    // break and restarts the interval, so the next round begins with a full second.
    if (g->timeCnt <= 0) {
        g->timeCnt = kAdvertSeconds;
        if (auto* nMc = child("nMc")) nMc->gotoAndStop("adv");
        startAdvertTimer();
    }
}

void Ads::initAds() {
    HostedGame* g = currentSWF();
    if (!g) return;
    if (!g->gameStatus) {
        g->timeCnt = kAdvertSeconds;
        startAdvertTimer();
    } else {
        stopAdvertTimer();
    }
}

// Sets adStatus only when ins was really stopped, because resumeAdBreak() plays on only with that
// flag. At frame 40 the animation halts and later continues from 40; at frame 90 it is left to run
// to its end.
void Ads::freezeAdBreak() {
    HostedGame* g = currentSWF();
    auto* nMc = child("nMc");
    // Only a held game can carry the frozen state, and only its resume plays the break on.
    if (!g || !nMc || nMc->frameLabel() != "adv") return;
    auto* ins = nMc->child("ins");
    if (ins && ins->currentFrame() >= Symbol2copy19_7::kFreezableFrom && ins->currentFrame() <= Symbol2copy19_7::kFreezableTo) {
        g->adStatus = true;
        ins->stop();
    }
}

void Ads::resumeAdBreak() {
    HostedGame* g = currentSWF();
    auto* nMc = child("nMc");
    if (!g || !nMc || nMc->frameLabel() != "adv" || !g->adStatus) return;
    g->adStatus = false;
    if (auto* ins = nMc->child("ins")) ins->play();
}

void Ads::showCountdown(bool on) {
    show(child("countdown"), on);
    show(child("SampTxt"), on);
}

}  // namespace shell
