// What a player sees and can reach on every screen of the shell: no two controls overlap,
// exactly the controls of the screen (or of the dialog over it) take input, dialogs are
// modal, captions speak the player's words and the countdown says what it counts.
#include <algorithm>

#include "tests/common/Overlap.h"
#include "tests/shell/ShellFixture.h"

namespace shelltest {
namespace {

using Names = std::vector<std::string>;

struct Looks : ShellTest {
    // The screen has no overlapping controls and exactly `expected` take input.
    void screen(const std::string& what, Names expected) {
        EXPECT_TRUE(apptest::noOverlappingControls(player(), what));
        Names live = apptest::liveControlNames(player());
        std::sort(live.begin(), live.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(live, expected) << what;
    }
    rt::Clip* clip(const std::string& name) { return ads().find(name); }
};

const Names kGameCorner = {"hm_btn", "mute_btn", "rateBtn", "more_btn"};
Names with(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Looks, EveryScreenOfTheShellAndItsDialogs) {
    start();
    screen("splash", {});
    RUN_OK("waitfor shell frame 2 20000\n");
    screen("title", {"play_btn", "more_btn", "rateBtn", "Symbol51_12"});
    RUN_OK("tap play_btn\n");
    screen("instructions", {"next_btns", "more_btn", "rateBtn", "Symbol51_12"});
    RUN_OK("tap next_btns\n");
    const Names select = {"m1", "m2", "m3", "m4", "m5", "exit_btn", "Symbol51_12"};
    screen("select screen", select);
    RUN_OK("tap exit_btn\n");
    screen("exit dialog", {"Symbol1copy42_8", "okBtn"});  // its shade closes it
    RUN_OK("tap-at 500 580\nnetwork off\nwait 20\nexpect popUp visible\n");
    screen("select screen with the network-lost notice", select);
    RUN_OK("network on\ntap lmc/m1\nwait 2000\nexpect red2 frame 4\n");
    screen("loading", {});
    RUN_OK("waitfor game frame 2 20000\n");
    screen("the first 100 ms of a game", {});
    RUN_OK("wait 150\n");
    screen("play page", with(kGameCorner, {"play_btn"}));
    RUN_OK("tap game/play_btn\n");
    screen("game instructions page", with(kGameCorner, {"next_btns"}));
    RUN_OK("tap game/next_btns\n");
    const Names room = with(kGameCorner, {"walk_btn", "win_btn", "key_btn", "fx_btn"});
    screen("first room view", with(room, {"go_f1"}));
    RUN_OK("tap game/go_f1\n");
    screen("second room view", with(room, {"go_main"}));
    RUN_OK("tap game/walk_btn\n");
    screen("walkthrough prompt", {"vid_Btn", "vidNo_Btn"});
    RUN_OK("tap vidNo_Btn\ntap game/hm_btn\n");
    screen("home confirmation", {"hmeyes_Btn", "hmeno_Btn"});
    RUN_OK("tap hmeno_Btn\ntap game/mute_btn\nwait 100\n");
    screen("sound panel", {"cls", "bg_snd", "e_snd", "rateBtn"});
    RUN_OK("tap cls\nwait 100\ntap game/win_btn\nexpect game label finalpages\nwait 1000\n");
    screen("final page", {"hm_btn", "again_btn", "nxtset"});
    // The next-game chain to the select screen's closing frame.
    for (int n = 2; n <= 5; ++n)
        RUN_OK("tap game/nxtset\nwaitfor game frame 2 20000\nwait 150\ntap game/play_btn\ntap game/next_btns\n"
               "tap game/win_btn\n");
    RUN_OK("tap game/nxtset\nexpect lmc frame 2\n");
    screen("select screen, closing frame", select);
}

TEST_F(Looks, TheAdBreakTakesNoTap) {
    start();
    RUN_OK(kToHost + newGame(1));
    game()->timeCnt = 2;
    RUN_OK("wait 2000\nexpect nMc label adv\nframes 3\n");
    screen("ad break", {});
}

TEST_F(Looks, CaptionsInThePlayersWordsAndControlsDrawnAsSuch) {
    start();
    RUN_OK(kToHost + open(1) + "tap game/play_btn\ntap game/next_btns\ntap game/walk_btn\n");
    struct Case {
        const char* name;
        const char* caption;
    } cases[] = {
        {"m1", "Game 1"},         {"m5", "Game 5"},          {"exit_btn", "Exit"},  {"okBtn", "Exit"},
        {"vid_Btn", "Yes"},       {"vidNo_Btn", "No"},       {"hmeyes_Btn", "Yes"}, {"hmeno_Btn", "No"},
        {"cls", "Close"},         {"bg_snd", "Music"},       {"e_snd", "Sound effects"},
        {"Symbol51_12", "Privacy"},
    };
    for (const Case& c : cases) {
        rt::Clip* k = clip(c.name);
        ASSERT_NE(k, nullptr) << c.name;
        EXPECT_EQ(k->caption, c.caption) << c.name;
        EXPECT_EQ(k->name(), c.name) << "the instance name stays";
        EXPECT_TRUE(k->control) << c.name;
        EXPECT_FALSE(k->inertControl()) << c.name << " is armed: drawn live";
    }
    EXPECT_EQ(ads().find("mute_bg")->find("rateBtn")->caption, "Rate this app");
}

// The countdown shows from the first counted second with its words, stands still during a
// pause, and goes when timed play is over or the game is left.
TEST_F(Looks, TheCountdownSaysWhatItCounts) {
    start();
    RUN_OK(kToHost + newGame(1) + R"(
expect SampTxt hidden
expect countdown hidden
wait 1000
expect SampTxt text 479
expect SampTxt visible
expect countdown visible
tap game/hm_btn
wait 2000
expect SampTxt text 479
expect countdown visible
tap hmeyes_Btn
expect countdown hidden
expect SampTxt hidden
)" + open(1) + R"(
tap game/loadbtn
expect countdown hidden
wait 1000
expect SampTxt text 478
expect countdown visible
tap game/win_btn
wait 1000
expect countdown hidden
)");
    bool words = false;
    for (auto& s : clip("countdown")->drawnShapes()) words = words || s.text == "Next ad break in";
    EXPECT_TRUE(words);
}

// ---------------------------------------------------------------- dialogs are modal

using Modal = ShellTest;

// While a dialog shows, every other control is out of reach: the game's buttons and room
// moves do nothing, no second pause opens over the first, and nothing counts until the
// dialog's own answer closes it.
TEST_F(Modal, NothingBesideAnOpenDialogTakesATap) {
    struct Case {
        const char* dialog;
        const char* open;
        const char* close;
    } cases[] = {
        {"walkthrough prompt", "tap game/walk_btn\n", "tap vidNo_Btn\n"},
        {"home confirmation", "tap game/hm_btn\n", "tap hmeno_Btn\n"},
        {"sound panel", "tap game/mute_btn\nwait 100\n", "tap cls\nwait 100\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        start();
        std::string dialog = c.dialog;
        // Which dialogs show: only the one opened, whatever is tapped around it.
        std::string shown = std::string("expect watch_vid ") + (dialog == "walkthrough prompt" ? "visible" : "hidden") +
                            "\nexpect HomeMc " + (dialog == "home confirmation" ? "visible" : "hidden") +
                            "\nexpect mute_bg.y " + (dialog == "sound panel" ? "0" : "-650") + "\n";
        std::string around;
        for (const char* b : {"walk_btn", "hm_btn", "mute_btn", "go_f1", "fx_btn", "win_btn", "key_btn"})
            around += std::string("tap game/") + b + "\nwait 100\n" + shown + "expect game label main\n";
        RUN_OK(kToHost + newGame(1) + "wait 1000\n" + c.open + shown + around + R"(
expect game.score 7
expect game.gameStatus false
)" + c.close + "expect watch_vid hidden\nexpect HomeMc hidden\nexpect mute_bg.y -650\nwait 1000\nexpect game.score 14\n");
        EXPECT_EQ(app->sound().playCount("Button"), 0);
        app.reset();
    }
}

// Home confirmed while the walkthrough prompt is still up (its handler run by other means
// than a tap): the prompt goes with the game and the select screen takes a choice.
TEST_F(Modal, HomeYesAlsoHidesTheWalkthroughPrompt) {
    start();
    RUN_OK(kToHost + newGame(1) + "tap game/walk_btn\nexpect watch_vid visible\n");
    ads().nc_Fun();
    RUN_OK("tap hmeyes_Btn\nexpect watch_vid hidden\nexpect HomeMc hidden\nexpect MyVar.Hint_clicked false\n" + open(1) +
           "expect game label playpage\n");
}

}  // namespace
}  // namespace shelltest
