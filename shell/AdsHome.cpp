// The home confirmation and the next game.
#include "shell/Ads.h"

#include "runtime/player.h"
#include "shell/SelectBtn.h"
#include "shell/Symbol52_37.h"
#include "shell/Symbol6_24.h"

namespace shell {

using contract::HostedGame;

// ------------------------------------------------------------------ home and next game

void Ads::nc_Fun() {
    HostedGame* g = currentSWF();
    if (!g) return;  // no game held: there is nothing to leave
    // A game saves only once a run has shown its first view (see HostedGame::saveFun).
    if (auto* dialog = dynamic_cast<Symbol52_37*>(child("HomeMc"))) dialog->ask(g->once);
    show(child("HomeMc"), true);
    stopPlayTimers();
}

void Ads::hmeno_Fun() {
    show(child("HomeMc"), false);
    if (HostedGame* g = currentSWF(); g && g->gametimeStart) startPlayTimers();
}

void Ads::resetSoundSwitches() {
    auto* panel = child("mute_bg");
    if (!panel) return;
    if (auto* s = panel->child("bg_snd")) s->gotoAndStop(kSoundOn);
    if (auto* s = panel->child("e_snd")) s->gotoAndStop(kSoundOn);
}

void Ads::clearGameSwitches(HostedGame& g) {
    g.mutStart = false;
    g.gametimePause = false;
    g.bg_mut = false;
    g.ef_mut = false;
}

void Ads::clearWalkthroughLatches() {
    auto& mv = myVar();
    mv.Hint_clicked = false;
    mv.yes_Clicked = false;
    mv.no_Clicked = false;
    mv.screenDismiss = false;
}

void Ads::dropGame() {
    if (held_ && held_->parent()) held_->parent()->removeChild(held_.get());
    held_.reset();
    tmc_.reset();
    showCountdown(false);
}

void Ads::hmeyes_Fun() {
    auto& mv = myVar();
    show(child("HomeMc"), false);
    // The walkthrough prompt goes with the game: left open, it would stand over the select
    // screen, swallow its taps and offer a walkthrough of no game.
    show(child("watch_vid"), false);
    if (HostedGame* g = currentSWF()) {
        clearGameSwitches(*g);
        g->gametimeStart = false;
    }
    resetSoundSwitches();
    stopPlayTimers();
    mv.monopen = false;
    stopAllSounds();
    if (HostedGame* g = currentSWF()) {
        g->stop();
        g->saveFun();
    }
    dropGame();
    clearWalkthroughLatches();
}

void Ads::NextLev_fun() {
    auto& mv = myVar();
    HostedGame* g = currentSWF();
    if (!g) return;  // nothing to leave
    clearGameSwitches(*g);
    resetSoundSwitches();
    stopPlayTimers();
    mv.monopen = false;
    g->gametimeStart = false;
    g->stop();
    auto* lmc = child("lmc");
    if (mv.ntmc == kGames && lmc) lmc->gotoAndStop(kLastGameFrame);
    dropGame();
    clearWalkthroughLatches();
    if (mv.ntmc < kGames) {
        int next = mv.ntmc + 1;
        if (auto* btn = lmc ? dynamic_cast<SelectBtn*>(lmc->child("m" + std::to_string(next))) : nullptr) {
            btn->num = next;
            tmc_ = btn->weak_from_this();
        }
        mv.ntmc = next;
        if (auto* r2 = child("red2")) r2->gotoAndStop(Symbol6_24::kResting);
        SourceMovie();
    }
}

}  // namespace shell
