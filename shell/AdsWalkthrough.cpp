// The walkthrough prompt and the video advert service.
#include "shell/Ads.h"

#include <utility>

#include "runtime/player.h"
#include "shell/SelectBtn.h"

namespace shell {

using contract::HostedGame;

// ------------------------------------------------------------------ walkthrough prompt, video adverts

void Ads::walk_fun() {
    // The open prompt holds both timers twice over: they are cleared here, and Hint_clicked makes
    // scoreSecond() and countdownSecond() false even if something restarts them.
    show(child("watch_vid"), true);
    myVar().Hint_clicked = true;
    stopPlayTimers();
    stopAllSounds();
}

// yes_Clicked carries the tap into playVideo(), which clears it before acting, so a later tap on
// yes is accepted again.
void Ads::vid_fun() {
    auto& mv = myVar();
    if (mv.yes_Clicked) return;
    mv.yes_Clicked = true;
    playVideo();
}

void Ads::vidNo_fun() {
    auto& mv = myVar();
    if (mv.no_Clicked) return;
    mv.no_Clicked = true;
    playVideo();
}

// Clears the prompt's flags and hides it, but restarts neither timers nor music; a caller that
// returns straight to play must do that itself, as the no branch of playVideo() does.
void Ads::closePrompt() {
    auto& mv = myVar();
    mv.yes_Clicked = false;
    mv.no_Clicked = false;
    mv.Hint_clicked = false;
    show(child("watch_vid"), false);
}

// Acts on whichever answer is pending. Yes shows the advert when one is filled and none has closed
// yet in this flow; with no advert filled, or once screenDismiss is set, it goes straight to the
// walkthrough link.
void Ads::playVideo() {
    auto& mv = myVar();
    if (mv.yes_Clicked) {
        mv.yes_Clicked = false;
        auto* video = services().video.get();
        if (video && video->supported() && !mv.screenDismiss && RequestFilled) {
            // The prompt stays open until the advert closes; with a loss pending, yes does nothing.
            if (!gameInterPause && interstitialVideoAd) video->show(*interstitialVideoAd);
        } else if (!mv.screenDismiss && mv.Hint_clicked && !RequestFilled) {
            closePrompt();
            openWalkthrough();
        } else if (mv.screenDismiss) {
            closePrompt();
            openWalkthrough();
        }
    }
    if (mv.no_Clicked) {
        mv.no_Clicked = false;
        mv.yes_Clicked = false;
        show(child("watch_vid"), false);
        mv.Hint_clicked = false;
        // Without a network the timers stay stopped, while the music still returns unless the game
        // has it muted.
        if (hasWifi) startPlayTimers();
        if (HostedGame* g = currentSWF(); g && !g->bg_mut) g->BgonFun();
    }
}

// The link is chosen by the number of the held select button. A missing button, or one still at
// its initial num of 0, falls outside 1 to kGames and is turned away before it can index
// my_VIDEO_ID.
void Ads::openWalkthrough() {
    auto* btn = dynamic_cast<SelectBtn*>(tmc());
    int n = btn ? btn->num : 0;
    if (n < 1 || n > kGames) {
        trace("no game held: no walkthrough link to open");
        return;
    }
    // Leaving for the browser stops timed play as leaving the app does, so the resume after
    // the browser restarts the timers and the music on every platform.
    if (HostedGame* g = currentSWF(); g && g->gametimeStart) {
        g->timedeactive = true;
        g->timeback = true;
    }
    if (auto* b = services().browser.get()) b->open(my_VIDEO_ID[static_cast<std::size_t>(n)], "_blank");
}

void Ads::VideoAdExample() {
    auto* video = services().video.get();
    options.required = true;
    // Assigned from a string: GCC 12 warns falsely (-Wrestrict) on this literal at -O2.
    options.consent = std::string("0");
    // The options are filled in even without video support, but no listener is added and nothing
    // is configured then.
    if (!video || !video->supported()) return;
    video->events.add("Ads.handleInterstitialEvent",
                      guarded<const rt::VideoEvent&>([this](const rt::VideoEvent& e) { handleInterstitialEvent(e); }));
    // cur_video_zone must be set before events arrive, since handleInterstitialEvent() keeps only
    // adverts whose zone matches it.
    cur_app_id = android_app_id;
    cur_video_zone = android_video_zone;
    video->configure(options, cur_app_id, cur_video_zone);
}

void Ads::VideoAdRequestFun() {
    if (auto* video = services().video.get()) video->request(android_video_zone);
}

void Ads::handleInterstitialEvent(const rt::VideoEvent& e) {
    auto& mv = myVar();
    // zoneStr follows whatever zone the event names, for the trace lines; the stored advert is
    // replaced only by one from the configured zone.
    if (e.ad) {
        zoneStr = e.ad->zoneId;
        if (e.ad->zoneId == cur_video_zone) interstitialVideoAd = *e.ad;
    } else if (e.zone) {
        zoneStr = *e.zone;
    }
    using K = rt::VideoEventKind;
    // Events that only write a trace line: the line's start.
    static const std::pair<K, const char*> kTraced[] = {{K::Clicked, "Ad Clicked: "}, {K::Expiring, "Ad Expiring: "},
                                                        {K::InAppPurchase, "On IAP: "}, {K::LeftApplication, "Left App: "},
                                                        {K::Opened, "Ad Opened: "}};
    for (auto& [kind, line] : kTraced)
        if (e.kind == kind) trace(line + zoneStr);
    switch (e.kind) {
        case rt::VideoEventKind::Closed:
            trace("Ad Closing: " + zoneStr);
            // The shown advert is spent, so the flag drops before the next request is made; a fill
            // reported from then on sets it again.
            RequestFilled = false;
            VideoAdRequestFun();
            // Hint_clicked is tested before closePrompt() clears it. Setting screenDismiss lets a
            // later yes open the link without another advert, and keeps a repeated close event
            // from opening it twice.
            if (mv.Hint_clicked && !mv.screenDismiss) {
                mv.screenDismiss = true;
                closePrompt();
                openWalkthrough();
            }
            break;
        case rt::VideoEventKind::RequestFilled:
            // A fill counts only once an advert has been stored, because playVideo() needs one to
            // show.
            if (interstitialVideoAd) RequestFilled = true;
            break;
        case rt::VideoEventKind::RequestNotFilled:
            trace("Request Not Filled: " + zoneStr);
            RequestFilled = false;
            VideoAdRequestFun();
            break;
        default:  // traced above
            break;
    }
}

}  // namespace shell
