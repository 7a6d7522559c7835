// The shell's core: its fields, set-up of the services and field sources, and the shell's
// side of the host contract (wiring of the standard buttons, go, continue, play again).
#include "shell/Ads.h"

#include "runtime/button.h"
#include "runtime/player.h"

namespace shell {

using contract::HostedGame;
using rt::Event;

// Publishes the shell's state in named field tables, connects the shell to the player's services
// and takes over the standard buttons of the game being held. The constructor only fills the field
// table. Everything that needs the player waits for init, which also sets the pointer behind
// myVar(). After that the handlers reach the game through currentSWF() and return early when it is
// null. ListenerFun ties the game's buttons to handlers that set the game's fields and start the
// shell's play timers.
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
    for (int i = 1; i <= kGames; ++i) f.add("my_VIDEO_ID" + std::to_string(i), my_VIDEO_ID[static_cast<std::size_t>(i)]);
    // The setter builds the new list in full before it replaces nArr, so a bad entry changes
    // nothing: ["", "A", 3] is refused at the 3 and the old table stays.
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
            // Three answers are possible: nothing when held_ is empty, the class name when it
            // holds a game, and "placeholder" for a clip that is not a HostedGame.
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

// Valid only after init has set myVar_; runOpen depends on the same order.
MyVar& Ads::myVar() { return *myVar_; }

rt::Services& Ads::services() { return player()->services(); }

void Ads::stopAllSounds() {
    if (auto* s = services().sound.get()) s->stopAll();
}

// The cast turns both an empty held_ and the placeholder into null. Ownership stays with held_, so
// the pointer must not be kept across a call that may drop the game.
HostedGame* Ads::currentSWF() const { return dynamic_cast<HostedGame*>(held_.get()); }

void Ads::wireButton(rt::Clip* btn, Event type, const std::string& key, void (Ads::*fn)(), bool leaveTab) {
    // armButton's option is the reverse of leaveTab, hence the negation: a button that opens a
    // page elsewhere passes true and gets keepTab false.
    rt::armButton(btn, type, key, [this, fn](const rt::PointerEvent&) { (this->*fn)(); }, {.keepTab = !leaveTab, .owner = this});
}

// ------------------------------------------------------------------ construction

void Ads::init() {
    rt::Player* p = player();
    myVar_ = &p->keep<MyVar>("MyVar");
    // The player keeps the sources set below, so they hold the shell weakly and look it up on each
    // request; a strong pointer would keep the shell alive for as long as its sources. This cannot
    // move to the constructor, where weak_from_this() is still empty.
    std::weak_ptr<rt::Clip> weak = weak_from_this();
    auto self = [weak]() -> Ads* { return static_cast<Ads*>(weak.lock().get()); };
    p->setFieldSource("MyVar", [p] { return &p->keep<MyVar>("MyVar").fields; });
    p->setFieldSource("shell", [self]() -> rt::FieldMap* { auto* a = self(); return a ? &a->fields() : nullptr; });
    // Resolved anew on each request, so the name follows the game through launch, home and next
    // game, and yields null in between.
    p->setFieldSource("game", [self]() -> rt::FieldMap* {
        auto* a = self();
        auto* g = a ? a->currentSWF() : nullptr;
        return g ? &g->fields() : nullptr;
    });
    p->setAnchor("game", [self]() -> rt::Clip* { auto* a = self(); return a ? a->currentSWF() : nullptr; });
    p->setAnchor("shell", [self]() -> rt::Clip* { return self(); });

    std::vector<std::string> problems;
    std::string path = Settings::defaultPath();
    // A failed load is traced but does not stop the start-up; the ids are copied and the services
    // set up all the same.
    if (!settings_.load(path, problems)) trace("shell settings: cannot read " + path + "; advert ids and links are empty");
    for (auto& pr : problems) trace("shell settings " + path + ": " + pr);
    // Copied before the three set-up calls below, because BannerAdExample passes bta to the advert
    // service straight away.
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

// ------------------------------------------------------------------ host contract

void Ads::ListenerFun() {
    // Buttons are looked up by name at the moment of the call, so one that the game creates later
    // needs another call.
    HostedGame* g = currentSWF();
    if (!g) return;
    wireButton(g->child("more_btn"), Event::Click, "Ads.morebtn_fun", &Ads::morebtn_fun, true);
    wireButton(g->child("mute_btn"), Event::Click, "Ads.muteFun", &Ads::muteFun, false);
    wireButton(g->child("rateBtn"), Event::Click, "Ads.rtnpage", &Ads::rtnpage, false);
    wireButton(g->child("hm_btn"), Event::Click, "Ads.nc_Fun", &Ads::nc_Fun, false);
    wireButton(g->child("next_btns"), Event::Click, "Ads.nxtpage", &Ads::nxtpage, false);
    wireButton(g->child("walk_btn"), Event::Click, "Ads.walk_fun", &Ads::walk_fun, false);
    wireButton(g->child("nxtset"), Event::Click, "Ads.NextLev_fun", &Ads::NextLev_fun, false);
    if (g->currentFrame() == HostedGame::kPlayPageFrame) {
        auto* lb = g->child("loadbtn");
        if (lb && lb->currentFrame() == HostedGame::kLoadLiveFrame) wireButton(lb, Event::Click, "Ads.loadbtn_fun", &Ads::loadbtn_fun, false);
    }
    // playNow only runs this wiring again; the shell does not restart the game itself.
    if (g->currentLabel() == "finalpages")
        wireButton(g->child("again_btn"), Event::Press, "Ads.playNow", &Ads::playNow, false);
    // The play, instructions and final pages call in with timed play off: the countdown,
    // whose timer may be stopped already, goes with it.
    if (!g->gametimeStart || g->gameStatus) showCountdown(false);
}

void Ads::nxtpage() {
    HostedGame* g = currentSWF();
    if (!g) return;
    myVar().monopen = true;
    // A new run gets the full countdown: with 100 seconds left from before, it starts again at
    // 480. The fields are set and the timers started before the jump to "main", so code that runs
    // on entering that frame already finds timed play on.
    g->timeCnt = kAdvertSeconds;
    g->gametimeStart = true;
    initAds();
    startGameTimer();
    g->gotoAndStop("main");
}

void Ads::loadbtn_fun() {
    HostedGame* g = currentSWF();
    if (!g) return;
    // Unlike nxtpage, this leaves timeCnt alone and starts the advert timer directly: a record
    // saved with 200 seconds left goes on from 200, not from 480.
    g->gametimeStart = true;
    startAdvertTimer();  // timeCnt keeps the value read from the record
    myVar().monopen = true;
    // Read again: this restores what the first view's set-up reset.
    g->loadFun();
    g->GoFun();
    startGameTimer();
}

void Ads::playNow() { ListenerFun(); }

}  // namespace shell
