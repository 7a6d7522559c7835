// Game 4's twelve dial locks, each played in its view as a player plays it: the dials set to
// the answer with the clue seen solve it only on the last tap, the clue's source is retired
// (its hotspot done, or the clue item off the bar), the finishing animation starts 300 ms
// later with the arrows back, and the finished look's rewards are taken, the last one
// finishing the hotspot. Also: no solve before the clue, dials that stop on their last face,
// a lock solved before a save that comes back open, the clue item selected as it leaves.
#include "game4/Game4Locks.h"
#include "tests/game4/fixture.h"

namespace game4test {

using Game4Locks = Game4Test;

namespace {

std::string dialTaps(int n, const std::vector<int>& answers, bool all = true) {
    std::string s;
    for (std::size_t k = 0; k < answers.size(); ++k) {
        int taps = answers[k] - 1;
        if (!all && k + 1 == answers.size()) --taps;
        for (int i = 0; i < taps; ++i) s += "tap game/mv" + std::to_string(n) + "/MClip1/d" + std::to_string(k + 1) + "\n";
    }
    return s;
}

// The last dial whose answer is not its first face: the tap that completes the answer.
std::string lastTap(int n, const std::vector<int>& answers) {
    for (std::size_t k = answers.size(); k-- > 0;)
        if (answers[k] > 1) return "tap game/mv" + std::to_string(n) + "/MClip1/d" + std::to_string(k + 1) + "\n";
    return "";
}

std::vector<int> allButLast(const std::vector<int>& answers) {
    std::vector<int> a = answers;
    for (std::size_t k = a.size(); k-- > 0;)
        if (a[k] > 1) {
            --a[k];
            break;
        }
    return a;
}

}  // namespace

TEST_F(Game4Locks, EachLockOpensOnItsAnswerWithItsClueAndGivesItsRewards) {
    for (const auto& row : game4::dialLocks()) {
        SCOPED_TRACE(row.stem + " lock, mv" + std::to_string(row.hotspot));
        TearDown();
        SetUp();
        const game4::ViewRow* v = game4::viewOfHotspot(row.hotspot);
        rt::List held;
        if (row.removes) held.push_back(row.removes);
        rt::Record more = {{row.stem + "Clue", true}};
        if (row.stem == "Soap") more.emplace_back("Goldencups_hitted", true);
        if (row.removes == game4::kArrowsItem) {
            more.emplace_back("ArrowCount", 1);
            more.emplace_back("ArrowTakeCount", 1);
        }
        continueFrom(savedWith(v->frame, held, more));
        const std::string mv = "game/mv" + std::to_string(row.hotspot);
        run("tap " + mv + "\nexpect " + mv + " frame 2\n" + dialTaps(row.hotspot, allButLast(row.answers)));
        EXPECT_FALSE(game()->flag(row.stem + "Done"));
        run(lastTap(row.hotspot, row.answers) + "expect MyVar4." + row.stem + "Done true\n");
        EXPECT_FALSE(game()->mouseChildren);
        for (const auto& f : row.retires) EXPECT_TRUE(game()->flag(f)) << f;
        if (row.removes) {
            EXPECT_FALSE(game()->holds(row.removes));
        }
        const std::string arrow = v->left.empty() ? "Right_btn" : "Left_btn";
        run("wait 299\nexpect " + mv + " frame 2\nwait 1\nexpect " + mv + " label \"a3\"\nexpect MyVar4.downPressed false\n"
            "expect game/" + arrow + " visible\n"
            "waitfor " + mv + " label \"a4\" 2000\n");
        EXPECT_TRUE(game()->mouseChildren);
        EXPECT_TRUE(noOverlaps(row.stem + " lock open"));
        const std::string done = "mv" + std::to_string(row.hotspot) + "Done";
        for (const auto& r : row.rewards) {
            EXPECT_FALSE(game()->flag(done));
            run("expect " + mv + "/" + r.instance + " visible\ntap " + mv + "/" + r.instance + "\nwait 1000\n"
                "expect MyVar4." + r.marker + " 1\nexpect " + mv + "/" + r.instance + " hidden\n");
            EXPECT_TRUE(game()->holds(r.item)) << r.instance;
        }
        EXPECT_TRUE(game()->flag(done));
        // Entered again: the finished look, the hotspot no longer armed (unless it is its view's
        // first, which only comes to the top).
        game()->gotoAndStop(std::string_view(v->label == "main" ? "f1" : "main"));
        game()->gotoAndStop(std::string_view(v->label));
        run("expect " + mv + " label \"a4\"\n");
        for (const auto& r : row.rewards) run("expect " + mv + "/" + r.instance + " hidden\n");
    }
}

TEST_F(Game4Locks, TheAnswerBeforeTheClueOpensNothingUntilSetAgainAfterIt) {
    // The Book lock: its third dial is right untouched.
    continueFrom(savedWith(6, {7}), "tap game/mv12\n" + dialTaps(12, {4, 3, 1, 2}) + "wait 400\n"
                 "expect game/mv12 frame 2\nexpect MyVar4.BookDone false\nexpect game.array [7]\n");
    vars().BookClue = true;
    // Every further tap moves a dial on past its answer; a new opening starts at the first faces.
    run("tap game/mv12/MClip1/d4\nexpect MyVar4.BookDone false\n"
        "tap game/mv12/MClip1/Down_btn\ntap game/mv12\nexpect game/mv12/MClip1/d4 frame 1\n" + dialTaps(12, {4, 3, 1, 2}) +
        "expect MyVar4.BookDone true\nexpect game.array []\n");
}

TEST_F(Game4Locks, ADialStopsOnItsLastFaceAndEachTurnSounds) {
    continueFrom(savedWith(4, {}), "tap game/mv1\n");
    const int before = app_->sound().playCount("numtext");
    std::string taps;
    for (int i = 0; i < 14; ++i) taps += "tap game/mv1/MClip1/d2\n";
    run(taps + "expect game/mv1/MClip1/d2 frame 12\n");
    EXPECT_EQ(app_->sound().playCount("numtext"), before + 14);
}

TEST_F(Game4Locks, ALockSolvedJustBeforeASaveComesBackOpenWithItsRewards) {
    continueFrom(savedWith(4, {}, {{"TopCount", 4}, {"downPressed", true}, {"cframe", 4}, {"FlowerDone", true}}),
                 "expect game/mv4 label \"a4\"\n"
                 "expect MyVar4.downPressed false\n"
                 "expect game/Left_btn visible\n"
                 "expect game/mv4/round1 visible\n"
                 "tap game/mv4/round1\nwait 1000\n"
                 "expect MyVar4.RoundCount 1\nexpect game.array [1]\n");
}

TEST_F(Game4Locks, SolvingTheBookLockWithTheBookSelectedLeavesNothingSelected) {
    continueFrom(savedWith(6, {9, 7}, {{"BookClue", true}}), "tap game/mv12\n");
    // Selected as a press over another item's page selects it (the page itself would cover the lock).
    game()->icon(game4::kBook)->gotoAndStop(2);
    run(dialTaps(12, {4, 3, 1, 2}) + "expect MyVar4.BookDone true\nexpect game.array [9]\nexpect game/md7 frame 1\n");
    EXPECT_EQ(game()->selectedItem(), 0);
}

}  // namespace game4test
