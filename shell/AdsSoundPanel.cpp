// The sound panel.
#include "shell/Ads.h"

#include "runtime/player.h"

namespace shell {

using contract::HostedGame;

// ------------------------------------------------------------------ sound panel

void Ads::muteFun() {
    HostedGame* g = currentSWF();
    auto* panel = child("mute_bg");
    if (!g || g->mutStart || !panel) return;
    g->mutStart = true;
    g->gametimePause = true;
    DisFunc();
    stopPlayTimers();
    if (auto* s = panel->child("bg_snd")) s->gotoAndStop(g->bg_mut ? kSoundOff : kSoundOn);
    if (auto* s = panel->child("e_snd")) s->gotoAndStop(g->ef_mut ? kSoundOff : kSoundOn);
    rt::TweenDesc desc;
    desc.durationMs = kPanelSlideMs;
    desc.x = 0;
    desc.y = 0;
    desc.onComplete = [this] { mutTween(); };
    player()->tweens().to(panel, desc);
}

void Ads::mutTween() {
    if (HostedGame* g = currentSWF()) g->mutStart = false;
    EnFunc();
}

void Ads::cls_fun() {
    HostedGame* g = currentSWF();
    auto* panel = child("mute_bg");
    if (!panel) return;
    // The game can be left by home while the panel is open (the confirmation shows above
    // it); the panel then still closes, touching no game, so it cannot cover the select
    // screen for good.
    if (!g && panel->y == kPanelClosedY) return;
    startPlayTimers();
    if (auto* c = panel->child("cls")) c->gotoAndStop(kCloseClicked);
    if (g) {
        g->mutStart = false;
        g->gametimePause = false;
    }
    DisFunc();
    rt::TweenDesc desc;
    desc.durationMs = kPanelSlideMs;
    desc.x = 0;
    desc.y = kPanelClosedY;
    desc.onComplete = [this] { mutTween(); };
    player()->tweens().to(panel, desc);
}

void Ads::bg_fun() {
    HostedGame* g = currentSWF();
    auto* panel = child("mute_bg");
    auto* sw = panel ? panel->child("bg_snd") : nullptr;
    if (!g) return;
    if (!g->bg_mut) {
        g->bg_mut = true;
        stopAllSounds();
        if (sw) sw->gotoAndStop(kSoundOff);
    } else {
        g->bg_mut = false;
        if (sw) sw->gotoAndStop(kSoundOn);
        g->BgonFun();
    }
}

void Ads::e_fun() {
    HostedGame* g = currentSWF();
    auto* panel = child("mute_bg");
    auto* sw = panel ? panel->child("e_snd") : nullptr;
    if (!g) return;
    g->ef_mut = !g->ef_mut;
    if (sw) sw->gotoAndStop(g->ef_mut ? kSoundOff : kSoundOn);
}

}  // namespace shell
