// The root clip of the app: the pack shell. Four frames (start-up with the splash, title,
// instructions, and the host screen "main" that is never left), the select screen and the
// launch of a game, the hosting of the game through the host contract, the two play timers
// and the ad break, pauses and resume around the app's lifecycle and the network, the
// walkthrough prompt, home and next game, the sound panel and the advert, rating and link
// services.
//
// Every handler tolerates that no game is held (after home, between a next-game tap and
// the creation of the next game, or a late advert event): nothing is called on an absent
// game.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/services.h"
#include "shell/MyVar.h"
#include "shell/Settings.h"
#include "contract/AppRoot.h"
#include "contract/HostedGame.h"

namespace shell {

class Ads : public rt::Clip, public contract::GameHost, public contract::AppRoot {
public:
    Ads();
    ~Ads() override;

    // The shell of the app `clip` belongs to, or null.
    static Ads* of(const rt::Clip& clip);
    static constexpr int kTitleFrame = 2, kHowToFrame = 3;  // the title and instructions pages
    static constexpr int kGames = Settings::kGames;         // m1 to m5 on the select screen
    static constexpr int kSoundOn = 1, kSoundOff = 2;       // the frames of the sound panel's switches

    // ---- host contract (the shell's side)
    void ListenerFun() override;
    contract::HostedGame* currentSWF() const override;  // null for the placeholder and for none
    // Whether currentSWF holds a clip at all (the game, or the placeholder before the first launch).
    bool holdsClip() const { return held_ != nullptr; }

    // ---- fields shared by the shell's parts (also in the field table "shell")
    bool gametimeStart = false;   // the host screen has been reached
    bool timedeactive = false;    // the app is in the background while on the host screen
    bool gameInterPause = false;  // a network loss on the host screen is pending
    bool hasWifi = false;         // some network interface is active
    bool RequestFilled = false;   // a video advert is loaded and ready
    // Game classes by game number; index 0 is empty. Filled by the host screen's set-up; a
    // number whose class is not registered is not offered.
    std::vector<std::string> nArr;
    std::array<std::string, kGames + 1> my_VIDEO_ID;  // walkthrough links by game number (my_VIDEO_ID1..5)
    std::string bta, ita;                    // banner and interstitial unit ids
    std::string android_app_id, android_video_zone, cur_app_id, cur_video_zone;
    std::string zoneStr;                     // zone of the last video advert event
    std::optional<rt::VideoAd> interstitialVideoAd;
    rt::VideoConsent options;

    MyVar& myVar();
    const Settings& settings() const { return settings_; }
    // The select button of the game being loaded or played; null when none.
    rt::Clip* tmc() const { return tmc_.lock().get(); }

    // ---- start-up, screens, launch
    void startFun(int first, int last);
    void m_load(const rt::PointerEvent& e);
    void SourceMovie();
    void LoadCompleteFun();
    void ListenerCallFun();
    void DisabledFunc();
    void EnabledFunc();
    void DisFunc() { DisabledFunc(); }
    void EnFunc() { EnabledFunc(); }
    void playNow1();
    void nxtpage1();

    // ---- host contract buttons
    void nxtpage();
    void loadbtn_fun();
    void playNow();

    // ---- play timers and the ad break
    void gametimer();
    void timerFun();
    void initAds();
    void startGameTimer();
    void startAdvertTimer();
    void stopGameTimer();
    void stopAdvertTimer();
    void startPlayTimers() { startGameTimer(); startAdvertTimer(); }
    void stopPlayTimers() { stopGameTimer(); stopAdvertTimer(); }
    bool scoreSecond() const;      // a game-timer tick counts for the score
    bool countdownSecond() const;  // an advert-timer tick counts for the countdown
    void freezeAdBreak();
    void resumeAdBreak();

    // ---- pauses, resume, network
    void handleActivate();
    void handleDeactivate();
    void handleKeys(rt::KeyEvent& e);
    void onResume();
    void isConnectionOn();
    bool runOpen() const;  // the held game's once, or MyVar.monopen
    void exitFun();        // the exit dialog's okBtn
    // The exit dialog (class Symbol1copy42_8) shows over everything when the host screen's
    // corner button exit_btn is tapped or a desktop window asks (askToExit: from the splash
    // on, over a game too), and closes on a tap on its shade.
    void showExitDialog();
    bool askToExit() override;
    void hideExitDialog();
    void onExiting();      // the application is about to end

    // ---- walkthrough prompt and video adverts
    void walk_fun();
    void vid_fun();    // the prompt's yes
    void vidNo_fun();  // the prompt's no
    void playVideo();
    void VideoAdExample();
    void VideoAdRequestFun();
    void handleInterstitialEvent(const rt::VideoEvent& e);
    void openWalkthrough();

    // ---- home and next game
    void nc_Fun();
    void hmeyes_Fun();
    void hmeno_Fun();
    void NextLev_fun();

    // ---- sound panel
    void muteFun();
    void mutTween();
    void cls_fun();
    void bg_fun();
    void e_fun();

    // ---- banner, interstitial, rating, links
    void BannerAdExample();
    void showSmartBanner();
    void destroyAd();
    void preloadInterstitialAd();
    void showInterstitialAd();
    void showPendingInterstitial();
    void log(const std::string& text);
    void RatePromptExample();
    void showRatingsPageNow();
    void rtnpage() { showRatingsPageNow(); }
    void rtnpage1() { showRatingsPageNow(); }
    void morebtn_fun();
    void morebtn_fun1() { morebtn_fun(); }
    void privacyFun();

    void init() override;
    void frameScript(int frame) override;

private:
    static constexpr int kHostFrame = 4;        // the host screen, label "main"
    static constexpr int kAdvertSeconds = 480;  // seconds of counted play between two ad breaks
    static constexpr double kPanelClosedY = -650;
    static constexpr int kPanelSlideMs = 20;
    static constexpr int kLastGameFrame = 2;    // the select screen's word after the last game
    static constexpr int kTickMs = 1000;        // one second of each play timer
    static constexpr int kScorePerSecond = 7;
    static constexpr int kPopupDelayMs = 10;    // a network loss shorter than this shows no popup
    static constexpr int kBannerRetryMs = 50;   // a banner that failed is asked for again this late
    static constexpr int kWireGameMs = 100;     // a created game is wired up this long after its creation
    static constexpr int kCloseClicked = 2;     // the sound panel's close button after its first click
    static void show(rt::Clip* c, bool on) {
        if (c) c->visible = on;
    }

    rt::Services& services();
    void stopAllSounds();
    // Wraps a callback so that it does nothing once this shell is gone (for listeners held
    // by the player's services and stage, which outlive the root clip).
    template <class... A, class F> auto guarded(F fn) {
        std::weak_ptr<rt::Clip> weak = weak_from_this();
        return [weak, fn](A... args) {
            if (auto self = weak.lock()) fn(args...);
        };
    }
    void dropGame();
    // What home and next game both reset: the game's sound and pause switches, and the
    // walkthrough prompt's latches.
    void clearGameSwitches(contract::HostedGame& g);
    void clearWalkthroughLatches();
    // Closes the walkthrough prompt and clears its answers.
    void closePrompt();
    // Asks for an interstitial (shown once loaded, or only preloaded); false, with the
    // refusal in the trace, when the service refuses.
    bool loadInterstitial(bool showWhenLoaded);
    // The countdown to the next ad break, its words and the number in SampTxt: shown from
    // the first counted second on, hidden once timed play of an unfinished game is over
    // (the timers' ticks see it) and when the game is dropped.
    void showCountdown(bool on);
    void resetSoundSwitches();
    void frame1();
    void frame4();
    void wireButton(rt::Clip* btn, rt::Event type, const std::string& key, void (Ads::*fn)(), bool leaveTab);

    Settings settings_;
    std::shared_ptr<rt::Clip> held_;  // currentSWF: the game, the placeholder, or none
    std::weak_ptr<rt::Clip> tmc_;
    MyVar* myVar_ = nullptr;
};

}  // namespace shell
