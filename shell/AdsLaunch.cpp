// Start-up, the title, instructions and host screens, the select screen and the launch of
// a game.
#include "shell/Ads.h"

#include "runtime/button.h"
#include "runtime/player.h"
#include "shell/SelectBtn.h"
#include "shell/Symbol6_24.h"

namespace shell {

using contract::HostedGame;
using rt::Event;

// ------------------------------------------------------------------ frames

void Ads::frameScript(int frame) {
    // Each page stops the playhead and waits for a tap: play_btn leads from frame 2 to frame 3,
    // and next_btns from frame 3 to the host screen.
    switch (frame) {
        case 1:
            frame1();
            break;
        case kTitleFrame:
            preloadInterstitialAd();
            stop();
            wireButton(child("play_btn"), Event::Press, "Ads.playNow1", &Ads::playNow1, true);
            wireButton(child("more_btn"), Event::Click, "Ads.morebtn_fun1", &Ads::morebtn_fun1, true);
            wireButton(child("rateBtn"), Event::Click, "Ads.rtnpage1", &Ads::rtnpage1, true);
            break;
        case kHowToFrame:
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
        rt::setInput(*pu, false);
    }
    // The interfaces are only traced here. hasWifi stays false until isConnectionOn works it out,
    // on a network change or on entry to the host screen.
    if (net && net->supported()) {
        for (auto& i : net->interfaces())
            trace("network interface " + i.name + " active: " + (i.active ? "true" : "false"));
    }
    if (net) net->changed.add("Ads.onNetwork_ChangeHandler", guarded<>([this] { isConnectionOn(); }));
    stop();
    // Starts at 1 because game numbers do; slot 0 is left as it is. The links come from settings_,
    // so init must have loaded it before this frame runs.
    for (std::size_t i = 1; i < my_VIDEO_ID.size(); ++i) my_VIDEO_ID[i] = settings_.videoLinks[i];
    VideoAdRequestFun();
    p->scaleMode = "exactFit";
    p->align = "TL";
    p->inputMode = "touchPoint";
    gameInterPause = false;
    timedeactive = false;
    gametimeStart = false;
    p->stage().on(Event::Activate, "Ads.onResume", [this](const rt::PointerEvent&) { onResume(); }, this);
    auto* app = services().app.get();
    // These hooks depend on isArm(), while onResume above is registered on every platform.
    // onResume restarts music and timers only if the game's timedeactive is set, which
    // handleDeactivate does.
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
    // The empty first entry lets a game number serve directly as the index.
    nArr = {"", "NHouseMc1", "NHouseMc2", "NHouseMc3", "NHouseMc4", "NHouseMc5"};
    // The game placeholder: a blank clip with no member of the host contract.
    held_ = std::make_shared<rt::Clip>();
    // The placeholder makes holdsClip() true while currentSWF() stays null, so before the first
    // launch a deactivation still stops the sounds although there is no game to pause.
    held_->setName("placeholder");
    showSmartBanner();
    show(child("popUp"), false);
    show(child("watch_vid"), false);
    if (auto* r2 = child("red2")) r2->gotoAndStop(Symbol6_24::kIdle);
    show(child("HomeMc"), false);
    hideExitDialog();
    wireButton(child("exit_btn"), Event::Click, "Ads.showExitDialog", &Ads::showExitDialog, true);
    showCountdown(false);
    // The change listener reports only later changes, so the state on entry has to be read here.
    isConnectionOn();
    // The select screen's own frame 1 wires m1 to m5 after this (the table is filled first).
}

void Ads::playNow1() { gotoAndStop(kHowToFrame); }

void Ads::nxtpage1() {
    // Set before the frame change, so that frame4 and what it calls already find it true.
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
        // m_load learns which game was tapped from this number alone. The range includes both
        // ends, and a button missing from the screen is skipped.
        btn->num = i;
        rt::armButton(btn, Event::Click, "Ads.m_load", [this](const rt::PointerEvent& e) { m_load(e); }, {.owner = this});
    }
}

void Ads::m_load(const rt::PointerEvent& e) {
    // tmc_ doubles as the launch latch: it is set below on the first tap and released by dropGame
    // or by a failed LoadCompleteFun, so a second tap during loading does nothing.
    if (tmc()) return;  // a launch is in progress or a game is held
    auto* btn = dynamic_cast<SelectBtn*>(e.currentTarget);
    if (!btn) return;
    int n = btn->num;
    // With the six entries set by frame4, numbers 1 to 5 give a class name; 0 and 6 fail the range
    // test and give an empty one, which is refused below.
    std::string cls = n >= 1 && n < static_cast<int>(nArr.size()) ? nArr[static_cast<std::size_t>(n)] : std::string();
    if (cls.empty() || !player()->registry().has(cls)) {
        trace("game " + std::to_string(n) + " is not available: class \"" + cls + "\" is not registered");
        return;
    }
    held_.reset();
    tmc_ = btn->weak_from_this();
    // Kept because the game is not created yet: LoadCompleteFun looks its class up again from
    // ntmc.
    myVar().ntmc = n;
    SourceMovie();
}

void Ads::SourceMovie() {
    if (auto* r2 = child("red2")) r2->gotoAndStop(Symbol6_24::kLoading);
}

void Ads::LoadCompleteFun() {
    // The lookup and the registry test are repeated because NextLev_fun starts a launch without
    // passing through m_load.
    int n = myVar().ntmc;
    std::string cls = n >= 1 && n < static_cast<int>(nArr.size()) ? nArr[static_cast<std::size_t>(n)] : std::string();
    auto* red = child("red");
    std::shared_ptr<rt::Clip> made = red && !cls.empty() && player()->registry().has(cls) ? player()->create(cls) : nullptr;
    // The cast fails for a null clip as well as for a registered class that is not a game.
    // Clearing tmc_ then frees the select screen, which would otherwise ignore every tap.
    if (!dynamic_cast<HostedGame*>(made.get())) {
        // Nothing to host: the select screen takes a new choice.
        trace("game " + std::to_string(n) + " cannot be created: class \"" + cls + "\" is not a registered game");
        tmc_.reset();
        return;
    }
    // Held before it is added and entered, so that code the game runs on entry can already be
    // reached through currentSWF(). red cannot be null from here on, since made would then be null
    // too.
    held_ = made;
    show(child("watch_vid"), false);
    red->addChild(made);
    rt::Player::enterNew(made.get());
    made->gotoAndStop(HostedGame::kPlayPageFrame);
    // Input stays off for the 100 ms until ListenerCallFun, so that no tap lands on a button that
    // is not wired yet.
    DisabledFunc();
    setTimeout(kWireGameMs, [this] { ListenerCallFun(); });
}

void Ads::ListenerCallFun() {
    // Comes first and without a condition: even if the game has gone by now and ListenerFun
    // returns at once, the shell takes taps again.
    EnabledFunc();
    ListenerFun();
}

void Ads::DisabledFunc() { rt::setInput(*this, false); }

void Ads::EnabledFunc() { rt::setInput(*this, true); }

}  // namespace shell
