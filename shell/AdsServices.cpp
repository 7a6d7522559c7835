// The banner, interstitial and rating services and the link buttons.
#include "shell/Ads.h"

#include "runtime/player.h"

namespace shell {


// ------------------------------------------------------------------ banner, interstitial, rating, links

void Ads::log(const std::string& text) { trace("[AdsService] " + text); }

void Ads::BannerAdExample() {
    // On an unsupported platform no listener is registered, so nothing below ever retries or
    // preloads. The service stays reachable, which is why the later calls test it for themselves.
    auto* b = services().banner.get();
    if (!b || !b->supported()) {
        log("Banner and interstitial adverts are not supported on this platform.");
        return;
    }
    log("Banner and interstitial adverts are supported; initialising.");
    b->init(bta);
    log("Advert service version: " + b->version());
    b->failedToReceive.add("Ads.onFailedReceiveAd", guarded<const rt::AdInfo&>([this](const rt::AdInfo& info) {
        log("ERROR receiving ad, reason: '" + info.reason + "'");
        // The two kinds of failure differ: an interstitial is asked for again at once, a banner
        // only while a game is held with its run open. The failed banner is destroyed first, and
        // the new request follows 50 ms later.
        if (info.interstitial) {
            preloadInterstitialAd();
        } else if (currentSWF() && runOpen()) {
            destroyAd();
            setTimeout(kBannerRetryMs, [this] { showSmartBanner(); });
        }
    }));
    b->received.add("Ads.onReceiveAd", guarded<const rt::AdInfo&>([this](const rt::AdInfo& info) {
        // A banner of 320 by 50 is traced as "Received ad:false:320x50"; the Boolean tells whether
        // it was an interstitial.
        log("Received ad:" + std::string(info.interstitial ? "true" : "false") + ":" + std::to_string(info.width) + "x" +
            std::to_string(info.height));
    }));
    b->screenPresented.add("Ads.onScreenPresented", guarded<>([this] { log("Screen Presented."); }));
    b->screenDismissed.add("Ads.onScreenDismissed", guarded<>([this] {
        log("Screen Dismissed.");
        // A closed interstitial is used up, so the next one is requested now to have time to load
        // before it is wanted.
        preloadInterstitialAd();
    }));
    b->leftApplication.add("Ads.onLeaveApplication", guarded<>([this] { log("Leave Application."); }));
}

void Ads::showSmartBanner() {
    auto* b = services().banner.get();
    if (!b || !b->supported()) return;
    log("->display smart banner.");
    b->showBanner();
    log("Requested show smart banner.");
}

void Ads::destroyAd() {
    auto* b = services().banner.get();
    if (b && b->supported()) b->destroyBanner();
    // Traced even when there was no supported service to ask.
    log("->ad destroyed");
}

bool Ads::loadInterstitial(bool showWhenLoaded) {
    auto* b = services().banner.get();
    // A missing service and a refused request end in the same trace and the same false. True means
    // only that the request was accepted; the advert may still fail to load, which is then
    // reported through failedToReceive.
    if (b && b->loadInterstitial(ita, showWhenLoaded)) return true;
    log("Can't load right now- did you wait for the old interstitial to finish?");
    return false;
}

void Ads::preloadInterstitialAd() {
    log("Preoading interstitial..");
    if (loadInterstitial(false)) log("Waiting for interstitial to preload.");
}

void Ads::showInterstitialAd() {
    log("Loading interstitial..");
    // Passing true leaves the showing to the service once loading is done. After
    // preloadInterstitialAd the advert waits until showPendingInterstitial is called.
    if (loadInterstitial(true)) log("Waiting for interstitial to auto-show.");
}

void Ads::showPendingInterstitial() {
    auto* b = services().banner.get();
    if (!b || !b->supported()) return;
    // An advert that is not ready is skipped, not queued: nothing is requested here, and the
    // caller gets no sign that none was shown.
    if (!b->interstitialReady()) {
        log("The interstitial is not yet preloaded!");
        return;
    }
    log("Showing preloaded interstitial.");
    b->showInterstitial();
}

void Ads::RatePromptExample() {
    auto* r = services().rating.get();
    // Returning here also leaves out the launch reports and listeners below, so they exist only
    // where the prompt does.
    if (!r || !r->supported()) {
        log("The rating prompt is not supported on this platform.");
        return;
    }
    rt::RatingPromptConfig c;
    c.appId = "123456";
    c.title = "Rate This App";
    c.message = "If you like this app, please rate it!";
    c.rateButton = "Rate Now";
    c.laterButton = "Ask Me Later";
    c.neverButton = "Don't ask again";
    c.condition1 = 0;
    c.condition2 = 3;
    c.condition3 = 0;
    // The configuration is handed over complete, so a text or condition has to be set above this
    // call.
    r->create(c);
    if (auto* app = services().app.get()) {
        app->invoked.add("Ads.onInvoke", guarded<const std::vector<std::string>&>([this](const std::vector<std::string>&) {
            // The service is fetched again at each invocation instead of capturing r, and its
            // absence is tolerated. The invocation's arguments are ignored; only the fact of the
            // launch is reported.
            if (auto* rs = services().rating.get()) rs->reportLaunch();
        }));
    }
    // This listener and those after it only trace; no state of the shell depends on the player's
    // answer to the prompt.
    r->rateSelected.add("Ads.onRate", guarded<>([this] { log("User did rate!"); }));
    r->laterSelected.add("Ads.onLater", guarded<>([this] { log("user declined to rate."); }));
    r->neverSelected.add("Ads.onNever", guarded<>([this] { log("user will never rate!"); }));
    r->networkUnavailable.add("Ads.onNetworkUnavailable",
                              guarded<>([this] { log("Prompt could not be shown (internet connection?)"); }));
    r->promptDisplayed.add("Ads.onPromptDisplayed", guarded<>([this] { log("Prompt is showing"); }));
    log("Rating service version: " + r->version());
}

void Ads::showRatingsPageNow() {
    // Opens the page directly, without consulting the prompt's conditions or earlier answers, so
    // the rate buttons work whatever was chosen there.
    auto* r = services().rating.get();
    if (!r || !r->supported()) return;
    log("Showing ratings page now...");
    r->openRatingPage();
}

void Ads::morebtn_fun() {
    // The link is read from settings_ at the tap, unlike the advert ids, which init copies into
    // fields of the shell.
    if (auto* b = services().browser.get()) b->open(settings_.store_page, "_blank");
}

void Ads::privacyFun() {
    if (auto* b = services().browser.get()) b->open(settings_.privacy_page, "_blank");
}

}  // namespace shell
