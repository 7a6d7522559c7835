// The walkthrough prompt, its links and the video adverts.
#include "tests/shell/ShellFixture.h"

namespace shelltest {
namespace {

using Walkthrough = ShellTest;

const std::string kLink1 = "https://video.example.com/watch?v=escapepack-game1";
const std::string kLink3 = "https://video.example.com/watch?v=escapepack-game3";

// Passed to start as its set-up callback, so that video requests are filled from the beginning
// instead of being refused.
void videoFills(app::HeadlessApp& a) { a.video().setMode(rt::AdMode::Fill); }

// Refused requests are repeated without any action by the player, so once adverts fill, a short
// wait is enough for RequestFilled to turn true. The request count is a lower bound because it
// depends on timing.
TEST_F(Walkthrough, VideoServiceSetUp) {
    start();
    EXPECT_TRUE(app->video().consent().required);
    EXPECT_EQ(app->video().consent().consent, "0");
    EXPECT_EQ(ads().cur_video_zone, "video-zone-placeholder");
    EXPECT_EQ(ads().cur_app_id, "video-app-placeholder");
    // Not filled: logged and asked again at once, every time.
    RUN_OK(R"(
wait 1100
expect trace "Request Not Filled: video-zone-placeholder"
expect shell.RequestFilled false
adverts fill
wait 600
expect shell.RequestFilled true
)");
    EXPECT_GE(app->video().requests(), 3);
}

// One second of play gives 7 points and 479. The three seconds with the prompt open must change
// neither, and the music is silent too.
TEST_F(Walkthrough, PromptPausesPlay) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
wait 1000
tap game/walk_btn
expect watch_vid visible
expect MyVar.Hint_clicked true
expect sound bgSound stopped
wait 3000
expect game.score 7
expect game.timeCnt 479
)");
}

TEST_F(Walkthrough, NoResumesPlayOnline) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
tap game/walk_btn
tap vidNo_Btn
expect watch_vid hidden
expect MyVar.Hint_clicked false
expect MyVar.no_Clicked false
expect sound bgSound playing
wait 1000
expect game.score 7
)");
}

// Closing the prompt restarts the music at once, but the timers stay held while the network is
// gone: two seconds add nothing. The first second after it returns scores 7, with no further tap
// needed.
TEST_F(Walkthrough, NoWhileOfflineRestartsOnlyTheMusic) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
tap game/walk_btn
network off
wait 20
tap vidNo_Btn
expect watch_vid hidden
expect sound bgSound playing
wait 2000
expect game.score 0
network on
wait 1000
expect game.score 7
)");
}

// Game 3 is used so that a link fixed to the first game would show up as wrong. Play stays stopped
// after the link opens, as the score of 0 after two seconds shows.
TEST_F(Walkthrough, YesWithoutAnAdvertOpensTheRunningGamesLink) {
    start();
    RUN_OK(kToHost + newGame(3) + R"(
tap game/walk_btn
tap vid_Btn
expect watch_vid hidden
expect MyVar.Hint_clicked false
expect link ")" + kLink3 + R"("
wait 2000
expect game.score 0
)");
}

// Opening the link leaves timedeactive set, and it is the activation that clears it and restarts
// music and score. The deactivation before it stands for the browser taking over.
TEST_F(Walkthrough, ResumeAfterTheBrowserRestartsPlayOnEveryPlatform) {
    start("x86_64");
    RUN_OK(kToHost + newGame(1) + R"(
tap game/walk_btn
tap vid_Btn
expect game.timedeactive true
deactivate
activate
expect game.timedeactive false
expect sound bgSound playing
wait 1000
expect game.score 7
)");
}

// The order matters: the prompt stays up while the advert shows, and only its closing hides the
// prompt, sets screenDismiss and opens the link. That flag sends later answers in the same game
// straight to the link, until going home clears it.
TEST_F(Walkthrough, YesWithAnAdvertShowsItThenOpensTheLink) {
    start("x86_64", 5, videoFills);
    RUN_OK(kToHost + newGame(1) + R"(
expect shell.RequestFilled true
tap game/walk_btn
tap vid_Btn
wait 600
expect trace "Ad Opened: video-zone-placeholder"
expect watch_vid visible
advert close
wait 600
expect trace "Ad Closing: video-zone-placeholder"
expect watch_vid hidden
expect MyVar.screenDismiss true
expect link ")" + kLink1 + R"("
)");
    EXPECT_FALSE(app->video().showing());
    // A second yes in the same game goes straight to the link, although an advert is ready.
    std::size_t links = app->browser().links().size();
    // Activation comes first because the link just opened has left play stopped. RequestFilled is
    // checked so that the missing advert below cannot be put down to an empty service.
    RUN_OK(R"(
activate
wait 1000
expect shell.RequestFilled true
tap game/walk_btn
tap vid_Btn
expect watch_vid hidden
)");
    EXPECT_FALSE(app->video().showing());
    EXPECT_EQ(app->browser().links().size(), links + 1);
    // After home and a new game the advert shows again.
    RUN_OK(R"(
tap game/hm_btn
tap hmeyes_Btn
expect MyVar.screenDismiss false
)" + open(1) + R"(
tap game/loadbtn
expect game label main
tap game/walk_btn
tap vid_Btn
wait 600
expect watch_vid visible
)");
    EXPECT_TRUE(app->video().showing());
}

// The network has just gone when Yes is tapped. The tap is dropped entirely: the prompt stays,
// yes_Clicked stays false, and neither advert nor link opens.
TEST_F(Walkthrough, YesDoesNothingWhileALossIsPending) {
    start("x86_64", 5, videoFills);
    RUN_OK(kToHost + newGame(1) + R"(
tap game/walk_btn
network off
wait 20
tap vid_Btn
expect watch_vid visible
expect MyVar.yes_Clicked false
)");
    EXPECT_FALSE(app->video().showing());
    EXPECT_TRUE(app->browser().links().empty());
}

TEST_F(Walkthrough, LateAdvertCloseWithNoGameHeld) {
    start("x86_64", 5, videoFills);
    RUN_OK(kToHost + newGame(1) + R"(
tap game/walk_btn
tap vid_Btn
wait 600
)");
    // Without an advert on screen the late close below would prove nothing, so the test ends here
    // if none is showing.
    ASSERT_TRUE(app->video().showing());
    // The game is dropped while the advert still shows; its close then opens nothing.
    ads().hmeyes_Fun();
    RUN_OK("advert close\nwait 600\nexpect trace \"Ad Closing: video-zone-placeholder\"\nexpect shell.currentSWF \"null\"\n");
    EXPECT_TRUE(app->browser().links().empty());
}

}  // namespace
}  // namespace shelltest
