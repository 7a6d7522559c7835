#include "shell/Ads.h"

#include "runtime/player.h"
#include "shell/SelectBtn.h"

namespace shell {

using contract::HostedGame;
using rt::Event;

namespace {

constexpr int kHostFrame = 4;        // the host screen, label "main"
constexpr int kAdvertSeconds = 480;  // seconds of counted play between two ad breaks
constexpr double kPanelClosedY = -650;
constexpr double kPanelSlideSeconds = 0.02;

void show(rt::Clip* c, bool on) {
    if (c) c->visible = on;
}

}  // namespace

Ads::Ads() {
    auto& f = fields();
    f.add("gametimeStart", gametimeStart);
    f.add("timedeactive", timedeactive);
    f.add("gameInterPause", gameInterPause);
    f.add("hasWifi", hasWifi);
    f.add("RequestFilled", RequestFilled);
    f.add("zoneStr", zoneStr);
    f.add("bta", bta);
    f.add("ita", ita);
    f.add("android_app_id", android_app_id);
    f.add("android_video_zone", android_video_zone);
    f.add("cur_app_id", cur_app_id);
    f.add("cur_video_zone", cur_video_zone);
    for (int i = 1; i <= 5; ++i) f.add("my_VIDEO_ID" + std::to_string(i), my_VIDEO_ID[static_cast<std::size_t>(i)]);
    f.add(
        "nArr",
        [this] {
            rt::List l;
            for (auto& s : nArr) l.emplace_back(s);
            return rt::Value(l);
        },
        [this](const rt::Value& v) {
            if (!v.isList()) return false;
            std::vector<std::string> next;
            for (auto& e : v.asList()) {
                if (!e.isText()) return false;
                next.push_back(e.asText());
            }
            nArr = std::move(next);
            return true;
        });
    f.add("tmc", [this] { return tmc() ? rt::Value(tmc()->name()) : rt::Value(); }, nullptr);
    f.add(
        "currentSWF",
        [this] {
            if (!held_) return rt::Value();
            return rt::Value(currentSWF() ? held_->className() : std::string("placeholder"));
        },
        nullptr);
    f.add("interstitialVideoAd", [this] { return interstitialVideoAd ? rt::Value(interstitialVideoAd->zoneId) : rt::Value(); },
          nullptr);
}

Ads::~Ads() = default;

Ads* Ads::of(const rt::Clip& clip) {
    return clip.player() ? dynamic_cast<Ads*>(clip.player()->root()) : nullptr;
}

MyVar& Ads::myVar() { return *myVar_; }

rt::Services& Ads::services() { return player()->services(); }

void Ads::stopAllSounds() {
    if (auto* s = services().sound.get()) s->stopAll();
}

HostedGame* Ads::currentSWF() const { return dynamic_cast<HostedGame*>(held_.get()); }

void Ads::wireButton(rt::Clip* btn, Event type, const std::string& key, void (Ads::*fn)(), bool leaveTab) {
    if (!btn) return;
    btn->buttonMode = true;
    btn->useHandCursor = true;
    if (leaveTab) btn->tabEnabled = false;
    btn->on(type, key, [this, fn](const rt::PointerEvent&) { (this->*fn)(); });
}

// ------------------------------------------------------------------ construction

void Ads::init() {
    rt::Player* p = player();
    myVar_ = &p->keep<MyVar>("MyVar");
    std::weak_ptr<rt::Clip> weak = weak_from_this();
    auto self = [weak]() -> Ads* { return static_cast<Ads*>(weak.lock().get()); };
    p->setFieldSource("MyVar", [p] { return &p->keep<MyVar>("MyVar").fields; });
    p->setFieldSource("shell", [self]() -> rt::FieldMap* { auto* a = self(); return a ? &a->fields() : nullptr; });
    p->setFieldSource("game", [self]() -> rt::FieldMap* {
        auto* a = self();
        auto* g = a ? a->currentSWF() : nullptr;
        return g ? &g->fields() : nullptr;
    });
    p->setAnchor("game", [self]() -> rt::Clip* { auto* a = self(); return a ? a->currentSWF() : nullptr; });
    p->setAnchor("shell", [self]() -> rt::Clip* { return self(); });

    std::vector<std::string> problems;
    std::string path = Settings::defaultPath();
    if (!settings_.load(path, problems)) trace("shell settings: cannot read " + path + "; advert ids and links are empty");
    for (auto& pr : problems) trace("shell settings " + path + ": " + pr);
    bta = settings_.bta;
    ita = settings_.ita;
    android_app_id = settings_.android_app_id;
    android_video_zone = settings_.android_video_zone;

    BannerAdExample();
    RatePromptExample();
    VideoAdExample();

    // A player on a platform without deactivate handling must lose nothing when the app
    // ends: the held game saves (it writes only after the first view of a run).
    if (auto* app = services().app.get()) app->exiting.add("Ads.onExiting", guarded<>([this] { onExiting(); }));
}

// ------------------------------------------------------------------ frames

void Ads::frameScript(int frame) {
    switch (frame) {
        case 1:
            frame1();
            break;
        case 2:
            preloadInterstitialAd();
            stop();
            wireButton(child("play_btn"), Event::Press, "Ads.playNow1", &Ads::playNow1, true);
            wireButton(child("more_btn"), Event::Click, "Ads.morebtn_fun1", &Ads::morebtn_fun1, true);
            wireButton(child("rateBtn"), Event::Click, "Ads.rtnpage1", &Ads::rtnpage1, true);
            break;
        case 3:
            stop();
            wireButton(child("next_btns"), Event::Press, "Ads.nxtpage1", &Ads::nxtpage1, true);
            wireButton(child("more_btn"), Event::Click, "Ads.morebtn_fun1", &Ads::morebtn_fun1, true);
            wireButton(child("rateBtn"), Event::Click, "Ads.rtnpage1", &Ads::rtnpage1, true);
            break;
        case kHostFrame:
            frame4();
            break;
        default:
            break;
    }
}

void Ads::frame1() {
    rt::Player* p = player();
    auto* net = services().network.get();
    hasWifi = false;
    if (auto* pu = child("popUp")) {
        pu->visible = false;
        // A notice strip: it never takes a tap, so it covers no button.
        pu->mouseEnabled = false;
        pu->mouseChildren = false;
    }
    if (net && net->supported()) {
        for (auto& i : net->interfaces())
            trace("network interface " + i.name + " active: " + (i.active ? "true" : "false"));
    }
    if (net) net->changed.add("Ads.onNetwork_ChangeHandler", guarded<>([this] { isConnectionOn(); }));
    stop();
    for (std::size_t i = 1; i <= 5; ++i) my_VIDEO_ID[i] = settings_.videoLinks[i];
    VideoAdRequestFun();
    p->scaleMode = "exactFit";
    p->align = "TL";
    p->inputMode = "touchPoint";
    gameInterPause = false;
    timedeactive = false;
    gametimeStart = false;
    p->stage().on(Event::Activate, "Ads.onResume", guarded<const rt::PointerEvent&>([this](const rt::PointerEvent&) { onResume(); }));
    auto* app = services().app.get();
    if (app && app->isArm()) {
        app->activated.add("Ads.handleActivate", guarded<>([this] { handleActivate(); }));
        app->deactivated.add("Ads.handleDeactivate", guarded<>([this] { handleDeactivate(); }));
        app->keyDown.add("Ads.handleKeys", guarded<rt::KeyEvent&>([this](rt::KeyEvent& e) { handleKeys(e); }));
    }
}

void Ads::frame4() {
    stop();
    show(child("watch_vid"), false);
    player()->inputMode = "touchPoint";
    nArr = {"", "NHouseMc1", "NHouseMc2", "NHouseMc3", "NHouseMc4", "NHouseMc5"};
    // The game placeholder: a blank clip with no member of the host contract.
    held_ = std::make_shared<rt::Clip>();
    held_->setName("placeholder");
    showSmartBanner();
    show(child("popUp"), false);
    show(child("watch_vid"), false);
    if (auto* r2 = child("red2")) r2->gotoAndStop(1);
    show(child("HomeMc"), false);
    isConnectionOn();
    // The select screen's own frame 1 wires m1 to m5 after this (the table is filled first).
}

void Ads::playNow1() { gotoAndStop(3); }

void Ads::nxtpage1() {
    gametimeStart = true;
    gotoAndStop(kHostFrame);
}

// ------------------------------------------------------------------ select screen and launch

void Ads::startFun(int first, int last) {
    auto* lmc = child("lmc");
    if (!lmc) return;
    for (int i = first; i <= last; ++i) {
        auto* btn = dynamic_cast<SelectBtn*>(lmc->child("m" + std::to_string(i)));
        if (!btn) continue;
        btn->buttonMode = true;
        btn->useHandCursor = true;
        btn->tabEnabled = false;
        btn->num = i;
        btn->on(Event::Click, "Ads.m_load", [this](const rt::PointerEvent& e) { m_load(e); });
    }
}

void Ads::m_load(const rt::PointerEvent& e) {
    if (tmc()) return;  // a launch is in progress or a game is held
    auto* btn = dynamic_cast<SelectBtn*>(e.currentTarget);
    if (!btn) return;
    int n = btn->num;
    std::string cls = n >= 1 && n < static_cast<int>(nArr.size()) ? nArr[static_cast<std::size_t>(n)] : std::string();
    if (cls.empty() || !player()->registry().has(cls)) {
        trace("game " + std::to_string(n) + " is not available: class \"" + cls + "\" is not registered");
        return;
    }
    held_.reset();
    tmc_ = btn->weak_from_this();
    myVar().ntmc = n;
    SourceMovie();
}

void Ads::SourceMovie() {
    if (auto* r2 = child("red2")) r2->gotoAndStop(4);
}

void Ads::LoadCompleteFun() {
    int n = myVar().ntmc;
    std::string cls = n >= 1 && n < static_cast<int>(nArr.size()) ? nArr[static_cast<std::size_t>(n)] : std::string();
    auto* red = child("red");
    std::shared_ptr<rt::Clip> made = red && !cls.empty() && player()->registry().has(cls) ? player()->create(cls) : nullptr;
    if (!dynamic_cast<HostedGame*>(made.get())) {
        // Nothing to host: the select screen takes a new choice.
        trace("game " + std::to_string(n) + " cannot be created: class \"" + cls + "\" is not a registered game");
        tmc_.reset();
        return;
    }
    held_ = made;
    show(child("watch_vid"), false);
    red->addChild(made);
    rt::Player::enterNew(made.get());
    made->gotoAndStop(2);
    DisabledFunc();
    setTimeout(100, [this] { ListenerCallFun(); });
}

void Ads::ListenerCallFun() {
    EnabledFunc();
    ListenerFun();
}

void Ads::DisabledFunc() {
    mouseEnabled = false;
    mouseChildren = false;
}

void Ads::EnabledFunc() {
    mouseEnabled = true;
    mouseChildren = true;
}

// ------------------------------------------------------------------ host contract

void Ads::ListenerFun() {
    HostedGame* g = currentSWF();
    if (!g) return;
    wireButton(g->child("more_btn"), Event::Click, "Ads.morebtn_fun", &Ads::morebtn_fun, true);
    wireButton(g->child("mute_btn"), Event::Click, "Ads.muteFun", &Ads::muteFun, false);
    wireButton(g->child("rateBtn"), Event::Click, "Ads.rtnpage", &Ads::rtnpage, false);
    wireButton(g->child("hm_btn"), Event::Click, "Ads.nc_Fun", &Ads::nc_Fun, false);
    wireButton(g->child("next_btns"), Event::Click, "Ads.nxtpage", &Ads::nxtpage, false);
    wireButton(g->child("walk_btn"), Event::Click, "Ads.walk_fun", &Ads::walk_fun, false);
    wireButton(g->child("nxtset"), Event::Click, "Ads.NextLev_fun", &Ads::NextLev_fun, false);
    if (g->currentFrame() == 2) {
        auto* lb = g->child("loadbtn");
        if (lb && lb->currentFrame() == 1) wireButton(lb, Event::Click, "Ads.loadbtn_fun", &Ads::loadbtn_fun, false);
    }
    if (g->currentLabel() == "finalpages")
        wireButton(g->child("again_btn"), Event::Press, "Ads.playNow", &Ads::playNow, false);
}

void Ads::nxtpage() {
    HostedGame* g = currentSWF();
    if (!g) return;
    myVar().monopen = true;
    g->timeCnt = kAdvertSeconds;
    g->gametimeStart = true;
    initAds();
    startGameTimer();
    g->gotoAndStop("main");
}

void Ads::loadbtn_fun() {
    HostedGame* g = currentSWF();
    if (!g) return;
    g->gametimeStart = true;
    startAdvertTimer();  // timeCnt keeps the value read from the record
    myVar().monopen = true;
    // Read again: this restores what the first view's set-up reset.
    g->loadFun();
    g->GoFun();
    startGameTimer();
}

void Ads::playNow() { ListenerFun(); }

// ------------------------------------------------------------------ play timers and the ad break

void Ads::startGameTimer() {
    HostedGame* g = currentSWF();
    if (!g) return;
    player()->clock().clear(g->gid);
    g->gid = setInterval(1000, [this] { gametimer(); });
}

void Ads::startAdvertTimer() {
    HostedGame* g = currentSWF();
    if (!g) return;
    player()->clock().clear(g->tInt);
    g->tInt = setInterval(1000, [this] { timerFun(); });
}

void Ads::stopGameTimer() {
    if (HostedGame* g = currentSWF()) player()->clock().clear(g->gid);
}

void Ads::stopAdvertTimer() {
    if (HostedGame* g = currentSWF()) player()->clock().clear(g->tInt);
}

bool Ads::scoreSecond() const {
    HostedGame* g = currentSWF();
    auto* nMc = child("nMc");
    return g && g->gametimeStart && gametimeStart && !timedeactive && !gameInterPause && !myVar_->Hint_clicked &&
           !(nMc && nMc->frameLabel() == "adv");
}

bool Ads::countdownSecond() const {
    HostedGame* g = currentSWF();
    return g && g->gametimeStart && gametimeStart && !timedeactive && !gameInterPause && !myVar_->Hint_clicked &&
           !g->gameStatus;
}

void Ads::gametimer() {
    if (!currentSWF()) return;
    ListenerFun();
    HostedGame* g = currentSWF();
    if (!g) return;
    if (g->currentLabel() == "finalpages") stopGameTimer();
    if (scoreSecond()) g->score += 7;
}

void Ads::timerFun() {
    HostedGame* g = currentSWF();
    if (!g) return;
    if (g->currentLabel() == "finalpages") stopAdvertTimer();
    if (!countdownSecond()) return;
    g->timeCnt -= 1;
    if (auto* txt = dynamic_cast<rt::TextField*>(child("SampTxt"))) txt->text = std::to_string(g->timeCnt);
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

void Ads::freezeAdBreak() {
    HostedGame* g = currentSWF();
    auto* nMc = child("nMc");
    // Only a held game can carry the frozen state, and only its resume plays the break on.
    if (!g || !nMc || nMc->frameLabel() != "adv") return;
    auto* ins = nMc->child("ins");
    if (ins && ins->currentFrame() >= 2 && ins->currentFrame() <= 88) {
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

// ------------------------------------------------------------------ pauses, resume, network

bool Ads::runOpen() const {
    HostedGame* g = currentSWF();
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
        auto* anim = r2 && r2->currentFrame() == 4 ? r2->child("load_mc") : nullptr;
        if (anim && anim->currentFrame() >= 200) anim->play();
    }
}

void Ads::handleKeys(rt::KeyEvent& e) {
    (void)e;  // no key is consumed: the platform's own action follows
    if (HostedGame* g = currentSWF()) g->saveFun();
}

void Ads::onResume() {
    auto& mv = myVar();
    if (holdsClip()) {
        resumeAdBreak();
        HostedGame* g = currentSWF();
        if (g && g->timedeactive && g->gametimeStart && !mv.Hint_clicked && !mv.monVal && !g->bg_mut) g->BgonFun();
        g = currentSWF();
        if (g && g->timedeactive && g->gametimeStart && !g->gametimePause && !mv.Hint_clicked && !mv.monVal)
            startPlayTimers();
        // After the restarts above, so that a pending loss keeps this resume from restarting anything.
        if (hasWifi && runOpen() && mv.monVal) mv.monVal = false;
        if ((g = currentSWF())) {
            g->timedeactive = false;
            g->timeback = false;
        }
    }
    timedeactive = false;
    auto* r2 = child("red2");
    auto* anim = currentFrame() == kHostFrame && r2 && r2->currentFrame() == 4 ? r2->child("load_mc") : nullptr;
    if (anim && anim->currentFrame() >= 200) anim->play();
}

void Ads::isConnectionOn() {
    auto& mv = myVar();
    auto* net = services().network.get();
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
        bool was = mv.monVal;
        mv.monVal = false;
        HostedGame* g = currentSWF();
        if (was && runOpen() && g && !g->gameStatus) {
            bool playing = !mv.Hint_clicked && !g->timedeactive && g->currentLabel() != "finalpages";
            if (playing && !g->bg_mut) g->BgonFun();
            g = currentSWF();
            if (g && playing && !g->gametimePause) startPlayTimers();
        }
    } else if (currentFrame() == kHostFrame) {
        mv.monVal = true;
        gameInterPause = true;
        setTimeout(10, [this] {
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

void Ads::onExiting() {
    if (HostedGame* g = currentSWF()) g->saveFun();
}

// ------------------------------------------------------------------ walkthrough prompt, video adverts

void Ads::walk_fun() {
    show(child("watch_vid"), true);
    myVar().Hint_clicked = true;
    stopPlayTimers();
    stopAllSounds();
}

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

void Ads::playVideo() {
    auto& mv = myVar();
    auto closePrompt = [&] {
        mv.yes_Clicked = false;
        mv.no_Clicked = false;
        mv.Hint_clicked = false;
        show(child("watch_vid"), false);
    };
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
        if (hasWifi) startPlayTimers();
        if (HostedGame* g = currentSWF(); g && !g->bg_mut) g->BgonFun();
    }
}

void Ads::openWalkthrough() {
    auto* btn = dynamic_cast<SelectBtn*>(tmc());
    int n = btn ? btn->num : 0;
    if (n < 1 || n > 5) {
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
    options.consent = "0";
    if (!video || !video->supported()) return;
    video->events.add("Ads.handleInterstitialEvent",
                      guarded<const rt::VideoEvent&>([this](const rt::VideoEvent& e) { handleInterstitialEvent(e); }));
    cur_app_id = android_app_id;
    cur_video_zone = android_video_zone;
    video->configure(options, cur_app_id, cur_video_zone);
}

void Ads::VideoAdRequestFun() {
    if (auto* video = services().video.get()) video->request(android_video_zone);
}

void Ads::handleInterstitialEvent(const rt::VideoEvent& e) {
    auto& mv = myVar();
    if (e.ad) {
        zoneStr = e.ad->zoneId;
        if (e.ad->zoneId == cur_video_zone) interstitialVideoAd = *e.ad;
    } else if (e.zone) {
        zoneStr = *e.zone;
    }
    switch (e.kind) {
        case rt::VideoEventKind::Clicked:
            trace("Ad Clicked: " + zoneStr);
            break;
        case rt::VideoEventKind::Closed:
            trace("Ad Closing: " + zoneStr);
            RequestFilled = false;
            VideoAdRequestFun();
            if (mv.Hint_clicked && !mv.screenDismiss) {
                mv.screenDismiss = true;
                mv.yes_Clicked = false;
                mv.no_Clicked = false;
                mv.Hint_clicked = false;
                show(child("watch_vid"), false);
                openWalkthrough();
            }
            break;
        case rt::VideoEventKind::Expiring:
            trace("Ad Expiring: " + zoneStr);
            break;
        case rt::VideoEventKind::InAppPurchase:
            trace("On IAP: " + zoneStr);
            break;
        case rt::VideoEventKind::LeftApplication:
            trace("Left App: " + zoneStr);
            break;
        case rt::VideoEventKind::Opened:
            trace("Ad Opened: " + zoneStr);
            break;
        case rt::VideoEventKind::RequestFilled:
            if (interstitialVideoAd) RequestFilled = true;
            break;
        case rt::VideoEventKind::RequestNotFilled:
            trace("Request Not Filled: " + zoneStr);
            RequestFilled = false;
            VideoAdRequestFun();
            break;
    }
}

// ------------------------------------------------------------------ home and next game

void Ads::nc_Fun() {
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
    if (auto* s = panel->child("bg_snd")) s->gotoAndStop(1);
    if (auto* s = panel->child("e_snd")) s->gotoAndStop(1);
}

void Ads::dropGame() {
    if (held_ && held_->parent()) held_->parent()->removeChild(held_.get());
    held_.reset();
    tmc_.reset();
}

void Ads::hmeyes_Fun() {
    auto& mv = myVar();
    show(child("HomeMc"), false);
    if (HostedGame* g = currentSWF()) {
        g->mutStart = false;
        g->gametimePause = false;
        g->bg_mut = false;
        g->ef_mut = false;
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
    mv.Hint_clicked = false;
    mv.yes_Clicked = false;
    mv.no_Clicked = false;
    mv.screenDismiss = false;
}

void Ads::NextLev_fun() {
    auto& mv = myVar();
    HostedGame* g = currentSWF();
    if (!g) return;  // nothing to leave
    g->mutStart = false;
    g->gametimePause = false;
    g->bg_mut = false;
    g->ef_mut = false;
    resetSoundSwitches();
    stopPlayTimers();
    mv.monopen = false;
    g->gametimeStart = false;
    g->stop();
    auto* lmc = child("lmc");
    if (mv.ntmc == 5 && lmc) lmc->gotoAndStop(2);
    dropGame();
    mv.Hint_clicked = false;
    mv.yes_Clicked = false;
    mv.no_Clicked = false;
    mv.screenDismiss = false;
    if (mv.ntmc < 5) {
        int next = mv.ntmc + 1;
        if (auto* btn = lmc ? dynamic_cast<SelectBtn*>(lmc->child("m" + std::to_string(next))) : nullptr) {
            btn->num = next;
            tmc_ = btn->weak_from_this();
        }
        mv.ntmc = next;
        if (auto* r2 = child("red2")) r2->gotoAndStop(2);
        SourceMovie();
    }
}

// ------------------------------------------------------------------ sound panel

void Ads::muteFun() {
    HostedGame* g = currentSWF();
    auto* panel = child("mute_bg");
    if (!g || g->mutStart || !panel) return;
    g->mutStart = true;
    g->gametimePause = true;
    DisFunc();
    stopPlayTimers();
    if (auto* s = panel->child("bg_snd")) s->gotoAndStop(g->bg_mut ? 2 : 1);
    if (auto* s = panel->child("e_snd")) s->gotoAndStop(g->ef_mut ? 2 : 1);
    rt::TweenSpec desc;
    desc.duration = kPanelSlideSeconds;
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
    if (auto* c = panel->child("cls")) c->gotoAndStop(2);
    if (g) {
        g->mutStart = false;
        g->gametimePause = false;
    }
    DisFunc();
    rt::TweenSpec desc;
    desc.duration = kPanelSlideSeconds;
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
        if (sw) sw->gotoAndStop(2);
    } else {
        g->bg_mut = false;
        if (sw) sw->gotoAndStop(1);
        g->BgonFun();
    }
}

void Ads::e_fun() {
    HostedGame* g = currentSWF();
    auto* panel = child("mute_bg");
    auto* sw = panel ? panel->child("e_snd") : nullptr;
    if (!g) return;
    g->ef_mut = !g->ef_mut;
    if (sw) sw->gotoAndStop(g->ef_mut ? 2 : 1);
}

// ------------------------------------------------------------------ banner, interstitial, rating, links

void Ads::log(const std::string& text) { trace("[AdsService] " + text); }

void Ads::BannerAdExample() {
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
        if (info.interstitial) {
            preloadInterstitialAd();
        } else if (currentSWF() && runOpen()) {
            destroyAd();
            setTimeout(50, [this] { showSmartBanner(); });
        }
    }));
    b->received.add("Ads.onReceiveAd", guarded<const rt::AdInfo&>([this](const rt::AdInfo& info) {
        log("Received ad:" + std::string(info.interstitial ? "true" : "false") + ":" + std::to_string(info.width) + "x" +
            std::to_string(info.height));
    }));
    b->screenPresented.add("Ads.onScreenPresented", guarded<>([this] { log("Screen Presented."); }));
    b->screenDismissed.add("Ads.onScreenDismissed", guarded<>([this] {
        log("Screen Dismissed.");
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
    log("->ad destroyed");
}

void Ads::preloadInterstitialAd() {
    auto* b = services().banner.get();
    log("Preoading interstitial..");
    if (!b || !b->loadInterstitial(ita, false)) {
        log("Can't load right now- did you wait for the old interstitial to finish?");
        return;
    }
    log("Waiting for interstitial to preload.");
}

void Ads::showInterstitialAd() {
    auto* b = services().banner.get();
    log("Loading interstitial..");
    if (!b || !b->loadInterstitial(ita, true)) {
        log("Can't load right now- did you wait for the old interstitial to finish?");
        return;
    }
    log("Waiting for interstitial to auto-show.");
}

void Ads::showPendingInterstitial() {
    auto* b = services().banner.get();
    if (!b || !b->supported()) return;
    if (!b->interstitialReady()) {
        log("The interstitial is not yet preloaded!");
        return;
    }
    log("Showing preloaded interstitial.");
    b->showInterstitial();
}

void Ads::RatePromptExample() {
    auto* r = services().rating.get();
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
    r->create(c);
    if (auto* app = services().app.get()) {
        app->invoked.add("Ads.onInvoke", guarded<const std::vector<std::string>&>([this](const std::vector<std::string>&) {
            if (auto* rs = services().rating.get()) rs->reportLaunch();
        }));
    }
    r->rateSelected.add("Ads.onRate", guarded<>([this] { log("User did rate!"); }));
    r->laterSelected.add("Ads.onLater", guarded<>([this] { log("user declined to rate."); }));
    r->neverSelected.add("Ads.onNever", guarded<>([this] { log("user will never rate!"); }));
    r->networkUnavailable.add("Ads.onNetworkUnavailable",
                              guarded<>([this] { log("Prompt could not be shown (internet connection?)"); }));
    r->promptDisplayed.add("Ads.onPromptDisplayed", guarded<>([this] { log("Prompt is showing"); }));
    log("Rating service version: " + r->version());
}

void Ads::showRatingsPageNow() {
    auto* r = services().rating.get();
    if (!r || !r->supported()) return;
    log("Showing ratings page now...");
    r->openRatingPage();
}

void Ads::morebtn_fun() {
    if (auto* b = services().browser.get()) b->open(settings_.store_page, "_blank");
}

void Ads::privacyFun() {
    if (auto* b = services().browser.get()) b->open(settings_.privacy_page, "_blank");
}

}  // namespace shell
