// Pauses and resume around the app's lifecycle, the network watch, and the exit dialog.
#include "shell/Ads.h"

#include "runtime/player.h"
#include "shell/Symbol6_24.h"
#include "shell/thfghgfh_28.h"

namespace shell {

using contract::HostedGame;

// ------------------------------------------------------------------ pauses, resume, network

bool Ads::runOpen() const {
    HostedGame* g = currentSWF();
    // Reads myVar_ directly because myVar() is not const. With no game held, the answer rests on
    // monopen alone.
    return (g && g->once) || myVar_->monopen;
}

void Ads::handleActivate() {
    if (auto* app = services().app.get()) app->setKeepAwake(true);
}

void Ads::handleDeactivate() {
    if (holdsClip()) {
        freezeAdBreak();
        stopAllSounds();
        if (HostedGame* g = currentSWF()) {
            // Only running timed play is marked and stopped; onResume restarts nothing for a game
            // without this timedeactive mark.
            if (g->gametimeStart) {
                g->timeback = true;
                g->timedeactive = true;
                stopPlayTimers();
            }
            if (g->once) g->saveFun();
        }
    }
    if (currentFrame() == kHostFrame) {
        timedeactive = true;
        auto* r2 = child("red2");
        auto* anim = r2 && r2->currentFrame() == Symbol6_24::kLoading ? r2->child("load_mc") : nullptr;
        // A loading animation that has reached kResumeFrom is set playing again, here and in
        // onResume; an earlier one is left alone.
        if (anim && anim->currentFrame() >= thfghgfh_28::kResumeFrom) anim->play();
    }
}

void Ads::handleKeys(rt::KeyEvent& e) {
    (void)e;  // no key is consumed: the platform's own action follows
    // Saves on every key rather than a chosen one, since the platform's own action may be to leave
    // the app.
    if (HostedGame* g = currentSWF()) g->saveFun();
}

void Ads::onResume() {
    auto& mv = myVar();
    if (holdsClip()) {
        resumeAdBreak();
        HostedGame* g = currentSWF();
        if (g && g->timedeactive && g->gametimeStart && !mv.Hint_clicked && !mv.monVal && !g->bg_mut) g->BgonFun();
        // Fetched again so that no pointer is carried across the call into the game. The timers
        // have one condition more than the music: a game with gametimePause set gets its music
        // back but not its timers.
        g = currentSWF();
        if (g && g->timedeactive && g->gametimeStart && !g->gametimePause && !mv.Hint_clicked && !mv.monVal)
            startPlayTimers();
        // After the restarts above, so that a pending loss keeps this resume from restarting anything.
        if (hasWifi && runOpen() && mv.monVal) mv.monVal = false;
        // The marks are cleared last because both restarts above test timedeactive.
        if ((g = currentSWF())) {
            g->timedeactive = false;
            g->timeback = false;
        }
    }
    timedeactive = false;
    auto* r2 = child("red2");
    auto* anim = currentFrame() == kHostFrame && r2 && r2->currentFrame() == Symbol6_24::kLoading ? r2->child("load_mc") : nullptr;
    if (anim && anim->currentFrame() >= thfghgfh_28::kResumeFrom) anim->play();
}

void Ads::isConnectionOn() {
    auto& mv = myVar();
    auto* net = services().network.get();
    // Without a supported network service hasWifi keeps the value it had, and the branches below
    // act on that.
    if (net && net->supported()) {
        // An empty list counts as no interface active.
        bool any = false;
        for (auto& i : net->interfaces()) any = any || i.active;
        hasWifi = any;
    }
    if (hasWifi) {
        show(child("popUp"), false);
        if (gameInterPause) {
            gameInterPause = false;
            if (gametimeStart) showSmartBanner();
        }
        // Remembered before it is cleared: only a return after a loss restarts anything, so a
        // second report of a working network does not start the timers again.
        bool was = mv.monVal;
        mv.monVal = false;
        HostedGame* g = currentSWF();
        if (was && runOpen() && g && !g->gameStatus) {
            // A game in the background, on its final page or behind the walkthrough prompt is not
            // restarted. The answer is taken before BgonFun runs and used again for the timers.
            bool playing = !mv.Hint_clicked && !g->timedeactive && g->currentLabel() != "finalpages";
            if (playing && !g->bg_mut) g->BgonFun();
            g = currentSWF();
            if (g && playing && !g->gametimePause) startPlayTimers();
        }
    } else if (currentFrame() == kHostFrame) {
        // The loss is marked at once, but the popup and the stopping of sounds and timers wait for
        // the delay. On the earlier pages a loss changes only hasWifi.
        mv.monVal = true;
        gameInterPause = true;
        setTimeout(kPopupDelayMs, [this] {
            // A return within the 10 ms leaves no popup and no pause behind.
            if (hasWifi) return;
            show(child("popUp"), true);
            stopAllSounds();
            stopPlayTimers();
        });
    }
}

void Ads::exitFun() {
    if (auto* app = services().app.get()) app->exit();
}

void Ads::showExitDialog() { show(child("Symbol1copy42_8"), true); }

void Ads::hideExitDialog() { show(child("Symbol1copy42_8"), false); }

bool Ads::askToExit() {
    // False tells the caller that the present frame has no dialog to show, so the request to exit
    // was not taken up here.
    if (!child("Symbol1copy42_8")) return false;
    showExitDialog();
    return true;
}

void Ads::onExiting() {
    if (HostedGame* g = currentSWF()) g->saveFun();
}

}  // namespace shell
