// What the words promise holds where the player reads them: the home question says the game
// will be saved only where leaving saves it, the countdown to the next ad break shows only
// during timed play, the exit dialog stays open under a tap on its own box, and a dial lock's
// words on a dial stuck on its last face say how to set it back.
#include <filesystem>
#include <sstream>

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

// The final page saves nothing either: home there, at the end of game 4's escape, asks only
// whether to go home, and the saved record stays empty.
TEST(HomeWords, OnTheFinalPageHomeDoesNotPromiseASave) {
    const fs::path dir = fs::path(TESTS_DIR) / "game4_play";
    bool asked = false;
    auto r = apptest::runPlayScript(dir / "escape.script", {{dir / "escape.store", "tollimer.store"}},
                                    [&](app::HeadlessApp& host, int, const std::string& line) {
                                        if (line != "expect store tollimer empty" || asked) return;
                                        asked = true;
                                        std::ostringstream out, err;
                                        EXPECT_EQ(app::runScript(R"(expect game label "finalpages"
tap game/hm_btn
expect HomeMc visible
expect HomeMc/question text "Go home?"
tap hmeno_Btn
expect HomeMc hidden
)",
                                                                 host, out, err),
                                                  0)
                                            << err.str();
                                    });
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(asked);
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

namespace {

// The dial locks of games 3 and 4 say that a dial stops at its last face and how to start
// again; both hold as the player does it.
class DialWords : public apptest::AppTest {
protected:
    void start() { startApp("Ads", app::registerModules); }
    static std::string taps(const std::string& dial, int n) {
        std::string s;
        for (int k = 0; k < n; ++k) s += "tap " + dial + "\n";
        return s;
    }
};

TEST_F(DialWords, AGameThreeDialStopsOnItsLastFaceAndLeavingSetsItBack) {
    start();
    runScript(apptest::toPlayPage(3) + apptest::kNewGame + R"(
tap game/m3
wait 100
expect game label f10
tap game/Symbol40_413/w1
wait 100
expect game/Symbol40_413/p1.totalFrames 10
)" + taps("game/Symbol40_413/p1", 12) + R"(
expect game/Symbol40_413/p1 frame 10
tap game/Down_btn
wait 100
expect game label main
tap game/m3
wait 100
tap game/Symbol40_413/w1
wait 100
expect game/Symbol40_413/p1 frame 1
)");
}

TEST_F(DialWords, AGameFourDialStopsOnItsLastFaceAndClosingTheLockSetsItBack) {
    start();
    runScript(apptest::toPlayPage(4) + apptest::kNewGame + R"(
tap game/Left_btn
wait 100
expect game label "f7"
tap game/mv34
expect game/mv34 frame 2
print game/mv34/MClip1/d1.totalFrames
)");
    const std::string faces = printed_.substr(printed_.rfind(" = ") + 3);
    const int last = std::stoi(faces);
    runScript(taps("game/mv34/MClip1/d1", last + 2) + "expect game/mv34/MClip1/d1 frame " + std::to_string(last) + R"(
tap game/mv34/MClip1/Down_btn
wait 100
tap game/mv34
expect game/mv34 frame 2
expect game/mv34/MClip1/d1 frame 1
)");
}

}  // namespace
