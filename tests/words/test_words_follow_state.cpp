// What the shell's words promise holds where the player reads them: the home question says
// the game will be saved only where leaving saves it, the countdown to the next ad break
// shows only during timed play, and the exit dialog stays open under a tap on its own box.
#include <filesystem>

#include "app/app_host.h"
#include "tests/common/AppTest.h"
#include "tests/common/PackScripts.h"
#include "tests/common/PlayScript.h"

namespace {

namespace fs = std::filesystem;

class ShellWords : public apptest::AppTest {
protected:
    void start() { startApp("Ads", app::registerModules); }
};

TEST_F(ShellWords, HomeSaysTheGameWillBeSavedOnlyWhereLeavingSavesIt) {
    start();
    runScript(apptest::toPlayPage(1) + R"(
tap game/hm_btn
expect HomeMc visible
expect HomeMc/question text "Go home?"
tap hmeno_Btn
tap game/play_btn
expect game label "instrcutionpage"
tap game/hm_btn
expect HomeMc/question text "Go home?"
tap hmeno_Btn
tap game/next_btns
expect game label "main"
tap game/hm_btn
expect HomeMc/question text "Go home? Your game will be saved."
tap hmeyes_Btn
expect store varnholt lastFrame 4
)" + apptest::launchGame(1) + R"(
expect game/loadbtn frame 1
tap game/hm_btn
expect HomeMc/question text "Go home?"
tap hmeyes_Btn
expect store varnholt lastFrame 4
)");
}

TEST_F(ShellWords, ATapOnTheExitDialogsBoxKeepsItOpenATapOnItsShadeClosesIt) {
    start();
    runScript(std::string(apptest::kToSelect) + R"(
tap exit_btn
expect Symbol1copy42_8 visible
tap-at 380 380
expect Symbol1copy42_8 visible
tap-at 640 220
expect Symbol1copy42_8 visible
tap-at 200 300
expect Symbol1copy42_8 hidden
tap exit_btn
tap-at 900 550
expect Symbol1copy42_8 hidden
expect shell label "main"
)");
}

// Every line of each game's winning run: on the play, instructions and final pages the
// countdown is hidden, at once (not a timer tick later); in timed play it shows from the
// first counted second on.
class CountdownOnlyInTimedPlay : public ::testing::TestWithParam<const char*> {};

TEST_P(CountdownOnlyInTimedPlay, OnEveryLineOfTheWinningRun) {
    int pages = 0, timed = 0;
    const fs::path script = fs::path(TESTS_DIR) / GetParam() / "win.script";
    auto r = apptest::runPlayScript(script, {}, [&](app::HeadlessApp& host, int number, const std::string& line) {
        auto* game = dynamic_cast<contract::HostedGame*>(host.player().anchor("game"));
        rt::Clip* countdown = host.player().stage().find("countdown");
        if (!game || !countdown) return;
        const std::string label = game->currentLabel();
        const bool shown = countdown->visible;
        if (label == "playpage" || label == "instrcutionpage" || label == "finalpages") {
            ++pages;
            EXPECT_FALSE(shown) << GetParam() << " line " << number << " (" << line << ") on " << label;
        } else if (game->gametimeStart && !game->gameStatus && game->timeCnt < 480) {
            ++timed;
            EXPECT_TRUE(shown) << GetParam() << " line " << number << " (" << line << ") on " << label;
        }
    });
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_GT(pages, 3);
    EXPECT_GT(timed, 50);
}

INSTANTIATE_TEST_SUITE_P(EachGame, CountdownOnlyInTimedPlay,
                         ::testing::Values("game1_play", "game2_play", "game3_play", "game4_play", "game5_play"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

}  // namespace
