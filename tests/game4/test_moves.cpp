// Game 4's move puzzles played by pointer on the virtual clock: the ball path (rotors turned a
// quarter a tap with input off, the ball dragged from cell to cell), the symbol slide (its
// intro with input off, rotate, push, try-again, replay, the solve and symbol icon 2), the
// sliding tiles' solve and door, the turning blocks' solve and key 2. And what a drag or a
// wait leaves behind once its close-up or the game is gone: nothing.
#include "shell/Ads.h"
#include "tests/game4/fixture.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace game4test {

namespace {

// ---- the ball path (hotspot mv7 of f1)

const std::string kBall = "game/mv7/MClip1/";

std::string cell(int k) { return kBall + "b" + std::to_string(k); }

// Presses the first cell, moves over the others in turn and releases on the last.
std::string dragThrough(std::initializer_list<int> cells) {
    std::string s;
    int last = 0;
    for (int k : cells) {
        s += (s.empty() ? "press " : "move-to ") + cell(k) + "\n";
        last = k;
    }
    return s + "release " + cell(last) + "\n";
}

// `n` taps on rotor `rotor`, each waiting out its quarter turn.
std::string turns(int rotor, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "tap " + kBall + "r" + std::to_string(rotor) + "\nwait 400\n";
    return s;
}

// The fewest taps: the centre rotor twice for arm A, then one tap on each rotor before each
// further arm; the ball out to the arm's end cell and back to the centre.
struct Arm {
    int centreTaps, outerTaps, end;
    const char* lit;  // sensors s1..s4 lit after it
};
const Arm kArms[] = {{2, 0, 3, "1000"}, {1, 1, 5, "1100"}, {1, 1, 7, "1110"}, {1, 1, 9, "1111"}};

std::string armScript(const Arm& a, bool last) {
    return turns(1, a.centreTaps) + turns(2, a.outerTaps) + (last ? dragThrough({1, a.end}) : dragThrough({1, a.end, 1}));
}

// ---- the symbol slide (hotspot mv13 of f2)

const std::string kSlide = "game/mv13/MClip1/";

std::string rotate(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "tap " + kSlide + "rotbtn\n";
    return s;
}
// A push of the slide, to the end of its animation.
const std::string kPush = "tap " + kSlide + "r1\nwaitfor " + kSlide + "dd frame 11 1000\n";

std::string lights(const char* lit) {
    std::string s;
    for (int k = 1; k <= 3; ++k)
        s += "expect " + kSlide + "d" + std::to_string(k) + " frame " + (lit[k - 1] == '1' ? "2" : "1") + "\n";
    return s;
}

// ---- the blocks (hotspot mv28 of f6) and the sliding tiles (hotspot mv2 of main)

const int kBlockSolution[] = {1, 1, 4, 5, 5, 3, 2, 2, 3, 3, 6, 6};

// Each pair slides the picture of the first slot into the gap of the second.
const int kTileSolution[][2] = {
    {7, 8}, {6, 7}, {5, 6}, {13, 9}, {9, 5}, {17, 13}, {13, 9}, {3, 17}, {17, 13}, {18, 17}, {17, 3},
    {19, 18}, {18, 17}, {20, 19}, {19, 18}, {4, 20}, {20, 19}, {16, 20}, {20, 4}, {12, 16}, {8, 12}, {2, 8},
    {16, 20}, {15, 16}, {19, 15}, {18, 19}, {14, 18}, {13, 14}, {9, 13}, {10, 9}, {14, 10}, {15, 14}, {11, 15},
    {10, 11}, {14, 10}, {13, 14}, {9, 13}, {10, 9}, {6, 10}, {7, 6}, {11, 7}, {12, 11}, {8, 12}, {7, 8},
    {8, 2}, {6, 7}, {5, 6}, {1, 5}, {7, 8}, {6, 7}, {5, 6}, {9, 5}, {5, 1}, {6, 5}, {7, 6},
    {11, 7}, {13, 9}, {12, 11}, {16, 12}, {17, 13}, {15, 16}, {11, 15}, {10, 11}, {14, 10}, {15, 14}, {19, 15},
    {3, 17}, {18, 19}, {14, 18}, {13, 14}, {17, 13}, {18, 17}, {17, 3}, {13, 17}, {9, 13}, {5, 9}, {6, 5},
    {10, 6}, {9, 10}, {13, 9}, {14, 13}, {10, 14}, {11, 10}, {15, 11}, {14, 15}, {19, 18}, {18, 14}, {20, 19},
    {19, 18}, {15, 19}, {16, 15}, {4, 20}, {20, 16}, {19, 20}, {20, 4},
};

std::string tile(int k) { return "tap game/mv2/MClip1/m" + std::to_string(k) + "\n"; }

const std::string kBackToSelect = "tap shell/lmc/m4\nwaitfor game label \"playpage\" 30000\nwait 200\n";

}  // namespace

class Game4Moves : public Game4Test {
protected:
    bool inputOn() { return game() && game()->mouseChildren; }
    void home() { dynamic_cast<shell::Ads*>(app_->player().root())->hmeyes_Fun(); }
    rt::Clip* ballPart(const std::string& name) { return at("mv7/MClip1/" + name); }
    // The cell showing the ball: 0 unless exactly one does.
    int ballCell() {
        int found = 0;
        for (int k = 1; k <= 9; ++k)
            if (ballPart("b" + std::to_string(k))->currentFrame() == 1) found = found ? -1 : k;
        return found < 0 ? 0 : found;
    }
    // Sensors s1..s4 as "1" lit and "0" unlit; their flags must agree.
    std::string sensors() {
        std::string s;
        for (int k = 1; k <= 4; ++k) {
            const bool lamp = ballPart("s" + std::to_string(k))->currentFrame() == 2;
            const auto flag = at("mv7/MClip1")->fields().get("hit" + std::to_string(k) + "Done");
            if (!flag) return "no hit" + std::to_string(k) + "Done";
            s += lamp == flag->asBool() ? (lamp ? "1" : "0") : "?";
        }
        return s;
    }
    // A new attempt: the ball in the centre, both rotors at their first rest, no sensor lit.
    void expectFresh() {
        EXPECT_EQ(ballCell(), 1);
        EXPECT_EQ(sensors(), "0000");
        for (const char* r : {"r1", "r2"}) {
            EXPECT_EQ(ballPart(r)->currentFrame(), 1) << r;
            EXPECT_EQ(ballPart(r)->fields().get("Count").value_or(rt::Value(-1)).asInt(), 0) << r;
        }
    }
    bool dragHooked() {
        const rt::Clip& stage = app_->player().stage();
        return stage.hasListener(rt::Event::Move, "ms_mov") || stage.hasListener(rt::Event::Release, "ms_up");
    }
};

// ---------------------------------------------------------------- the ball path

TEST_F(Game4Moves, TheBallPathSolvesWithEightTurnsArmByArmAndEveryOpeningStartsAfresh) {
    continueFrom(savedWith(5, {}), "tap game/mv7\n");
    expectFresh();
    EXPECT_TRUE(noOverlaps("f1, the ball path"));
    // Three arms lit, then closed: the next opening starts afresh and still solves in eight.
    for (int k = 0; k < 3; ++k) run(armScript(kArms[k], false));
    EXPECT_EQ(sensors(), "1110");
    run("tap " + kBall + "Down_btn\ntap game/mv7\n");
    expectFresh();
    int taps = 0;
    for (const Arm& a : kArms) {
        SCOPED_TRACE(a.lit);
        for (auto [rotor, n] : {std::pair{1, a.centreTaps}, {2, a.outerTaps}})
            for (int i = 0; i < n; ++i, ++taps) {
                const int before = ballPart("r" + std::to_string(3 - rotor))->currentFrame();
                run("tap " + kBall + "r" + std::to_string(rotor) + "\n");
                EXPECT_FALSE(inputOn());
                // A tap on the other rotor during the quarter turn does nothing.
                run("tap " + kBall + "r" + std::to_string(3 - rotor) + "\n");
                EXPECT_FALSE(inputOn());
                run("wait 300\n");
                EXPECT_TRUE(inputOn());
                EXPECT_EQ(ballPart("r" + std::to_string(3 - rotor))->currentFrame(), before);
            }
        const bool last = &a == &kArms[3];
        run(last ? dragThrough({1, a.end}) : dragThrough({1, a.end, 1}));
        EXPECT_EQ(ballCell(), last ? a.end : 1);
        EXPECT_EQ(sensors(), a.lit);
    }
    EXPECT_EQ(taps, 8);
    // Solved: input off, nothing armed, and 500 ms later the finishing animation.
    run("expect MyVar4.MoveDone true\nexpect MyVar4.Move_Done false\n"
        "expect " + kBall + "r1.buttonMode false\nexpect " + kBall + "b9.buttonMode false\n");
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(dragHooked());
    run("wait 450\nexpect game/mv7 frame 2\nwait 100\nexpect game/mv7 label \"a3\"\n"
        "expect MyVar4.Move_Done true\nexpect MyVar4.downPressed false\nexpect game/Left_btn visible\n"
        "waitfor game/mv7 label \"a4\" 2000\n");
    EXPECT_TRUE(inputOn());
    // The toy waits on every later visit until it is taken, then the look stays without it.
    for (int visit = 0; visit < 2; ++visit)
        run(go("Left_btn", "main") + go("Right_btn", "f1") +
            "expect game/mv7 label \"a4\"\nexpect game/mv7/toy1 visible\nexpect MyVar4.mv7Done false\n");
    run("tap game/mv7/toy1\nwait 800\n"
        "expect game.array [24]\nexpect MyVar4.toy1Num 1\nexpect MyVar4.mv7Done true\n" +
        go("Left_btn", "main") + go("Right_btn", "f1") +
        "expect game/mv7 label \"a4\"\nexpect game/mv7/toy1 hidden\nexpect game/mv7.buttonMode false\n");
}

TEST_F(Game4Moves, TheBallGoesOnlyWhereTheRotorsOpenAWay) {
    struct Case {
        const char* name;
        std::string play;
        int ball;
        const char* lit;
        int marker;  // the cell the marker was let go on
    };
    const Case cases[] = {
        {"both rotors at their first rest: from the centre down to 6, no further", dragThrough({1, 7}), 6, "0000", 7},
        {"arm A's outer step open, the centre not joined to it", dragThrough({1, 3}), 1, "0000", 3},
        {"shut in an end cell once the outer rotor turns away",
         turns(2, 2) + dragThrough({1, 7}) + turns(2, 1) + dragThrough({7, 1}), 7, "0010", 1},
        {"freed once the outer rotor is back at its arm",
         turns(2, 2) + dragThrough({1, 7}) + turns(2, 4) + dragThrough({7, 1}), 1, "0010", 1},
        {"a second visit lights nothing new, and the sensors light in any order",
         turns(2, 2) + dragThrough({1, 7, 1, 7, 1}) + turns(1, 2) + turns(2, 2) + dragThrough({1, 3}), 3, "1010", 3},
        {"a drag from an empty cell moves only the marker", dragThrough({2, 3}), 1, "0000", 3},
        {"a release ends the drag: a move after it steps nothing",
         "press " + cell(1) + "\nrelease " + cell(1) + "\nmove-to " + cell(6) + "\n", 1, "0000", 1},
    };
    continueFrom(savedWith(5, {}), "tap game/mv7\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectFresh();
        run(c.play);
        EXPECT_EQ(ballCell(), c.ball);
        EXPECT_EQ(sensors(), c.lit);
        EXPECT_FALSE(dragHooked());
        // The marker stays where it was let go.
        const rt::Clip* marker = ballPart("ball");
        const rt::Clip* letGo = ballPart("b" + std::to_string(c.marker));
        EXPECT_NEAR(marker->x, letGo->x, 0.5);
        EXPECT_NEAR(marker->y, letGo->y, 0.5);
        run("tap " + kBall + "Down_btn\ntap game/mv7\n");
    }
}

// A drag cut short by its close-up or its game going: the pointer's next moves and its release
// find nothing hooked on the stage and run nothing.
TEST_F(Game4Moves, ADragCutShortByItsCloseUpGoingLeavesNothingOnTheStage) {
    struct Case {
        const char* name;
        std::function<void()> cut;
        bool gameStays;
    };
    const Case cases[] = {
        {"the close-up closed", [this] { game()->Down_btnFun(); }, true},
        {"its content removed", [this] { at("mv7")->removeChild(at("mv7/MClip1")); }, true},
        {"the game left by home", [this] { home(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        continueFrom(savedWith(5, {}), "tap game/mv7\npress " + cell(1) + "\nmove-to " + cell(6) + "\n");
        ASSERT_EQ(ballCell(), 6);
        ASSERT_TRUE(dragHooked());
        const rt::Point end = ballPart("b7")->localToGlobal({0, 0});
        const rt::Point back = ballPart("b1")->localToGlobal({0, 0});
        c.cut();
        EXPECT_FALSE(dragHooked());
        run("move-to " + std::to_string(end.x) + " " + std::to_string(end.y) + "\nmove-to " + std::to_string(back.x) +
            " " + std::to_string(back.y) + "\nrelease-at " + std::to_string(back.x) + " " + std::to_string(back.y) +
            "\nwait 500\n");
        EXPECT_FALSE(dragHooked());
        if (!c.gameStays) {
            run("expect shell.currentSWF \"null\"\n");
            continue;
        }
        // Closed (the hotspot left without its content closes by its down button too), then
        // opened again: a new attempt that a move without a press does not touch.
        if (at("mv7")->currentFrame() == 2) game()->Down_btnFun();
        run("expect game/mv7 frame 1\ntap game/mv7\nmove-to " + cell(6) + "\n");
        expectFresh();
    }
}

// ---------------------------------------------------------------- the symbol slide

TEST_F(Game4Moves, TheSymbolSlidesIntroTakesNoTapEvenAfterItsOpeningSwitchedInputOn) {
    continueFrom(savedWith(6, {}, {{"SymbolClue", true}}), "tap game/mv13\n");
    EXPECT_FALSE(inputOn());
    run("expect " + kSlide + "r1 hidden\n"
        "wait 200\nexpect " + kSlide + "symbols.playing true\n" +
        rotate(1) + "tap " + kSlide + "Down_btn\n"
        "expect " + kSlide + "rotbtn frame 1\nexpect game/mv13 frame 2\nwait 500\n");
    EXPECT_FALSE(inputOn());
    run("wait 400\n");
    EXPECT_TRUE(inputOn());
    run("expect " + kSlide + "r1 visible\nexpect " + kSlide + "r1 frame 1\n" + rotate(1) +
        "expect " + kSlide + "rotbtn frame 2\nexpect " + kSlide + "r1 frame 2\n"
        "wait 100\nexpect " + kSlide + "rotbtn frame 1\n");
    // Left by home with the close-up open: the continued run opens it again at its intro.
    run("tap game/hm_btn\ntap hmeyes_Btn\n" + kBackToSelect + kContinue + "expect game/mv13 frame 2\nexpect " + kSlide +
        "r1 hidden\n" + rotate(1) + "expect " + kSlide + "rotbtn frame 1\n");
    EXPECT_FALSE(inputOn());
    run("wait 1200\n");
    EXPECT_TRUE(inputOn());
    run("expect " + kSlide + "r1 visible\n" + rotate(1) + "expect " + kSlide + "r1 frame 2\n");
}

TEST_F(Game4Moves, TheSymbolSlideLightsEightThreeTwoAndGivesSymbolTwo) {
    continueFrom(savedWith(6, {}, {{"SymbolClue", true}}), "tap game/mv13\nwait 1300\n");
    EXPECT_TRUE(noOverlaps("f2, the symbol slide"));
    // Seven taps to the first right symbol; back at the first after each right push, so two
    // taps, then one.
    struct Push {
        int taps;
        const char* lit;
    };
    for (const Push& p : {Push{7, "100"}, Push{2, "110"}, Push{1, "111"}}) {
        SCOPED_TRACE(p.lit);
        run(rotate(p.taps) + "tap " + kSlide + "r1\nexpect game/mv13.SlideCount 1\nexpect " + kSlide +
            "r1.buttonMode false\n");
        EXPECT_TRUE(inputOn());
        run("waitfor " + kSlide + "dd frame 11 1000\n" + lights(p.lit));
        if (p.lit[2] == '1') break;
        run("wait 250\nexpect " + kSlide + "r1 frame " + std::to_string(1 + p.taps) + "\nwait 60\nexpect " + kSlide +
            "r1 frame 1\nexpect game/mv13.SlideCount 0\nexpect " + kSlide + "r1.buttonMode true\n");
        EXPECT_TRUE(inputOn());
    }
    run("expect MyVar4.SymbolDone true\nexpect MyVar4.mv15Done true\nexpect " + kSlide + "rotbtn.buttonMode false\n");
    EXPECT_FALSE(inputOn());
    run("wait 300\nexpect " + kSlide + "r1 frame 2\nwait 210\nexpect game/mv13 label \"a3\"\n"
        "waitfor game/mv13 label \"a4\" 2000\nexpect game/mv13/symbolicon2 visible\n");
    EXPECT_TRUE(inputOn());
    run("tap game/mv13/symbolicon2\nwait 800\nexpect game.array [28]\nexpect MyVar4.symbolicon2Num 1\n"
        "expect MyVar4.mv13Done true\n");
    game()->gotoAndStop(std::string_view("f1"));
    game()->gotoAndStop(std::string_view("f2"));
    run("expect game/mv13 label \"a4\"\nexpect game/mv13/symbolicon2 hidden\nexpect game/mv13.buttonMode false\n");
    // The symbol clue's hotspot no longer opens.
    game()->gotoAndStop(std::string_view("f3"));
    run("expect game/mv15.buttonMode false\ntap game/mv15\nexpect game/mv15 frame 1\n");
}

TEST_F(Game4Moves, TheSymbolSlidesWrongPushesTryAgainAndReplay) {
    struct Step {
        std::string play;
        bool inputOn;
    };
    struct Case {
        const char* name;
        bool clue;
        std::vector<Step> steps;
    };
    const std::string tryAgain = "expect " + kSlide + "trybtn.playing true\nexpect " + kSlide + "visbtn.buttonMode true\n";
    const std::string reset = "expect " + kSlide + "r1 frame 1\nexpect game/mv13.SlideCount 0\nexpect " + kSlide +
                              "r1.buttonMode true\n";
    const Case cases[] = {
        {"symbol 3 before symbol 8 lights nothing and counts towards the try-again",
         true,
         {{rotate(2) + kPush + lights("000") + "expect game/mv13.SlideCount 1\nexpect " + kSlide + "r1.buttonMode false\n" +
               rotate(1) + kPush + rotate(1) + kPush + lights("000") + tryAgain,
           false},
          {"wait 1010\n" + reset, true}}},
        {"without the clue the right symbols light nothing",
         false,
         {{rotate(7) + kPush + rotate(1) + kPush + rotate(1) + kPush + lights("000") + tryAgain, false},
          {"wait 1010\n" + reset + rotate(7) + kPush + lights("000"), true}}},
        {"rotating stops at the last symbol", true, {{rotate(12) + "expect " + kSlide + "r1 frame 10\n", true}}},
        {"a rotate tap during a push cancels it",
         true,
         {{rotate(7) + "tap " + kSlide + "r1\ntap " + kSlide + "rotbtn\nexpect " + kSlide + "dd frame 1\nexpect " + kSlide +
               "r1 frame 9\nwait 500\n" + lights("000") + "expect game/mv13.SlideCount 1\n",
           true}}},
        {"a rotate tap cancelling the third push brings the try-again at once",
         true,
         {{kPush + rotate(1) + kPush + rotate(1) + "tap " + kSlide + "r1\ntap " + kSlide + "rotbtn\n" + tryAgain, false}}},
        {"the replay shows the symbols again and keeps the lights lit",
         true,
         {{rotate(7) + kPush + "wait 310\n" + kPush + rotate(1) + kPush + rotate(2) + kPush + lights("100") + tryAgain, false},
          {"wait 1010\ntap " + kSlide + "visbtn\nexpect " + kSlide + "r1 hidden\nexpect " + kSlide +
               "visbtn.buttonMode false\nexpect " + kSlide + "symbols.playing true\nwait 1000\n" + rotate(1) +
               "expect " + kSlide + "rotbtn frame 1\n",
           false},
          {"wait 101\n" + reset + lights("100") + rotate(2) + kPush + lights("110"), true}}},
        {"closed with two lights lit, the next opening starts at the intro",
         true,
         {{rotate(7) + kPush + "wait 310\n" + rotate(2) + kPush + lights("110") + "tap " + kSlide + "Down_btn\ntap game/mv13\n" +
               lights("000") + "expect " + kSlide + "r1 hidden\n",
           false},
          {"wait 1300\n" + reset + "expect game/mv13.hitClip1 false\n", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        continueFrom(savedWith(6, {}, {{"SymbolClue", c.clue}}), "tap game/mv13\nwait 1300\n");
        for (const Step& s : c.steps) {
            run(s.play);
            EXPECT_EQ(inputOn(), s.inputOn) << s.play;
        }
        run("expect MyVar4.SymbolDone false\n");
    }
}

// A right push's slide reset comes 300 ms after the push, with input on: a close-up closed and
// opened again meanwhile keeps its own intro, input off and the slide hidden.
TEST_F(Game4Moves, ASlideResetOfAClosedCloseUpLeavesTheNextIntroAlone) {
    continueFrom(savedWith(6, {}, {{"SymbolClue", true}}),
                 "tap game/mv13\nwait 1300\n" + rotate(7) + "tap " + kSlide + "r1\nmove-to " + kSlide +
                     "Down_btn\nwaitfor " + kSlide + "d1 frame 2 1000\ntap " + kSlide + "Down_btn\ntap game/mv13\n" +
                     lights("000") + "wait 300\n");
    EXPECT_FALSE(inputOn());
    run("expect " + kSlide + "r1 hidden\nexpect " + kSlide + "r1.buttonMode false\nwait 1010\n");
    EXPECT_TRUE(inputOn());
    run("expect " + kSlide + "r1 visible\n" + lights("000"));
}

// ---------------------------------------------------------------- waits of a game left by home

// Home while a wait of a puzzle is due: the wait runs nothing once the game is gone, and the
// run continues from what was saved.
TEST_F(Game4Moves, WaitsDueWhenTheGameIsLeftByHomeRunNothing) {
    struct Case {
        const char* name;
        rt::Record record;
        std::string play;    // up to a wait due
        bool introOrEnding;  // the continue opens the close-up again at its intro or its ending
        std::string after;   // after the continue
    };
    std::string ballSolve = "tap game/mv7\n";
    for (const Arm& a : kArms) ballSolve += armScript(a, &a == &kArms[3]);
    std::string blocksSolve = "tap game/mv28\n";
    for (int k : kBlockSolution) blocksSolve += "tap game/mv28/MClip1/r" + std::to_string(k) + "\nwait 550\n";
    // Left while the fifth round is still going into its slot.
    std::string roundsIn = "tap game/mv9\n";
    for (int k = 1; k <= 5; ++k) roundsIn += "tap game/md1\ntap game/mv9/MClip1\n" + std::string(k < 5 ? "wait 400\n" : "");
    roundsIn += "expect MyVar4.round5_hitted true\nexpect MyVar4.Rounds_hitted false\n";
    const rt::Record slide = savedWith(6, {}, {{"SymbolClue", true}});
    const std::string opened = "expect game/mv13 frame 2\nexpect " + kSlide + "r1 hidden\nwait 1300\nexpect " + kSlide +
                               "r1 visible\n" + lights("000");
    const Case cases[] = {
        {"the symbol slide's intro", slide, "tap game/mv13\nwait 200\n", true, opened},
        {"the rotate button's return", slide, "tap game/mv13\nwait 1300\n" + rotate(1), true, opened},
        {"a right push's slide reset", slide,
         "tap game/mv13\nwait 1300\n" + rotate(7) + kPush + "wait 100\n", true, opened},
        {"the try-again's slide reset", slide, "tap game/mv13\nwait 1300\n" + kPush + rotate(1) + kPush + rotate(1) + kPush,
         true, opened},
        {"the replay", slide,
         "tap game/mv13\nwait 1300\n" + kPush + rotate(1) + kPush + rotate(1) + kPush + "wait 1000\ntap " + kSlide +
             "visbtn\nwait 500\n",
         true, opened},
        {"a turn of the blocks", savedWith(10, {}, {{"Icons_hitted", true}}), "tap game/mv28\ntap game/mv28/MClip1/r1\n", false,
         "expect game/mv28/MClip1 label \"a2\"\nexpect game/mv28/MClip1/m1 frame 4\n"},
        {"the blocks' finishing wait", savedWith(10, {}, {{"Icons_hitted", true}}), blocksSolve, false,
         "expect MyVar4.RotateDone true\nexpect game/mv28 label \"a4\"\nexpect game/mv28/key2 visible\n"},
        {"the fifth round going into the rounds board",
         savedWith(5, {1}, {{"RoundCount", 5}, {"round1Num", 1}, {"round2Num", 1}, {"round3Num", 1},
                            {"round4Num", 1}, {"round5Num", 1}}),
         roundsIn, true, "waitfor game/mv9 label \"a4\" 3000\nexpect MyVar4.Rounds_hitted true\nexpect game/mv9/wood1 visible\n"},
        {"the ball path's finishing wait", savedWith(5, {}), ballSolve, true,
         "waitfor game/mv7 label \"a4\" 2000\nexpect MyVar4.Move_Done true\nexpect game/mv7/toy1 visible\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        continueFrom(c.record, c.play);
        home();
        run("wait 2500\nexpect shell.currentSWF \"null\"\n" + kBackToSelect + kContinue);
        EXPECT_EQ(inputOn(), !c.introOrEnding);
        run(c.after);
        EXPECT_TRUE(inputOn());
    }
}

// A record saved as key 2 went in: the continue opens the exit door's close-up again at its
// escape, which runs with input off to the final page.
TEST_F(Game4Moves, AnEscapeOpenedAgainByAContinueTakesNoTap) {
    continueFrom(savedWith(8, {}, {{"lockFrameDone", true}, {"key2_hitted", true}, {"TopCount", 22}, {"downPressed", true}}),
                 "expect game/mv22 label \"a3\"\n");
    EXPECT_FALSE(inputOn());
    run("tap game/hm_btn\nexpect shell/HomeMc hidden\nwaitfor game label \"finalpages\" 10000\n");
    EXPECT_TRUE(inputOn());
}

// ---------------------------------------------------------------- the turning blocks

TEST_F(Game4Moves, TheTurningBlocksSolveInTwelveTurnsAndGiveKeyTwo) {
    continueFrom(savedWith(10, {}, {{"Icons_hitted", true}}), "tap game/mv28\n");
    const int sounds = app_->sound().playCount("numtext");
    for (int k : kBlockSolution) {
        run("expect MyVar4.RotateDone false\ntap game/mv28/MClip1/r" + std::to_string(k) + "\n");
        EXPECT_FALSE(inputOn());
        run("wait 550\n");
    }
    EXPECT_EQ(app_->sound().playCount("numtext"), sounds + 12);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(at("mv28/MClip1/m" + std::to_string(k))->currentFrame(), (k + 2) / 3) << k;
    run("expect MyVar4.RotateDone true\n");
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(at("mv28/MClip1/r1")->hasListener(rt::Event::Click, "num_fun"));
    run("wait 400\nexpect game/mv28 frame 2\nwait 150\nexpect game/mv28 label \"a3\"\nwaitfor game/mv28 label \"a4\" 2000\n");
    EXPECT_TRUE(inputOn());
    // The way back to the bath is the sliding tiles' door, which needs them solved: here the
    // view is entered again directly.
    for (int visit = 0; visit < 2; ++visit) {
        game()->gotoAndStop(std::string_view("main"));
        game()->gotoAndStop(std::string_view("f6"));
        run("expect game/mv28 label \"a4\"\nexpect game/mv28/key2 visible\nexpect MyVar4.mv28Done false\n");
    }
    run("tap game/mv28/key2\nwait 800\nexpect game.array [27]\nexpect MyVar4.key2Num 1\nexpect MyVar4.mv28Done true\n");
    game()->gotoAndStop(std::string_view("main"));
    game()->gotoAndStop(std::string_view("f6"));
    run("expect game/mv28 label \"a4\"\nexpect game/mv28/key2 hidden\nexpect game/mv28.buttonMode false\n");
}

// ---------------------------------------------------------------- the sliding tiles

TEST_F(Game4Moves, TheSlidingTilesSolveAndTheirDoorLeadsToTheBathOnEveryVisit) {
    continueFrom(savedWith(4, {}, {{"Symbolicons_hitted", true}}), "tap game/mv2\n");
    auto face = [this](int k) { return at("mv2/MClip1/m" + std::to_string(k))->currentFrame(); };
    // Two gaps side by side (10 and 11) never exchange.
    run(tile(7) + tile(8) + "wait 450\n" + tile(11) + tile(7) + "wait 450\n" + tile(10) + tile(9) + "wait 450\n");
    ASSERT_EQ(face(10), 9);
    ASSERT_EQ(face(11), 9);
    run(tile(10) + tile(11) + "wait 450\n");
    EXPECT_EQ(face(10), 9);
    EXPECT_EQ(face(11), 9);
    EXPECT_FALSE(at("mv2/MClip1/m10")->glow.has_value());
    // A new opening, then the solve; every move takes input away for its 0.4 s.
    run("tap game/mv2/MClip1/Down_btn\ntap game/mv2\n");
    const std::size_t moves = std::size(kTileSolution);
    for (std::size_t i = 0; i < moves; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(face(kTileSolution[i][1]), 9);
        run(tile(kTileSolution[i][0]) + tile(kTileSolution[i][1]));
        EXPECT_FALSE(inputOn());
        if (i + 1 < moves) {
            run("wait 450\nexpect MyVar4.SwapDone false\n");
            EXPECT_TRUE(inputOn());
        }
    }
    run("wait 420\n");
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(face(k), k);
    run("expect MyVar4.SwapDone true\nexpect MyVar4.mv2Done true\nexpect game/mv2/MClip1/m5.buttonMode false\n");
    EXPECT_FALSE(inputOn());
    run("wait 300\nexpect game/mv2 label \"a3\"\nwaitfor game/mv2 label \"a4\" 2000\n");
    EXPECT_TRUE(inputOn());
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        run("expect game/mv2 label \"a4\"\nexpect game/mv2/door1.buttonMode true\ntap game/mv2/door1\n");
        EXPECT_FALSE(inputOn());
        run("wait 100\nexpect game label \"f6\"\n" + go("Left_btn", "main"));
        EXPECT_TRUE(inputOn());
    }
}

}  // namespace game4test
