// Simulated platform services as the app sees them: calls, and answers that come later on
// the virtual clock.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "runtime/clock.h"
#include "runtime/registry.h"
#include "runtime/sim_services.h"
#include "runtime/trace.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

// Checks the simulated sound, advert, network, browser, rating and app services, and the trace
// they write to, with time moved by hand through a virtual clock. The advert tests follow one
// path: build a clock and a network, attach a log to the service's signals, set the mode, make a
// request, then advance by kSimAdLatencyMs and compare what the log heard. Listeners have to be
// attached before the clock moves, because answers are delivered during advance. State such as
// "showing" can change inside a call while its event still waits for the clock, so the tests check
// the two separately.
const char* modeName(AdMode m) {
    switch (m) {
        case AdMode::Fill: return "fill";
        case AdMode::NoFill: return "nofill";
        case AdMode::Fail: return "fail";
    }
    return "?";
}

// Everything the banner and interstitial service has said, in order.
struct BannerLog {
    std::vector<std::string> events;
    // The handlers capture this, so the log has to stay at the same address and be alive whenever
    // the clock delivers an answer.
    void attach(BannerAdService& s) {
        s.failedToReceive.add("log", [this](const AdInfo& i) {
            events.push_back(std::string(i.interstitial ? "interstitial" : "banner") + " failed: " + i.reason);
        });
        s.received.add("log", [this](const AdInfo& i) {
            events.push_back(std::string(i.interstitial ? "interstitial" : "banner") + " received");
        });
        // These two signals carry no AdInfo, so their entries have no "banner" or "interstitial"
        // prefix.
        s.screenPresented.add("log", [this] { events.push_back("presented"); });
        s.screenDismissed.add("log", [this] { events.push_back("dismissed"); });
    }
};

// Keeps whole events instead of text, because the video tests look into the ad and the zone that
// an event carries.
struct VideoLog {
    std::vector<VideoEvent> events;
    void attach(VideoAdService& s) {
        s.events.add("log", [this](const VideoEvent& e) { events.push_back(e); });
    }
};

}  // namespace

TEST(SimSound, RecordsPlaysAndStops) {
    Registry registry;
    registry.addSound("Click", SoundDef{200});
    registry.addSound("Music", SoundDef{3000, 220, true});
    Clock clock;
    Trace trace;
    SimSound sound(registry, clock, trace);

    // An unknown class gives channel 0 and a trace line, and does not count as played. Real
    // channels are therefore checked to be nonzero.
    EXPECT_EQ(sound.play("Nope", false), 0);
    EXPECT_TRUE(trace.contains("Nope"));
    EXPECT_FALSE(sound.everPlayed("Nope"));

    ChannelId click = sound.play("Click", false);
    ChannelId music = sound.play("Music", true);
    EXPECT_NE(click, 0);
    EXPECT_NE(music, click);
    EXPECT_TRUE(sound.playing(click));
    EXPECT_TRUE(sound.nowPlaying("Click"));

    // Click lasts 200: at 199 it still sounds, and the next single step ends it exactly on its
    // length.
    clock.advance(199);
    EXPECT_TRUE(sound.nowPlaying("Click"));
    clock.advance(1);
    // A one-shot ends after its duration; a loop goes on past its length.
    EXPECT_FALSE(sound.playing(click));
    EXPECT_FALSE(sound.nowPlaying("Click"));
    EXPECT_TRUE(sound.everPlayed("Click"));
    clock.advance(10000);
    EXPECT_TRUE(sound.nowPlaying("Music"));

    sound.stop(music);
    EXPECT_FALSE(sound.playing(music));
    // The stop time is read from the virtual clock: 199 + 1 + 10000 = 10200. The later stops of
    // the same channel come after this check.
    EXPECT_EQ(sound.log().at(music).stoppedAt, 10200);
    sound.stop(music);  // harmless twice
    sound.stop(12345);  // and for an unknown channel
    sound.stop(0);

    // A new play gets its own channel and log entry, even for a class that was stopped before.
    ChannelId again = sound.play("Music", true);
    sound.play("Click", false);
    EXPECT_EQ(sound.playCount("Music"), 2);
    sound.stopAll();
    EXPECT_FALSE(sound.playing(again));
    EXPECT_FALSE(sound.nowPlaying("Music"));
    EXPECT_FALSE(sound.nowPlaying("Click"));
    EXPECT_EQ(sound.playCount("Click"), 2);
    // Two plays of Music and two of Click make four entries. The refused "Nope" left none, and
    // stopping removes none.
    EXPECT_EQ(sound.log().size(), 4u);
}

TEST(SimBanner, BannerAnswersLaterByModeAndNetwork) {
    struct Case {
        AdMode mode;
        bool online;
        // The one log entry expected after the latency, in the wording BannerLog gives it.
        std::string event;
        bool shown;
    };
    // Being offline wins over the mode: both Fill and NoFill then answer "Network error". The mode
    // decides the answer only when the network is up.
    const Case cases[] = {
        {AdMode::Fill, true, "banner received", true},
        {AdMode::NoFill, true, "banner failed: No fill", false},
        {AdMode::Fail, true, "banner failed: Internal error", false},
        {AdMode::Fill, false, "banner failed: Network error", false},
        {AdMode::NoFill, false, "banner failed: Network error", false},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, for example "fill offline", since all rows share the
        // same checks.
        SCOPED_TRACE(std::string(modeName(c.mode)) + (c.online ? " online" : " offline"));
        Clock clock;
        SimNetwork net;
        net.setOnline(c.online);
        SimBanner banner(clock, net);
        BannerLog log;
        log.attach(banner);
        banner.setMode(c.mode);
        banner.init("unit");
        banner.showBanner();
        EXPECT_TRUE(log.events.empty());  // never inside the call
        // One step short of the latency must still be silent; the single step after it brings the
        // answer, which pins the delay exactly.
        clock.advance(kSimAdLatencyMs - 1);
        EXPECT_TRUE(log.events.empty());
        clock.advance(1);
        EXPECT_EQ(log.events, std::vector<std::string>{c.event});
        EXPECT_EQ(banner.bannerShown(), c.shown);
        // Counts calls to showBanner, not banners that appeared, so it is 1 in the failing rows
        // too.
        EXPECT_EQ(banner.bannerShows(), 1);
        banner.destroyBanner();
        EXPECT_FALSE(banner.bannerShown());
    }
}

TEST(SimBanner, DestroyedBannerDropsItsPendingAnswer) {
    Clock clock;
    SimNetwork net;
    SimBanner banner(clock, net);
    BannerLog log;
    log.attach(banner);
    banner.setMode(AdMode::Fill);
    banner.showBanner();
    // Destroyed while the answer is still waiting on the clock: when the time comes, no event may
    // be heard and no banner may appear.
    banner.destroyBanner();
    clock.advance(kSimAdLatencyMs);
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(banner.bannerShown());
}

TEST(SimBanner, InterstitialLoadShowCloseInOrder) {
    Clock clock;
    SimNetwork net;
    SimBanner ads(clock, net);
    BannerLog log;
    log.attach(ads);
    ads.setMode(AdMode::Fill);

    // The second argument chooses whether the advert is shown as soon as it arrives; with false it
    // waits in the ready state for showInterstitial.
    ASSERT_TRUE(ads.loadInterstitial("unit", false));
    EXPECT_FALSE(ads.loadInterstitial("unit", false));  // refused while loading
    EXPECT_FALSE(ads.interstitialReady());
    clock.advance(kSimAdLatencyMs);
    EXPECT_EQ(log.events, std::vector<std::string>{"interstitial received"});
    EXPECT_TRUE(ads.interstitialReady());
    EXPECT_FALSE(ads.interstitialShowing());

    // Showing uses up the ready advert and sets the showing state inside the call, but "presented"
    // is heard only a latency later, so the log still holds one entry.
    ads.showInterstitial();
    EXPECT_TRUE(ads.interstitialShowing());
    EXPECT_FALSE(ads.interstitialReady());
    EXPECT_EQ(log.events.size(), 1u);
    EXPECT_FALSE(ads.loadInterstitial("unit", false));  // refused while showing
    clock.advance(kSimAdLatencyMs);
    EXPECT_EQ(log.events.back(), "presented");

    // Stays up until closed, however long that takes.
    clock.advance(60000);
    EXPECT_TRUE(ads.interstitialShowing());
    // Closing works the same way: the state drops at once, and "dismissed" follows after the
    // latency.
    ads.close();
    EXPECT_FALSE(ads.interstitialShowing());
    EXPECT_EQ(log.events.back(), "presented");
    clock.advance(kSimAdLatencyMs);
    EXPECT_EQ(log.events.back(), "dismissed");
    ads.close();  // nothing shown: harmless
    clock.advance(kSimAdLatencyMs);
    // Received, presented and dismissed make three; the second close added nothing.
    EXPECT_EQ(log.events.size(), 3u);

    // Load-and-show: received, then shown with its presentation a latency later.
    log.events.clear();
    ASSERT_TRUE(ads.loadInterstitial("unit", true));
    clock.advance(kSimAdLatencyMs);
    EXPECT_EQ(log.events, std::vector<std::string>{"interstitial received"});
    // The advert counts as showing from the moment it is received, although "presented" has not
    // been heard yet.
    EXPECT_TRUE(ads.interstitialShowing());
    clock.advance(kSimAdLatencyMs);
    EXPECT_EQ(log.events.back(), "presented");

    // Showing with nothing ready does nothing.
    ads.close();
    // Lets the pending "dismissed" arrive before the log is cleared; otherwise it would land in
    // the log that has to stay empty below.
    clock.advance(kSimAdLatencyMs);
    log.events.clear();
    ads.showInterstitial();
    clock.advance(kSimAdLatencyMs);
    EXPECT_FALSE(ads.interstitialShowing());
    EXPECT_TRUE(log.events.empty());
}

TEST(SimBanner, InterstitialFailuresAndRefusals) {
    Clock clock;
    SimNetwork net;
    SimBanner ads(clock, net);
    BannerLog log;
    log.attach(ads);
    // Default mode fills nothing.
    ASSERT_TRUE(ads.loadInterstitial("unit", true));
    clock.advance(kSimAdLatencyMs);
    EXPECT_EQ(log.events, std::vector<std::string>{"interstitial failed: No fill"});
    // The load asked to be shown on arrival, but a failed load has nothing to show.
    EXPECT_FALSE(ads.interstitialShowing());

    // The network going down while a request is out makes it fail.
    ads.setMode(AdMode::Fill);
    ASSERT_TRUE(ads.loadInterstitial("unit", false));
    // The request went out online, so the failure shows that the network is looked at when the
    // answer is due. That this load was accepted also shows that a failed one does not block the
    // next.
    net.setOnline(false);
    clock.advance(kSimAdLatencyMs);
    EXPECT_EQ(log.events.back(), "interstitial failed: Network error");
    EXPECT_FALSE(ads.interstitialReady());

    // A service without support refuses loads.
    ads.setSupported(false);
    EXPECT_FALSE(ads.loadInterstitial("unit", false));
}

TEST(SimVideo, RequestsAnswerLaterByMode) {
    struct Case {
        AdMode mode;
        bool online;
        VideoEventKind kind;
    };
    // Video has no separate event for errors: no fill, failure and being offline all arrive as
    // RequestNotFilled.
    const Case cases[] = {
        {AdMode::Fill, true, VideoEventKind::RequestFilled},
        {AdMode::NoFill, true, VideoEventKind::RequestNotFilled},
        {AdMode::Fail, true, VideoEventKind::RequestNotFilled},
        {AdMode::Fill, false, VideoEventKind::RequestNotFilled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(modeName(c.mode)) + (c.online ? " online" : " offline"));
        Clock clock;
        SimNetwork net;
        net.setOnline(c.online);
        SimVideo video(clock, net);
        VideoLog log;
        log.attach(video);
        video.setMode(c.mode);
        video.configure(VideoConsent{true, "0"}, "app", "zoneA");
        EXPECT_TRUE(video.consent().required);
        video.request("zoneA");
        EXPECT_EQ(video.requests(), 1);
        EXPECT_TRUE(log.events.empty());
        clock.advance(kSimAdLatencyMs);
        // Stops the test here if the count is wrong, because the next line indexes the first
        // entry.
        ASSERT_EQ(log.events.size(), 1u);
        const VideoEvent& e = log.events[0];
        EXPECT_EQ(e.kind, c.kind);
        // A filled request carries the ad and an unfilled one carries just the zone, so a listener
        // has to look at the kind before it reads either.
        if (c.kind == VideoEventKind::RequestFilled) {
            ASSERT_TRUE(e.ad);
            EXPECT_EQ(e.ad->zoneId, "zoneA");
        } else {
            EXPECT_FALSE(e.ad);
            ASSERT_TRUE(e.zone);
            EXPECT_EQ(*e.zone, "zoneA");
        }
    }
}

TEST(SimVideo, ShowOpensLaterAndClosesWithTheAdvert) {
    Clock clock;
    SimNetwork net;
    SimVideo video(clock, net);
    VideoLog log;
    log.attach(video);
    video.setMode(AdMode::Fill);
    video.request("z");
    clock.advance(kSimAdLatencyMs);
    ASSERT_EQ(log.events.size(), 1u);
    // Copied out because the log's vector grows with later events, which could leave a reference
    // into it dangling.
    VideoAd ad = *log.events[0].ad;

    video.show(ad);
    EXPECT_TRUE(video.showing());
    EXPECT_EQ(log.events.size(), 1u);
    clock.advance(kSimAdLatencyMs);
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_EQ(log.events[1].kind, VideoEventKind::Opened);
    clock.advance(100000);
    EXPECT_TRUE(video.showing());
    video.close();
    EXPECT_FALSE(video.showing());
    EXPECT_EQ(log.events.size(), 2u);
    clock.advance(kSimAdLatencyMs);
    ASSERT_EQ(log.events.size(), 3u);
    EXPECT_EQ(log.events[2].kind, VideoEventKind::Closed);
    // The closing event carries the ad again, so a listener can tell which zone has finished.
    ASSERT_TRUE(log.events[2].ad);
    EXPECT_EQ(log.events[2].ad->zoneId, "z");
}

TEST(SimAdverts, AnswersPendingWhenDestroyedDoNothing) {
    Clock clock;
    SimNetwork net;
    int heard = 0;
    {
        // The services live in an inner scope and the clock outside it, so they are destroyed
        // while the clock still has their three answers to come.
        auto banner = std::make_unique<SimBanner>(clock, net);
        auto video = std::make_unique<SimVideo>(clock, net);
        banner->setMode(AdMode::Fill);
        banner->received.add("t", [&](const AdInfo&) { ++heard; });
        video->events.add("t", [&](const VideoEvent&) { ++heard; });
        banner->showBanner();
        banner->loadInterstitial("u", true);
        video->request("z");
    }
    // Ten latencies also leave time for follow-up events, such as the presentation after a
    // load-and-show.
    clock.advance(10 * kSimAdLatencyMs);  // under ASan a touch of a freed service would show
    EXPECT_EQ(heard, 0);
}

TEST(SimNetwork, ChangeNotification) {
    SimNetwork net;
    int changes = 0;
    net.changed.add("t", [&] { ++changes; });
    ASSERT_EQ(net.interfaces().size(), 1u);
    EXPECT_TRUE(net.interfaces()[0].active);  // starts online
    EXPECT_TRUE(net.supported());

    // Going offline keeps the interface in the list and marks it inactive; the list does not
    // become empty.
    net.setOnline(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(net.interfaces()[0].active);
    net.setOnline(false);  // nothing changed: no notification
    EXPECT_EQ(changes, 1);
    net.setOnline(true);
    EXPECT_EQ(changes, 2);
    // Replacing the whole list counts as one change, however many interfaces it holds.
    net.setInterfaces({{"wlan0", false}, {"eth0", true}});
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(net.interfaces()[1].name, "eth0");
    net.setInterfaces({});
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(net.interfaces().empty());
}

TEST(SimBrowser, OpensOnlyHttpLinks) {
    struct Case {
        std::string url;
        bool opens;
    };
    // A link needs an http or https scheme in either case, a host that is not empty and a port
    // made of digits, with no spaces or control characters anywhere. A port or a user name does
    // not stand in for the host. The NUL row gives its length, 8 + 3 + 1 + 8 = 20, because a plain
    // literal would end at "exa".
    const Case cases[] = {
        {"https://example.com/watch?v=abc", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/", true},
        {"https://user@host:8080/p#frag", true},
        {"https://[::1]:8080/", true},
        {"ftp://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b.c", false},
        {"https://", false},
        {"https:///path", false},
        {"http://:80/", false},
        {"http://user@/", false},
        {"http://host:8o/", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"https://example.com/\t", false},
        {std::string("https://exa\0mple.com", 20), false},
        {"https://example.com/\x7f", false},
        {" https://example.com", false},
        {"example.com", false},
        {"", false},
    };
    Trace trace;
    SimBrowser browser(trace);
    std::vector<std::string> opened;
    for (const Case& c : cases) {
        EXPECT_EQ(BrowserService::acceptable(c.url), c.opens) << c.url;
        // Without this, a "refused" line from an earlier row would satisfy the check for this one.
        trace.clearMemory();
        EXPECT_EQ(browser.open(c.url), c.opens) << c.url;
        if (c.opens) opened.push_back(c.url);
        else EXPECT_TRUE(trace.contains("refused")) << c.url;
    }
    // Opened links are kept in order and exactly as given, so the upper-case scheme is not
    // rewritten.
    EXPECT_EQ(browser.links(), opened);
    // A refused link's trace line stays one line.
    trace.clearMemory();
    browser.open("x\ny");
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_EQ(trace.lines()[0].find('\n'), std::string::npos);
}

TEST(SimRating, OpensTheRatingPageThroughTheBrowser) {
    Trace trace;
    SimBrowser browser(trace);
    SimRating rating(browser);
    rating.create(RatingPromptConfig{"123456", "Rate This App", "msg", "Rate Now", "Ask Me Later", "Don't ask again", 0, 3, 0});
    rating.reportLaunch();
    rating.openRatingPage();
    EXPECT_TRUE(rating.created());
    EXPECT_EQ(rating.launches(), 1);
    EXPECT_EQ(rating.pageOpens(), 1);
    // The id in the link is the first field of the config. The host ends in .invalid, a domain
    // reserved so that it never resolves.
    EXPECT_EQ(browser.links(), std::vector<std::string>{"https://store.invalid/rate?id=123456"});
}

TEST(SimApp, BackKeyExitsUnlessConsumed) {
    SimApp app("x86_64");
    int exiting = 0;
    app.exiting.add("t", [&] { ++exiting; });
    std::vector<std::string> heard;
    bool consume = true;
    // The event is taken by reference so that setting consumed reaches the app, which reads it
    // after the listeners to decide whether "back" exits.
    app.keyDown.add("game", [&](KeyEvent& e) {
        heard.push_back(e.key);
        if (consume && e.key == "back") e.consumed = true;
    });

    app.deliverKey("back");
    EXPECT_FALSE(app.exitRequested());
    app.deliverKey("escape");  // no default for other keys
    EXPECT_FALSE(app.exitRequested());
    consume = false;
    app.deliverKey("a");
    EXPECT_FALSE(app.exitRequested());
    app.deliverKey("back");
    EXPECT_TRUE(app.exitRequested());
    EXPECT_EQ(exiting, 1);
    app.deliverKey("back");  // exit asked once is not asked again
    EXPECT_EQ(exiting, 1);
    // Keys still reach the listener after the exit was requested; only the exit signal is not
    // repeated.
    EXPECT_EQ(heard, (std::vector<std::string>{"back", "escape", "a", "back", "back"}));
}

TEST(SimApp, ArchitectureAndKeepAwake) {
    EXPECT_FALSE(SimApp::machineArch().empty());
    // An empty name falls back to the architecture of the machine the test runs on.
    EXPECT_EQ(SimApp("").arch(), SimApp::machineArch());
    EXPECT_TRUE(SimApp("arm").isArm());
    EXPECT_TRUE(SimApp("arm64").isArm());
    EXPECT_TRUE(SimApp("aarch64").isArm());
    EXPECT_FALSE(SimApp("x86_64").isArm());
    SimApp app("arm");
    app.setKeepAwake(true);
    EXPECT_TRUE(app.keepAwake());
}

// Texts from outside (links, store names, sound classes, script words) reach the trace from
// many places; whichever way they come, a trace line stays one readable line, in memory and
// in the file, with control characters written as \xNN as the headless browser writes them.
TEST(Trace, TextsFromOutsideAreEscapedOnEveryLine) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // Each control byte becomes four visible characters with two lower-case hex digits, so a
    // newline turns into \x0a. Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable.
    const Case cases[] = {
        {"a\nb", "a\\x0ab"},
        {"cr\rlf\n", "cr\\x0dlf\\x0a"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"tab\there", "tab\\x09here"},
        {"del\x7f", "del\\x7f"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"caf\xc3\xa9 plain", "caf\xc3\xa9 plain"},
    };
    // The process id keeps test runs going on at the same time from writing to one file.
    fs::path file = fs::temp_directory_path() / ("escapepack-trace-" + std::to_string(::getpid()) + ".log");
    {
        // The inner scope ends the trace's life before its file is read back.
        Trace trace;
        ASSERT_TRUE(trace.toFile(file.string()));
        Registry registry;
        Clock clock;
        SimSound sound(registry, clock, trace);
        SimBrowser browser(trace);
        for (const Case& c : cases) {
            trace.clearMemory();
            trace.line("window: refused '" + c.text + "'");  // as any service of the app writes a line
            sound.play(c.text, false);
            browser.open(c.text);
            // Three writers, one line each; a raw newline getting through would have raised the
            // count.
            ASSERT_EQ(trace.lines().size(), 3u) << c.shown;
            EXPECT_EQ(trace.lines()[0], "window: refused '" + c.shown + "'");
            EXPECT_EQ(trace.lines()[1], "sound: unknown sound class '" + c.shown + "'");
            EXPECT_NE(trace.lines()[2].find("'" + c.shown + "'"), std::string::npos) << trace.lines()[2];
            // A search for the text as it came finds it.
            EXPECT_TRUE(trace.contains(c.text)) << c.shown;
        }
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string logged = ss.str();
    fs::remove(file);
    std::size_t lines = 0;
    for (char ch : logged) {
        // Plain char may be signed, and then a UTF-8 byte such as 0xc3 would be negative and
        // wrongly count as below 0x20.
        unsigned char u = static_cast<unsigned char>(ch);
        if (ch == '\n') ++lines;
        else EXPECT_FALSE(u < 0x20 || u == 0x7f) << "raw control character " << int(u) << " in the trace file";
    }
    // Seven rows with three lines each make 21. Clearing the memory between rows does not shorten
    // the file.
    EXPECT_EQ(lines, 3 * std::size(cases));
}

TEST(SimApp, ArmIsToldWithoutCase) {
    struct Case {
        const char* arch;
        bool arm;
    };
    // Covers names that begin with "arm", such as "armv7l", and "aarch64", which does not, so a
    // check of the prefix "arm" alone would not be enough.
    const Case cases[] = {{"ARM", true},     {"Arm64", true},   {"AARCH64", true}, {"armv7l", true},
                          {"x86_64", false}, {"X86_64", false}, {"i686", false}};
    for (const Case& c : cases) EXPECT_EQ(SimApp(c.arch).isArm(), c.arm) << c.arch;
}
