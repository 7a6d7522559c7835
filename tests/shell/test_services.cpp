// Banner, interstitial, rating prompt, links and the shell's settings.
#include "tests/shell/ShellFixture.h"

#include "shell/Settings.h"

namespace shelltest {
namespace {

using Services = ShellTest;

const std::string kRatePage = "https://store.invalid/rate?id=123456";

// The launch count stands at 1 straight after start, and emitting the app service's invoked event
// raises it to 2, so a later invocation counts as a launch too. The later button is driven by
// emitting its signal directly, with no dialog tapped.
TEST_F(Services, RatingPromptSetUpAndLaunchReports) {
    start();
    const auto& c = app->rating().config();
    EXPECT_TRUE(app->rating().created());
    EXPECT_EQ(c.appId, "123456");
    EXPECT_EQ(c.title, "Rate This App");
    EXPECT_EQ(c.message, "If you like this app, please rate it!");
    EXPECT_EQ(c.rateButton, "Rate Now");
    EXPECT_EQ(c.laterButton, "Ask Me Later");
    EXPECT_EQ(c.neverButton, "Don't ask again");
    EXPECT_EQ(c.condition1, 0);
    EXPECT_EQ(c.condition2, 3);
    EXPECT_EQ(c.condition3, 0);
    EXPECT_EQ(app->rating().launches(), 1);
    app->appService().invoked.emit({});
    EXPECT_EQ(app->rating().launches(), 2);
    app->rating().laterSelected.emit();
    EXPECT_TRUE(app->trace().contains("user declined to rate."));
}

// The four taps come from four places: the first screen, the screen after play_btn, the running
// game, and the mute_bg panel that mute_btn opens. The count of 4 shows that no tap was lost, and
// the loop then shows that they all led to one address.
TEST_F(Services, EveryRateButtonOpensTheSameRatingPage) {
    start();
    RUN_OK("waitfor shell frame 2 20000\ntap rateBtn\nexpect link " + kRatePage + "\n");
    RUN_OK("tap play_btn\ntap rateBtn\n" + std::string("tap next_btns\n") + open(1) + R"(
tap game/rateBtn
tap game/mute_btn
wait 100
tap mute_bg/rateBtn
)");
    EXPECT_EQ(app->rating().pageOpens(), 4);
    for (auto& l : app->browser().links()) EXPECT_EQ(l, kRatePage);
    EXPECT_TRUE(app->trace().contains("Showing ratings page now..."));
}

// The three links are opened in order from two screens. The more_btn inside the game has no link
// line of its own, so only the total of 3 proves that it opened something.
TEST_F(Services, MoreGamesAndPrivacyLinks) {
    start();
    RUN_OK(R"(
waitfor shell frame 2 20000
tap more_btn
expect link https://store.example.com/developer/escapepack
tap Symbol51_12
expect link https://www.example.com/escapepack/privacy
tap play_btn
tap next_btns
)" + open(1) + "tap game/more_btn\n");
    EXPECT_EQ(app->browser().links().size(), 3u);
}

// Adverts are unfilled until the script says otherwise, so the first half runs into No fill. The
// absence of "->ad destroyed" has to be checked before the new game starts, because the trace
// keeps old lines and the second half produces that one.
TEST_F(Services, BannerOnTheHostScreenAndItsRetries) {
    start();
    RUN_OK(kToHost + R"(
expect trace "->display smart banner."
wait 600
expect trace "ERROR receiving ad, reason: 'No fill'"
)");
    // On the select screen a failed banner is not retried.
    EXPECT_FALSE(app->trace().contains("->ad destroyed"));
    // Taken before the game starts, so the later check counts only shows made from here on. It
    // asks for at least two more, not an exact number, since how many retries fit depends on the
    // waits.
    int shows = app->banner().bannerShows();
    RUN_OK(newGame(1) + R"(
network off
wait 20
network on
wait 600
expect trace "->ad destroyed"
)");
    EXPECT_GE(app->banner().bannerShows(), shows + 2);
    RUN_OK("adverts fill\nwait 1200\n");
    EXPECT_TRUE(app->banner().bannerShown());
}

// The steps build on each other: the unfilled request must fail first, the retry after "adverts
// fill" then makes an interstitial ready, and only a ready one can be presented and closed. The
// wait of 1100 ms leaves room for that retry to come round and load.
TEST_F(Services, InterstitialPreloadRetriesAndDismissal) {
    start();
    RUN_OK(R"(
waitfor shell frame 2 20000
expect trace "Waiting for interstitial to preload."
wait 600
expect trace "ERROR receiving ad, reason: 'No fill'"
adverts fill
wait 1100
)");
    EXPECT_TRUE(app->banner().interstitialReady());
    ads().showPendingInterstitial();
    RUN_OK(R"(
expect trace "Showing preloaded interstitial."
wait 600
expect trace "Screen Presented."
advert close
wait 600
expect trace "Screen Dismissed."
wait 600
)");
    // A new one was preloaded, so the next show point finds one ready.
    EXPECT_TRUE(app->banner().interstitialReady());
    // A load while one is under way is refused and logged.
    ads().showInterstitialAd();
    // No time passes between the two calls, so the first is still unfinished when this one
    // arrives.
    ads().showInterstitialAd();
    EXPECT_TRUE(app->trace().contains("Can't load right now- did you wait for the old interstitial to finish?"));
}

// All three services are switched off in the callback given to start. Rating and banner then do
// nothing at all, which the zero counts show, while the video button still works: with no advert
// to play it goes straight to the game's link.
TEST_F(Services, UnsupportedServicesAreSkipped) {
    start("x86_64", 5, [](app::HeadlessApp& a) {
        a.banner().setSupported(false);
        a.rating().setSupported(false);
        a.video().setSupported(false);
    });
    RUN_OK(kToHost + newGame(1) + R"(
tap game/rateBtn
tap game/walk_btn
tap vid_Btn
expect link https://video.example.com/watch?v=escapepack-game1
)");
    EXPECT_FALSE(app->rating().created());
    EXPECT_EQ(app->rating().pageOpens(), 0);
    EXPECT_EQ(app->banner().bannerShows(), 0);
    EXPECT_TRUE(app->trace().contains("not supported on this platform"));
}

// Blanks around keys and values are dropped, so " bta = b1 " gives "b1", and the # line is skipped
// without a report. Key 9 has the right form but no slot, so it is reported as unknown, while a
// line without an equals sign is reported as not a setting. Neither stops the parse.
TEST(Settings, ParsesKeysAndReportsOthers) {
    shell::Settings s;
    std::vector<std::string> problems;
    s.parse("# comment\n bta = b1 \nita=i1\nmy_VIDEO_ID3 = https://x.example/3\nmy_VIDEO_ID9 = y\nnonsense\n", problems);
    EXPECT_EQ(s.bta, "b1");
    EXPECT_EQ(s.ita, "i1");
    EXPECT_EQ(s.videoLinks[3], "https://x.example/3");
    // The count must hold before the entries are read by index, hence an assertion that ends the
    // test. The problems come in the order of the lines.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("unknown setting my_VIDEO_ID9"), std::string::npos);
    EXPECT_NE(problems[1].find("not a setting"), std::string::npos);
}

TEST(Settings, ShippedFileHoldsEveryValue) {
    shell::Settings s;
    std::vector<std::string> problems;
    ASSERT_TRUE(s.load(shell::Settings::defaultPath(), problems));
    EXPECT_TRUE(problems.empty());
    for (auto* v : {&s.bta, &s.ita, &s.android_app_id, &s.android_video_zone}) EXPECT_FALSE(v->empty());
    EXPECT_EQ(s.store_page.rfind("https://", 0), 0u);
    EXPECT_EQ(s.privacy_page.rfind("https://", 0), 0u);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.videoLinks[static_cast<std::size_t>(i)].rfind("https://", 0), 0u) << i;
}

}  // namespace
}  // namespace shelltest
