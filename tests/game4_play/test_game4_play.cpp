// Game 4 played through the pack as a player would: each .script file of this folder is a
// runner script that starts at the shell's select screen, drives the pointer over named clips
// and the virtual clock, and checks what the player and the save file would show. A script
// with a .store file of the same name continues the run that record was left by (it is the
// store "tollimer" the app finds at start-up). The winning run is also played line by line:
// every record the game would save on the way must be one it trusts, and no two controls
// may overlap on any screen it shows (every view, close-up state and panel page it reaches).
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game4/NHouseMc4.h"
#include "game4/Game4Tables.h"
#include "tests/common/Overlap.h"
#include "tests/common/KilledRuns.h"
#include "tests/common/PackScripts.h"
#include "tests/common/PlayScript.h"

namespace {

namespace fs = std::filesystem;

fs::path scriptPath(const std::string& name) { return fs::path(GAME4_PLAY_DIR) / (name + ".script"); }

void expectPasses(const std::string& name) {
    std::vector<std::pair<fs::path, std::string>> stores;
    const fs::path dir(GAME4_PLAY_DIR);
    if (fs::exists(dir / (name + ".store"))) stores.emplace_back(dir / (name + ".store"), "tollimer.store");
    const apptest::PlayRun r = apptest::runPlayScript(scriptPath(name), stores);
    EXPECT_EQ(r.code, 0) << name << " failed:\n" << r.err << "\noutput:\n" << r.out;
}

// What tells one screen of game 4 from another: the frame, the item panel's page, and the
// frame and visibility of every part of the view shown (its hotspots, props and pick-ups)
// with the frame of the close-up's content on top.
std::string screenOf(const game4::NHouseMc4& game) {
    std::ostringstream key;
    key << game.currentFrame();
    if (const rt::Clip* panel = game.child("panel")) key << " panel:" << panel->currentFrame();
    if (const rt::Clip* c = game.container()) {
        for (const auto& part : c->children()) {
            key << ' ' << part->name() << ':' << part->currentFrame() << (part->visible ? "" : "-");
            for (const auto& inner : part->children()) key << (inner->visible ? "" : "!");
        }
        if (c->numChildren() > 0)
            if (const rt::Clip* content = c->childAt(c->numChildren() - 1)->child("MClip1"))
                key << " content:" << content->currentFrame();
    }
    return key.str();
}

}  // namespace

TEST(Game4Play, ExploreTheViewsThenHomeWithACloseUpOpenAndContinue) { expectPasses("explore"); }
TEST(Game4Play, TheClockTheColourBoardAndPaperTwoThenHomeAndContinue) { expectPasses("puzzles"); }
TEST(Game4Play, TheExitDoorAndTheEscapeToTheFinalPage) { expectPasses("escape"); }
TEST(Game4Play, ANewGameToTheFinalPage) { expectPasses("win"); }
TEST(Game4Play, HomeWithTheSoapBoxHalfFilledThenContinueToTheEnd) { expectPasses("home_continue"); }

TEST(Game4Play, EverySaveOfAWholeRunIsTrusted) { EXPECT_GT(apptest::expectEverySaveTrusted(scriptPath("win")), 1000); }

TEST(Game4Play, EverySaveAroundHomeAndContinueIsTrusted) {
    EXPECT_GT(apptest::expectEverySaveTrusted(scriptPath("home_continue")), 1000);
}

TEST(Game4Play, NoControlsOverlapOnAnyScreenOfTheWin) {
    std::set<std::string> seen;
    std::set<int> frames, hotspots;
    const apptest::PlayRun r =
        apptest::runPlayScript(scriptPath("win"), {}, [&](app::HeadlessApp& host, int number, const std::string& line) {
            auto* game = dynamic_cast<game4::NHouseMc4*>(host.player().anchor("game"));
            if (!game || game->currentFrame() < 4) return;
            const std::string screen = screenOf(*game);
            if (!seen.insert(screen).second) return;
            frames.insert(game->currentFrame());
            if (const game4::ViewRow* v = game->view())
                for (int n = v->first; n <= v->last; ++n)
                    if (const rt::Clip* h = game->hotspotClip(n); h && h->currentFrame() == 2) hotspots.insert(n);
            const std::string where =
                "after line " + std::to_string(number) + " (" + line + "), frame " + game->currentLabel();
            EXPECT_TRUE(apptest::noOverlappingControls(host.player(), where));
            EXPECT_TRUE(apptest::nothingBeneathOpenPanel(host, where));
        EXPECT_TRUE(apptest::noTextTooSmall(host.player(), where));
        EXPECT_TRUE(apptest::noWordsCovered(host.player(), where));
        EXPECT_TRUE(apptest::noWordsRunOut(host.player(), where));
        });
    EXPECT_EQ(r.code, 0) << r.err;
    // Every view and the final page were seen, and every close-up open.
    for (int f = 4; f <= game4::kFinalFrame; ++f) EXPECT_TRUE(frames.count(f)) << "frame " << f << " never shown";
    for (int n = 1; n <= game4::kHotspots; ++n) EXPECT_TRUE(hotspots.count(n)) << "mv" << n << " never opened";
}

// The select screen's m4 launches game 4 (every script above); game 3's next-game button on
// its final page leads to it too.
TEST(Game4Play, GameThreesNextButtonLoadsGameFour) {
    std::ifstream in(fs::path(GAME4_PLAY_DIR) / ".." / "game3_play" / "win.script");
    ASSERT_TRUE(in.good());
    std::string script, line;
    while (std::getline(in, line)) {
        script += line + "\n";
        if (line == "expect game label finalpages") break;
    }
    script += "tap game/nxtset\n"
              "waitfor game label \"playpage\" 30000\n"
              "expect shell.currentSWF NHouseMc4\n"
              "expect MyVar.ntmc 4\n"
              "wait 200\n"
              "tap game/play_btn\n"
              "expect game label \"instrcutionpage\"\n";
    const fs::path file = fs::temp_directory_path() / ("game3_to_game4_" + std::to_string(::getpid()) + ".script");
    std::ofstream(file) << script;
    const apptest::PlayRun r = apptest::runPlayScript(file);
    fs::remove(file);
    EXPECT_EQ(r.code, 0) << r.err;
}

// Ended as by a kill at every tenth line of the winning run and after each take and use,
// as it stands and just after a save, then continued from the file on disk.
TEST(Game4KilledRun, AWinningRunEndedAnywhereContinuesAsItsLastWriteLeftIt) {
    // The arrows leave the bar after their fourth shot and are taken again for the bow.
    const tpl::LastUse shot{game4::kArrowsItem, {"arrow1_hitted", "arrow2_hitted", "arrow3_hitted", "arrow4_hitted"}, {}, 0};
    EXPECT_GT(apptest::expectKilledRunsContinue({std::filesystem::path(GAME4_PLAY_DIR) / "win.script", "tollimer", 10, {shot}}), 100);
}

// Continued, saved by the game at once and opened again, every record the game trusts is
// trusted again: its own part-way record, the edge records made from it, the other games'
// records copied under its name.
TEST(Game4KilledRun, EveryRecordTheGameTrustsIsTrustedAfterItsNextSave) {
    // The continue fixtures of the play scripts besides.
    const std::filesystem::path dir(GAME4_PLAY_DIR);
    std::vector<apptest::RecordCase> fixtures;
    for (const char* f : {"escape", "puzzles"})
        fixtures.push_back({std::string(f) + ".store", rt::FileStoreService::readSaved(dir / (std::string(f) + ".store")).record});
    EXPECT_GE(apptest::expectEveryTrustedRecordStaysTrusted(dir, "tollimer", game4::config(), fixtures), 9);
}

// Saved at any line from the winning action to the final page, the run continues to its
// final page with its score, and is never played on.
TEST(Game4KilledRun, AWonRunSavedBeforeItsFinalPageContinuesToIt) {
    EXPECT_GE(apptest::expectWonRunsEndOnTheFinalPage(std::filesystem::path(GAME4_PLAY_DIR) / "win.script", "tollimer"), 1);
}

// The item panel shows like a dialog: a room arrow beside an open page reaches nothing, and
// neither does a tap on the rounds board beside the Book's page.
TEST(Game4Play, ARoomArrowBesideAnOpenPanelPageReachesNothing) {
    apptest::expectRoomArrowBesideOpenPageReachesNothing(scriptPath("win"));
}

TEST(Game4Play, TheRoundsBoardBesideTheBooksPageReachesNothing) {
    const apptest::PlayRun r = apptest::playScript(
        scriptPath("win"), {},
        [](app::HeadlessApp&, int, const std::string& line) { return line != "# The rounds board: five rounds, one a tap."; },
        [](app::HeadlessApp& host) {
            std::ostringstream out, err;
            const char* script =
                "expect game label \"f1\"\n"
                "tap game/md7\n"
                "expect game/panel frame 7\n"
                "tap game/mv9\n"
                "wait 500\n"
                "expect game/mv9 frame 1\n"
                "expect MyVar4.downPressed false\n"
                "expect game/panel frame 7\n"
                "tap game/panel/btn\n"
                "expect game/panel frame 1\n"
                "tap game/mv9\n"
                "expect game/mv9 frame 2\n";
            EXPECT_EQ(app::runScript(script, host, out, err), 0) << err.str();
        });
    EXPECT_EQ(r.code, 0) << r.err;
}

// The bar pages from page to page whatever a take's slide back to the first page has got
// to: from a record in main holding six items, the cellotape on the bar's second page, its
// page's tape piece is taken and the forward arrow pressed a moment later; the strip ends on
// a page (0, -321 or -642), never between two.
TEST(Game4Play, APagerPressDuringATakesSlideBackEndsOnAPage) {
    const fs::path dir = fs::temp_directory_path() / ("g4_pager_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path store = dir / "tollimer.store";
    std::ofstream(store) << R"({"clueArr":[""],"lastFrame":4,"array":[3,5,6,21,24,8],"laserpenNum":1,)"
                            R"("ball1Num":1,"paper1Num":1,"paper3Num":1,"toy1Num":1,"cellotapeNum":1,"score":70,"timeCnt":10})";
    for (int pressAfterMs : {100, 600, 1000, 1400}) {
        SCOPED_TRACE("pressed " + std::to_string(pressAfterMs) + " ms after the take");
        const fs::path script = dir / "pager.script";
        std::ofstream(script) << apptest::toPlayPage(4) << "tap game/loadbtn\n"
                              << "expect game label \"main\"\n"
                              << "expect game.array [3,5,6,21,24,8]\n"
                              << "tap game/pannals/mov_up1\n"
                              << "wait 2100\n"
                              << "expect game/pannals/content.x -321\n"
                              << "tap game/md8\n"
                              << "expect game/panel frame 3\n"
                              << "tap game/panel/box1/open2door\n"
                              << "tap game/panel/lock2\n"
                              << "expect MyVar4.lock2open true\n"
                              << "tap game/panel/box1/cellotapepiece\n"
                              << "wait " << pressAfterMs << "\n"
                              << "tap game/pannals/mov_up1\n"
                              << "wait 6000\n"
                              << "expect game.array [10,3,5,6,21,24]\n";
        double x = 1;
        const apptest::PlayRun r = apptest::playScript(
            script, {{store, "tollimer.store"}}, [](app::HeadlessApp&, int, const std::string&) { return true; },
            [&](app::HeadlessApp& host) {
                if (auto* game = dynamic_cast<game4::NHouseMc4*>(host.player().anchor("game")))
                    if (const rt::Clip* strip = game->barContent()) x = strip->x;
            });
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(x == 0 || x == -321 || x == -642) << "the strip ends at " << x;
    }
    fs::remove_all(dir);
}
