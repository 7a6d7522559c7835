// Game 3 played through the pack as a player would: each .script file of this folder is a
// runner script that starts at the shell's select screen, drives the pointer over named clips
// and the virtual clock, and checks what the player and the save file would show. The same
// scripts, played line by line, check every record the game would save along the way; the
// win script is also walked line by line, and every screen it reaches is checked for controls
// that overlap.
#include <set>
#include <sstream>

#include "game3/NHouseMc3.h"
#include "game3/Game3Tables.h"
#include "tests/common/KilledRuns.h"
#include "tests/common/PlayScript.h"

namespace {

const std::filesystem::path kDir(GAME3_PLAY_DIR);

void expectPasses(const std::string& name) { apptest::expectPlayPasses(kDir / name); }
void everySaveAlongIsTrusted(const std::string& name) { EXPECT_GT(apptest::expectEverySaveTrusted(kDir / name), 100); }

// What tells one screen of the game from another: its frame, the panel's page and the frame
// of every clip the frame holds directly (a close-up's clip, the twins of a view).
std::string screenOf(const rt::Clip& game) {
    std::ostringstream key;
    key << game.currentFrame();
    for (const auto& c : game.children())
        if (c->totalFrames() > 1) key << ' ' << c->name() << ':' << c->currentFrame();
    return key.str();
}

}  // namespace

TEST(Game3Play, NewGameToTheFinalPage) { expectPasses("win.script"); }
TEST(Game3Play, HomeMidRunAndContinue) { expectPasses("home_continue.script"); }
TEST(Game3Play, EdgeCases) { expectPasses("edges.script"); }

TEST(Game3Play, EverySaveOfAWholeRunIsTrusted) { everySaveAlongIsTrusted("win.script"); }
TEST(Game3Play, EverySaveAroundHomeAndContinueIsTrusted) { everySaveAlongIsTrusted("home_continue.script"); }
TEST(Game3Play, EverySaveThroughTheEdgeCasesIsTrusted) { everySaveAlongIsTrusted("edges.script"); }

TEST(Game3Play, NoControlsOverlapOnAnyScreenOfTheWin) {
    std::set<std::string> seen;
    const apptest::PlayRun r = apptest::runPlayScript(kDir / "win.script", {}, [&](app::HeadlessApp& host, int n, const std::string& line) {
        auto* game = dynamic_cast<game3::NHouseMc3*>(host.player().anchor("game"));
        if (!game || game->currentFrame() < 4) return;
        const std::string screen = screenOf(*game);
        if (!seen.insert(screen).second) return;
        const std::string where = "after line " + std::to_string(n) + " (" + line + "), frame " + game->currentLabel();
        EXPECT_TRUE(apptest::noOverlappingControls(host.player(), where));
        EXPECT_TRUE(apptest::nothingBeneathOpenPanel(host, where));
        EXPECT_TRUE(apptest::noTextTooSmall(host.player(), where));
        EXPECT_TRUE(apptest::noWordsCovered(host.player(), where));
        EXPECT_TRUE(apptest::noWordsRunOut(host.player(), where));
        EXPECT_TRUE(apptest::miniaturesSayTheirState(host, where));
    });
    EXPECT_EQ(r.code, 0) << "win.script failed:\n" << r.err;
    // Every view and close-up of the game was seen, and its final page.
    std::set<int> frames;
    for (const auto& s : seen) frames.insert(std::stoi(s));
    for (int f = 4; f <= 30; ++f) EXPECT_TRUE(frames.count(f)) << "frame " << f << " never shown";
}

// Ended as by a kill at every tenth line of the winning run and after each take and use,
// as it stands and just after a save, then continued from the file on disk.
TEST(Game3KilledRun, AWinningRunEndedAnywhereContinuesAsItsLastWriteLeftIt) {
    EXPECT_GT(apptest::expectKilledRunsContinue({std::filesystem::path(GAME3_PLAY_DIR) / "win.script", "morvadine"}), 100);
}

// Continued, saved by the game at once and opened again, every record the game trusts is
// trusted again: its own part-way record, the edge records made from it, the other games'
// records copied under its name.
TEST(Game3KilledRun, EveryRecordTheGameTrustsIsTrustedAfterItsNextSave) {
    EXPECT_GE(apptest::expectEveryTrustedRecordStaysTrusted(GAME3_PLAY_DIR, "morvadine", game3::config()), 6);
}

// Saved at any line from the winning action to the final page, the run continues to its
// final page with its score, and is never played on.
TEST(Game3KilledRun, AWonRunSavedBeforeItsFinalPageContinuesToIt) {
    EXPECT_GE(apptest::expectWonRunsEndOnTheFinalPage(std::filesystem::path(GAME3_PLAY_DIR) / "win.script", "morvadine"), 1);
}

// The item panel shows like a dialog: a room arrow beside an open page reaches nothing.
TEST(Game3Play, ARoomArrowBesideAnOpenPanelPageReachesNothing) {
    apptest::expectRoomArrowBesideOpenPageReachesNothing(kDir / "win.script");
}
