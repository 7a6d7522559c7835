// Game 4's document class in the app: the play page, new game, the first view of a run, the
// arrows of the eight views, home and continue through both handlers, the save record of
// store "tollimer" (clue list, header, 176 globals in order), and records not trusted.
#include "tests/game4/fixture.h"

#include "game4/Game4Hotspots.h"
#include "game4/register.h"
#include "template/document/DocumentConfig.h"

namespace game4test {

using Game4Document = Game4Test;

namespace {

// Confirms the home prompt and checks that the shell then holds no game, which is the state
// kReopen has to start from.
const char* kHomeYes = "tap game/hm_btn\ntap hmeyes_Btn\nexpect shell.currentSWF \"null\"\n";
// Opens the game again from the shell's menu and stops at its play page, so what follows chooses
// between continuing and a new game.
const char* kReopen = "tap shell/lmc/m4\nwaitfor game label \"playpage\" 30000\nwait 200\n";

}  // namespace

// With nothing saved, the load button stands at frame 2 and a tap on it leaves the play page up.
// kContinue expects frame 1, so that frame is how the tests tell whether a run can be continued.
TEST_F(Game4Document, NewGameAndTheFirstViewOfARun) {
    run(std::string(kToPlayPage) +
        "expect game/play_btn visible\n"
        "expect game/loadbtn frame 2\n"
        "tap game/loadbtn\n"
        "expect game label \"playpage\"\n"
        "expect game.bg_mut false\n"
        "expect game.ef_mut false\n" +
        kNewGame +
        "expect game.once true\n"
        "expect game.gametimeStart true\n"
        "expect game.timeCnt 480\n"
        "expect game.clueArr [\"\"]\n"
        "expect game.total 30\n"
        "expect sound bgSound playing\n"
        "expect MyVar4.lastFrame 4\n"
        "expect MyVar4.cframe 1\n"
        "expect game/tmt/timer_txt text \"0:0\"\n"
        "expect game/ntxt label \"end\"\n"
        "expect game/Right_btn visible\n"
        "expect game/Left_btn visible\n"
        "expect game/Up_btn hidden\n"
        "expect game/Down_btn hidden\n"
        "expect game/md1.buttonMode true\n"
        "expect game/md30.id 30\n"
        "expect game/panel/btn.buttonMode true\n"
        "expect game/mv1.buttonMode true\n"
        "expect game/mv1.cont 1\n"
        "expect game/mv5.ind 4\n"
        // Walking back to "main" neither restarts the music nor runs the set-up again.
        + go("Right_btn", "f1") + go("Left_btn", "main"));
    // The script's "playing" would also hold with two copies of the music running; the count of 1
    // rules out a second one started on coming back to "main".
    EXPECT_EQ(playingChannels("bgSound"), 1);
    EXPECT_TRUE(noOverlaps("main"));
}

TEST_F(Game4Document, ANewGameSwitchesBothSoundsOnAndTheFinalPageShowsTheScoreThenResetsIt) {
    run(std::string(kToPlayPage));
    // Both flags are false on a fresh play page, so they are set here first; otherwise the checks
    // after the tap on play_btn would pass without the tap doing anything.
    game()->bg_mut = game()->ef_mut = true;
    run("tap game/play_btn\n"
        "expect game.bg_mut false\n"
        "expect game.ef_mut false\n"
        "tap game/next_btns\n"
        "wait 2000\n");
    // A flag and a score that differ from their reset values, so the final page's reset can be
    // seen.
    vars().FlowerDone = true;
    game()->score = 4242;
    // Entering the page must write the score into total_txt before zeroing it: the text reads 4242
    // while game.score is already 0. In the other order the player would see 0.
    game()->gotoAndStop(std::string_view("finalpages"));
    run("expect game/total_txt text \"4242\"\n"
        "expect game.score 0\n"
        "expect game.gameStatus true\n"
        "expect game.once false\n"
        "expect MyVar4.FlowerDone false\n"
        "expect game/again_btn.tabEnabled false\n"
        "expect store tollimer empty\n");
}

TEST_F(Game4Document, ThePagesAroundTheViewsHaveNoOverlappingControls) {
    run(std::string(kToPlayPage));
    EXPECT_TRUE(noOverlaps("play page"));
    run("tap game/play_btn\n");
    EXPECT_TRUE(noOverlaps("instructions page"));
    run("tap game/next_btns\n");
    // The jump stands in for a won run; only the layout of the page matters here.
    game()->gotoAndStop(std::string_view("finalpages"));
    run("expect game label \"finalpages\"\nexpect game/again_btn visible\n");
    EXPECT_TRUE(noOverlaps("final page"));
}

TEST_F(Game4Document, EachViewShowsTheArrowsItLeadsByAndTheyLeadThere) {
    run(std::string(kToPlayPage) + kNewGame);
    // The view table gives both the expectation and the route: `right` and `left` hold the label
    // of the view an arrow leads to, and an empty label means that the arrow is hidden.
    for (const auto& v : game4::views()) {
        SCOPED_TRACE(v.label);
        game()->gotoAndStop(std::string_view(v.label));
        run(std::string("expect game/Right_btn ") + (v.right.empty() ? "hidden" : "visible") +
            "\nexpect game/Left_btn " + (v.left.empty() ? "hidden" : "visible") + "\nexpect game/Up_btn hidden\n" +
            "expect MyVar4.lastFrame " + std::to_string(v.frame) + "\n");
        EXPECT_TRUE(noOverlaps(v.label));
        if (!v.right.empty()) run(go("Right_btn", v.right));
        // The right arrow may have left this view, so it is entered again before the left arrow is
        // tried.
        game()->gotoAndStop(std::string_view(v.label));
        if (!v.left.empty()) run(go("Left_btn", v.left));
    }
}

TEST_F(Game4Document, AnArrowMovesAfterItsWaitWithInputLocked) {
    run(std::string(kToPlayPage) + kNewGame + "press game/Right_btn\n");
    // Checked between press and release: the lock is on from the press itself. At 99 ms the view
    // is still "main" and one more millisecond brings "f1", the same 100 ms that go() waits.
    EXPECT_FALSE(game()->mouseChildren);
    run("release game/Right_btn\n"
        "wait 99\n"
        "expect game label \"main\"\n"
        "wait 1\n"
        "expect game label \"f1\"\n"
        "expect MyVar4.TopCount 0\n");
    EXPECT_TRUE(game()->mouseChildren);
}

TEST_F(Game4Document, HomeSavesTheRecordInOrderAndContinueBringsItBack) {
    run(std::string(kToPlayPage) + kNewGame + go("Left_btn", "f7") + "wait 3000\n");
    // Read only after three seconds of play, because the score must be above 0 for its return to
    // prove anything; a score of 0 would look the same as one that was lost.
    const int score = game()->score;
    ASSERT_GT(score, 0);
    vars().FlowerClue = true;
    vars().RoundCount = 3;
    vars().ArrowCountnew = 2;
    // Written in this order: the clue list, the header (lastFrame first, `arr` twice, array
    // last), then the 176 globals from TopCount to ArrowTakeCount.
    const auto& writes = game()->record().keys();
    // 203 is 1 clue list, 26 header writes (indexes 1 to 26) and 176 globals (indexes 27 to 202).
    // It is an ASSERT because the loop below reads up to index 202.
    ASSERT_EQ(writes.size(), 203u);
    const std::pair<std::size_t, const char*> order[] = {
        {0, "clueArr"},    {1, "lastFrame"},     {22, "arr"},         {23, "arr"},
        {26, "array"},     {27, "TopCount"},     {34, "downPressed"}, {35, "mv1Done"},
        {69, "wood1Num"},  {96, "RoundCount"},   {115, "FlowerClue"}, {147, "RotateDone"},
        {201, "ArrowCountnew"}, {202, "ArrowTakeCount"}};
    for (const auto& [at, key] : order) EXPECT_EQ(writes[at].key, key) << "write " << at + 1;
    // Frame 11 is "f7", the view the left arrow led to from "main". The keys gid and anothermov
    // are expected as null.
    run(std::string(kHomeYes) +
        "expect store tollimer lastFrame 11\n"
        "expect store tollimer clueArr [\"\"]\n"
        "expect store tollimer score " + std::to_string(score) + "\n"
        "expect store tollimer FlowerClue true\n"
        "expect store tollimer RoundCount 3\n"
        "expect store tollimer ArrowCountnew 2\n"
        "expect store tollimer cframe 1\n"
        "expect store tollimer gid null\n"
        "expect store tollimer anothermov null\n");
    // One fewer than the 203 writes: `arr` is written twice, at indexes 22 and 23, and the store
    // keeps one entry per key.
    EXPECT_EQ(store().keys().size(), 202u);
    // Memory changed meanwhile (another run of the app would start from the defaults).
    vars().reset_fun();
    // With a record to continue, play_btn is hidden and the load button is at frame 1, the reverse
    // of the page without one. The values checked after continuing can only come from the store,
    // since the globals were reset just above.
    run(std::string(kReopen) +
        "expect game/play_btn hidden\n" + kContinue +
        "expect game label \"f7\"\n"
        "expect game.score " + std::to_string(score) + "\n"
        "expect game.gametimeStart true\n"
        "expect MyVar4.FlowerClue true\n"
        "expect MyVar4.RoundCount 3\n"
        "expect MyVar4.lastFrame 11\n"
        "expect sound bgSound playing\n"
        "expect game/Right_btn visible\n");
}

TEST_F(Game4Document, NothingIsSavedBeforeTheFirstViewNorAfterTheFinalPage) {
    // Home is taken twice, from the play page and, after reopening, from the page play_btn leads
    // to. No view has been entered at either point, so the store must stay empty.
    run(std::string(kToPlayPage) + kHomeYes + "expect store tollimer empty\n" + kReopen +
        "tap game/play_btn\n" + kHomeYes + "expect store tollimer empty\n");
}

TEST_F(Game4Document, KeysARecordLacksTakeTheirPlayPageValues) {
    // Built by hand because savedWith() puts a clueArr in its records, and here the list [""] has
    // to come from the defaults. Keys that are present, such as FlowerClue, must keep their saved
    // values.
    continueFrom({{"lastFrame", 5}, {"array", rt::List{9}}, {"paper2Num", 1}, {"FlowerClue", true}},
                 "expect game label \"f1\"\n"
        "expect game.timeCnt 480\n"
        "expect game.array [9]\n"
        "expect game.clueArr [\"\"]\n"
        "expect MyVar4.FlowerClue true\n"
        "expect MyVar4.cframe 1\n"
        "expect MyVar4.bgf 1\n"
        "expect MyVar4.panelFrame 1\n"
        "expect MyVar4.ArrowCountnew 0\n"
        "expect MyVar4.TopCount 0\n"
        "expect game/md9.x 56\n");
}

TEST_F(Game4Document, ARecordThatCannotBeTrustedOffersANewGameOnly) {
    const rt::Record valid = {{"clueArr", rt::List{rt::Value("")}}, {"lastFrame", 5}, {"array", rt::List{9, 2}}};
    struct Bad {
        const char* what;
        const char* key;
        rt::Value value;
    };
    // Range cases sit at or beyond the limits: views are frames 4 to 11, so 12 is the first frame
    // past them; items run from 1 to 30, so 0 and 31 fall outside; TopCount 0 means no close-up,
    // so -1 and 35 enclose the valid hotspots. The last two cases have a plausible value of the
    // wrong type.
    const Bad bad[] = {
        {"the play page as the view", "lastFrame", 2},
        {"the final page as the view", "lastFrame", 12},
        {"no view", "lastFrame", 0},
        {"item 31", "array", rt::List{31}},
        {"item 0", "array", rt::List{0}},
        {"a hotspot beyond the 34", "TopCount", 35},
        {"a hotspot below 0", "TopCount", -1},
        {"a close-up opened in no view", "cframe", 3},
        {"a pick-up marker of 2", "wood1Num", 2},
        {"a flag as a number", "TimeDone", 1},
        {"a counter as text", "RoundCount", "2"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.what);
        // run() starts the app only when there is none, and the record has to be on disk before
        // that start, so each case gets a fresh set-up before saved().
        TearDown();
        SetUp();
        rt::Record r = valid;
        bool replaced = false;
        // A key the record already has, such as lastFrame, is changed in place and others, such as
        // TopCount, are appended, so no key appears twice.
        for (auto& kv : r)
            if (kv.first == b.key) {
                kv.second = b.value;
                replaced = true;
            }
        if (!replaced) r.emplace_back(b.key, b.value);
        saved(r);
        // The page must look as it does with no record at all, down to the dead load button; the
        // trace line is what shows that a record was found and turned down.
        run(std::string(kToPlayPage) +
            "expect game/play_btn visible\n"
            "expect game/loadbtn frame 2\n"
            "expect trace \"saved record ignored\"\n"
            "tap game/loadbtn\n"
            "expect game label \"playpage\"\n");
    }
}

}  // namespace game4test

namespace game4test {

// Every hotspot and view container of the map has its own class: the registered game passes
// the check, and a registry without them is refused with a line for each class it lacks.
TEST(Game4Classes, EveryClassOfTheViewsIsRegisteredAndAMissingOneIsRefused) {
    rt::Registry full;
    game4::registerClasses(full);
    EXPECT_NO_THROW(game4::requireViewClasses(full));

    rt::Registry empty;
    try {
        game4::requireViewClasses(empty);
        // Reached only if nothing was thrown; without it an accepted empty registry would pass the
        // test unnoticed.
        FAIL() << "an empty registry passed";
    } catch (const tpl::ConfigError& e) {
        const std::string what = e.what();
        // The three names come from different kinds of class, so the message must list them
        // together instead of stopping at the first one missing. Containers count from "main" as
        // 1, which makes the one of "f6" number 7.
        EXPECT_NE(what.find("quor444_52 (the plain close-up content)"), std::string::npos) << what;
        EXPECT_NE(what.find("(hotspot mv34)"), std::string::npos) << what;
        EXPECT_NE(what.find("Game4View7 (the container of view f6)"), std::string::npos) << what;
    }
}

}  // namespace game4test
