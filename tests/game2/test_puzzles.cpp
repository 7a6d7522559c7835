// Game 2's puzzles in the app: the ten dial locks and their clue gates, the chair's cover,
// the dot path and its rubber band, the ball board and its tile swap, and the props and
// targets whose edge cases matter.
#include "game2/DotPath.h"
#include "tests/game2/fixture.h"

namespace game2test {

using Game2Puzzles = Game2Test;

struct LockCase {
    std::string closeUp, cls, clue, solved;
    std::vector<int> answers;
    int last;
    std::string reward;          // its taken flag
    int removed;                 // clue item that leaves the bar (0: none)
};

// Taps that bring dial k of `cls` onto its answer frame (answer minus 1 taps each).
std::string dialTo(const std::string& cls, const std::vector<int>& answers) {
    std::string s;
    for (std::size_t k = 0; k < answers.size(); ++k)
        for (int t = 1; t < answers[k]; ++t) s += "tap game/" + cls + "/d" + std::to_string(k + 1) + "\n";
    return s;
}

const std::vector<LockCase> kLockCases = {
    {"f3", "dxws_442", "shoe_stars_seen", "shoe_stars_used", {4, 5, 3}, 22, "paper_taken", 1},
    {"f4", "dfev_443", "symbols_seen", "symbols_used", {4, 7, 2}, 25, "arrow_taken", 2},
    {"f5", "e5uy7he5td_444", "colored_arrow_seen", "colored_arrow_used", {12, 10, 4, 7}, 20, "key_taken1", 4},
    {"f8", "_4y5r4u75_108", "clock_angle_seen", "clock_angle_used", {3}, 20, "star_taken5", 0},
    {"f11", "wqte_448", "calender_seen", "calender_used", {6, 9, 7}, 25, "battery_taken1", 0},
    {"f13", "_777_449", "num_74695_seen", "num_74695_used", {8, 5, 7, 10, 6}, 23, "battery_taken2", 0},
    {"f24", "qwf_466", "clock_num_seen", "clock_num_used", {10, 6, 8}, 18, "mobile_taken", 0},
    {"f25", "_54647y_467", "alpha_welcome_seen", "alpha_welcome_used", {6, 1, 5, 4, 3, 2, 1}, 15, "tool_taken", 17},
    {"f27", "_64576y_471", "tool_colors_seen", "tool_colors_used", {4, 5, 6}, 15, "ball_taken6", 0},
};

// Every lock: its answer before its clue does nothing; after the clue, a fresh visit with the
// answer opens it 200 ms after the solving tap, takes its clue item off the bar, and offers
// the reward; the open lock shows again on the next visit.
TEST_F(Game2Puzzles, DialLocksOpenOnTheirAnswerOnceTheClueIsSeen) {
    // The shoe and the coloured arrow held; the paper and the mobile come from the locks before
    // the ones they open.
    standOn("main", {1, 4}, {"key_hitted1", "key_hitted2"});
    for (const auto& c : kLockCases) {
        SCOPED_TRACE(c.closeUp);
        game()->gotoAndStop(c.closeUp);
        run(dialTo(c.cls, c.answers) + "wait 300\nexpect game/" + c.cls + " frame 1\nexpect game." + c.solved +
            " false\n");
        game()->setFlag(c.clue, true);
        game()->gotoAndStop("main");
        game()->gotoAndStop(c.closeUp);
        const int before = static_cast<int>(game()->array.size());
        run(dialTo(c.cls, c.answers) + "expect game." + c.solved + " true\nexpect game/" + c.cls +
            " frame 1\nwait 200\nexpect game/" + c.cls + ".playing true\nwaitfor game/" + c.cls + " frame " +
            std::to_string(c.last) + " 3000\nexpect game/" + c.cls + "/pt1 visible\n");
        EXPECT_EQ(static_cast<int>(game()->array.size()), before - (c.removed ? 1 : 0));
        game()->gotoAndStop("main");
        game()->gotoAndStop(c.closeUp);
        run("expect game/" + c.cls + " frame " + std::to_string(c.last) + "\ntap game/" + c.cls +
            "/pt1\nwait 1200\nexpect game." + c.reward + " true\nexpect game/" + c.cls + "/pt1 hidden\n");
    }
}

TEST_F(Game2Puzzles, ChairLockHidesItsDialsBehindACoverThatIsNotRemembered) {
    standOn("f16", {}, {"key_hitted1", "chair_clue_seen"});
    run("expect game/_7858_451 frame 1\nexpect game/_7858_451/d1 absent\n"
        "tap game/_7858_451/w1\nexpect game/_7858_451 frame 2\n"
        "tap game/_7858_451/d1\nexpect game/_7858_451/d1 frame 2\n" +
        go("Down_btn") + go("m12") + at("f16") +
        "expect game/_7858_451 frame 1\nexpect game/_7858_451/w1 visible\n"
        "tap game/_7858_451/w1\nexpect game/_7858_451/d1 frame 1\n" +
        // d4's answer is its frame 1: it is solved only when left untouched.
        "tap game/_7858_451/d1\n"
        "tap game/_7858_451/d2\ntap game/_7858_451/d2\ntap game/_7858_451/d2\n"
        "tap game/_7858_451/d3\ntap game/_7858_451/d3\n"
        "expect game.chair_clue_used true\n"
        "wait 250\nexpect game/_7858_451.playing true\n"
        "waitfor game/_7858_451 frame 26 3000\n"
        // The twin in the room view shows the open lock with the piece, which it does not give.
        "expect game/_7858_451/pt1 visible\n" +
        go("Down_btn") + "expect game/fgfhgh_338 frame 26\nexpect game/fgfhgh_338/pt1 visible\n"
        "tap game/fgfhgh_338/pt1\nwait 100\nexpect game.paper_piece_taken2 false\n");
}

TEST_F(Game2Puzzles, DialLockLeftDuringItsWaitShowsOpenOnTheNextVisit) {
    standOn("f11", {}, {"key_hitted1", "calender_seen"});
    run(dialTo("wqte_448", {6, 9, 7}) + "expect game.calender_used true\n" + go("Down_btn") +
        "wait 300\nexpect game/werwrwer_379 frame 25\nexpect game/werwrwer_379/pt1 visible\n" + go("m8") +
        "expect game/wqte_448 frame 25\n");
}

// ------------------------------------------------------------------ the dot path

class DotPath : public Game2Test {
protected:
    static constexpr const char* kDots = "Symbol1copy14_453";
    void toBoard(bool pieces) {
        standOn("f17", {10}, {"key_hitted1"});
        if (pieces) game()->setFlag("all_paperpiece_hit", true);
        game()->gotoAndStop("f1");
        game()->gotoAndStop("f17");
    }
    static std::string path(const std::vector<int>& dots) {
        std::string s = "press game/" + std::string(kDots) + "/d" + std::to_string(dots[0]) + "\nframes 1\n";
        for (std::size_t i = 1; i < dots.size(); ++i)
            s += "move-to game/" + std::string(kDots) + "/d" + std::to_string(dots[i]) + "\nframes 1\n";
        return s;
    }
    static std::string release() { return "release-at 560 300\n"; }
};

TEST_F(DotPath, WrongPathsAreRejectedAndTheDotsAreFreeAgain) {
    toBoard(true);
    const std::vector<std::vector<int>> wrong = {
        {1, 2, 3, 8, 13, 18, 19},      // seven dots only
        {2, 3, 8, 13, 18, 19, 20},     // begins on another dot
        {1, 2, 7, 8, 13, 18, 19, 20},  // the wrong way round the corner
    };
    for (const auto& p : wrong) {
        SCOPED_TRACE(p.size());
        run(path(p) + "print game/Symbol1copy14_453.hitArr\n" + release() +
            "expect game.paper_clue_used false\nexpect game/Symbol1copy14_453.hitArr [0]\n"
            "expect game/Symbol1copy14_453.eArr [\"\"]\nexpect game/Symbol1copy14_453/d3.enab false\n"
            "expect game/Symbol1copy14_453 frame 1\n");
    }
    EXPECT_TRUE(game()->mouseChildren);
}

TEST_F(DotPath, RightPathBeforeBothPiecesIsRejectedLikeAWrongOne) {
    toBoard(false);
    run(path({1, 2, 3, 8, 13, 18, 19, 20}) + "expect game/Symbol1copy14_453.hitArr [0,1,2,3,8,13,18,19,20]\n" + release() +
        "expect game.paper_clue_used false\nexpect game/Symbol1copy14_453.hitArr [0]\nexpect game.array [10]\n");
}

TEST_F(DotPath, RightPathWithFurtherDotsIsAcceptedAndShowsFor900ms) {
    toBoard(true);
    // The rubber band runs from the last dot to the pointer while it moves (halfway to d2).
    run("press game/Symbol1copy14_453/d1\nframes 1\nmove-to 425 200\n");
    auto* band = game()->find("con");
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->graphics().shapes().size(), 1u);
    EXPECT_EQ(band->graphics().shapes()[0].kind, rt::Shape::Kind::Line);
    for (int d : {2, 3, 8, 13, 18, 19, 20, 15})
        run("move-to game/Symbol1copy14_453/d" + std::to_string(d) + "\nframes 1\n");
    run("expect game/Symbol1copy14_453.hitArr [0,1,2,3,8,13,18,19,20,15]\n" + release() +
        "expect game.paper_clue_used true\nexpect game.array []\n"
        "wait 880\nexpect game/Symbol1copy14_453 frame 1\n");
    auto* board = game()->find("Symbol1copy14_453");
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(game()->mouseChildren);
    int lines = 0;
    for (auto& c : board->children())
        if (c->className() == "G2PathLayer" && !c->graphics().shapes().empty()) {
            ++lines;
            ASSERT_TRUE(c->glow.has_value());
            EXPECT_EQ(c->glow->colour, 0xFFFF33FFu);
        }
    // Nine kept segments (the first, of length zero, on d1) and the rubber band to the release.
    EXPECT_EQ(lines, 10);
    auto* dots = dynamic_cast<game2::Symbol1copy14_453*>(board);
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->eArr.size(), 10u);
    run("wait 40\nexpect game/Symbol1copy14_453.playing true\n"
        "waitfor game/Symbol1copy14_453 frame 15 2000\n");
    EXPECT_TRUE(game()->mouseChildren);
    run("tap game/Symbol1copy14_453/pt1\nwait 1200\nexpect game.key_taken2 true\nexpect game.array [11]\n" +
        go("Down_btn") + "expect game/m14.buttonMode false\nexpect game/_7657_383 frame 2\n");
}

TEST_F(DotPath, TheFirstDotIsFreedAgainOnceSevenDotsHaveJoined) {
    toBoard(true);
    run(path({1, 2, 3, 8, 13, 18}) + "expect game/Symbol1copy14_453/d1.enab true\n" +
        "move-to game/Symbol1copy14_453/d19\nframes 1\n"
        "expect game/Symbol1copy14_453/d1.enab false\n"
        // Dots in the path never join twice; the first dot, freed, joins once more.
        "move-to game/Symbol1copy14_453/d18\nframes 1\n");
    for (int d : {19, 20, 15, 10, 5, 4, 3, 2, 1})
        run("move-to game/Symbol1copy14_453/d" + std::to_string(d) + "\nframes 1\n");
    run("expect game/Symbol1copy14_453.hitArr [0,1,2,3,8,13,18,19,20,15,10,5,4,1]\n" + release() +
        "expect game.paper_clue_used true\n");
}

// ------------------------------------------------------------------ the ball board

TEST_F(Game2Puzzles, BallBoardTakesSixBallsThenSwapsAroundTheMiddleTile) {
    standOn("f28", {19, 20, 21, 22, 23, 24}, {"key_hitted1"});
    // The bar shows four items a page: the balls on its first page go first.
    for (int item : {21, 22, 23, 19, 20})
        run("drag game/md" + std::to_string(item) + " game/pzx/pp\nwait 150\nexpect game/pzx/s" +
            std::to_string(item - 18) + " frame 2\n");
    // Five balls in: still a drop target; leaving and coming back shows the five sockets.
    run("expect game/pzx frame 1\n" + go("Down_btn") + "expect game/gfghfghgf_249/s5 frame 2\n"
        "expect game/gfghfghgf_249/s6 frame 1\n" + go("m13") +
        "expect game/pzx/s5 frame 2\nexpect game/pzx/s6 frame 1\n"
        "drag game/md24 game/pzx/pp\nwait 150\n"
        "expect game.all_balls_hit true\nexpect game/pzx frame 2\n"
        "expect game/pzx/m1 frame 4\nexpect game/pzx/m3 frame 5\nexpect game/pzx/m5 frame 1\n"
        // Tile 3 then tile 5: nothing; 3 stays selected until 7 is tapped.
        "tap game/pzx/m3\ntap game/pzx/m5\nwait 450\n"
        "expect game/pzx/m3 frame 5\nexpect game/pzx/m5 frame 1\nexpect game/pzx.temp \"m3\"\n"
        "tap game/pzx/m7\nwait 450\n"
        "expect game/pzx/m3 frame 7\nexpect game/pzx/m7 frame 5\nexpect game/pzx.temp \"null\"\n"
        // 7 first, then any other tile.
        "tap game/pzx/m7\ntap game/pzx/m5\nwait 450\nexpect game/pzx/m5 frame 5\nexpect game/pzx/m7 frame 1\n" +
        // Left halfway: the start faces again.
        go("Down_btn") + "expect game/gfghfghgf_249 frame 2\nexpect game/gfghfghgf_249/m1 frame 4\n" + go("m13") +
        "expect game/pzx frame 2\nexpect game/pzx/m3 frame 5\nexpect game/pzx/m7 frame 7\n");
}

TEST_F(Game2Puzzles, SolvedBoardKeepsItsKeyUntilTaken) {
    standOn("f28", {}, {"key_hitted1", "all_balls_hit"});
    // Faces by slot 4, 6, 5, 2, 1, 3, 7: sorted by exchanges with slot 7.
    std::string swaps;
    for (int t : {1, 4, 2, 6, 3, 5, 1})
        swaps += "tap game/pzx/m" + std::to_string(t) + "\ntap game/pzx/m7\nwait 450\n";
    run(swaps + "expect game.puzzle_solved true\nexpect game/pzx.playing true\n"
                "waitfor game/pzx frame 21 2000\n" +
        go("Down_btn") + "expect game/m13.buttonMode true\nexpect game/gfghfghgf_249 frame 21\n" + go("m13") +
        "expect game/pzx frame 21\nexpect game/pzx/pt1 visible\nexpect game/pzx/pt1.buttonMode true\n");
}

// ------------------------------------------------------------------ props and targets

TEST_F(Game2Puzzles, CapOffersAnUncoveredKeyAgainAndTheSackItsOtherBalls) {
    standOn("f2", {}, {"key_hitted1", "key_hitted2"});
    run("tap game/hgfjncopy_423/w1\nexpect game.cap_click true\nwaitfor game/hgfjncopy_423 frame 8 2000\n" +
        go("Left_btn") + go("Right_btn") +
        "expect game/hgfjncopy_423 frame 8\nexpect game/hgfjncopy_423 label \"dd\"\n"
        "tap game/hgfjncopy_423/pt1\nwait 1200\nexpect game.key_taken3 true\nexpect game/hgfjncopy_423 frame 9\n" +
        go("Left_btn") + go("Right_btn") + "expect game/hgfjncopy_423 frame 9\n");
    game()->knife_hitted1 = true;
    game()->ball_taken2 = true;
    game()->gotoAndStop("f14");
    run("expect game/spx frame 122\nexpect game/spx/pt2 hidden\nexpect game/spx/pt1.buttonMode true\n"
        "expect game/spx/pt3.buttonMode true\n" +
        go("Down_btn") + "expect game/_8u6ti8_276 frame 122\nexpect game/_8u6ti8_276/pt2 hidden\n"
        "expect game/_8u6ti8_276/pt1 visible\nexpect game/m16.buttonMode true\n");
}

TEST_F(Game2Puzzles, WallOpenedWithoutTheKeyStaysOpenAndTheToolClueIsSetOnlyWhenUsed) {
    standOn("f22", {}, {"key_hitted1"});
    run("tap game/wbx/w1\nexpect game/wbx frame 2\n" + go("Down_btn") + "expect game/stfstgdgdfg_115 frame 2\n" +
        go("m1") + "expect game/wbx frame 2\n");
    game()->tool_hitted = true;
    game()->gotoAndStop("f26");
    // Restored to its last frame, the screw box does not run the frame that shows the colours.
    run("expect game/bgx frame 26\nexpect game.tool_colors_seen false\n");
}

TEST_F(Game2Puzzles, StarBoardStaysShutWithFourStarsAndItsTwinShowsThem) {
    standOn("f2", {}, {"key_hitted1", "key_hitted2", "star_hitted1", "star_hitted3", "star_hitted4", "star_hitted5"});
    run("expect game/rfsffg_431 frame 1\nexpect game/rfsffg_431/s1 frame 2\nexpect game/rfsffg_431/s2 frame 1\n" +
        go("m21") + "expect game/sst frame 1\nexpect game/sst/s4 frame 2\nexpect game/sst/s2 frame 1\n");
}

}  // namespace game2test
