// Game 5's puzzles: the sliding puzzle (searched from the game's own tables: 34 moves at the
// least, every arrangement reachable, and solved in play by a shortest solution), the swap
// puzzle, the dial locks' gates and rewards, and the boards.
#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <set>

#include "template/families/SwapPuzzle.h"
#include "tests/game5/fixture.h"

namespace game5test {

using Game5Puzzles = Game5Test;

namespace {

using Faces = std::array<int, 10>;

// Breadth-first search over the sliding puzzle's arrangements, from its start to its goal, as
// the puzzle's own tables give them: the taps of a shortest solution and how many
// arrangements can be reached at all.
struct SlideSearch {
    std::vector<int> taps;
    std::size_t reachable = 0;
};

SlideSearch searchSlide(const tpl::SwapPuzzleDesc& s) {
    Faces start{}, goal{};
    for (int k = 1; k <= 10; ++k) {
        start[static_cast<std::size_t>(k - 1)] = s.startFaces[static_cast<std::size_t>(k)];
        goal[static_cast<std::size_t>(k - 1)] = s.goal.at(k);
    }
    std::map<Faces, std::pair<Faces, int>> prev;
    prev[start] = {start, 0};
    std::deque<Faces> queue{start};
    while (!queue.empty()) {
        Faces f = queue.front();
        queue.pop_front();
        const int gap = static_cast<int>(std::find(f.begin(), f.end(), 6) - f.begin()) + 1;
        // A tile beside the gap slides into it (the gap's neighbours are the tiles beside it).
        for (int k : s.neighbours[static_cast<std::size_t>(gap)]) {
            Faces t = f;
            std::swap(t[static_cast<std::size_t>(gap - 1)], t[static_cast<std::size_t>(k - 1)]);
            if (prev.emplace(t, std::make_pair(f, k)).second) queue.push_back(t);
        }
    }
    SlideSearch out;
    out.reachable = prev.size();
    for (Faces f = goal; f != start;) {
        auto [from, tap] = prev.at(f);
        out.taps.insert(out.taps.begin(), tap);
        f = from;
    }
    return out;
}

std::string dials(int spot, const std::vector<int>& answers) {
    std::string s;
    for (std::size_t k = 0; k < answers.size(); ++k)
        for (int t = 1; t < answers[k]; ++t) s += "tap game/dor/m" + std::to_string(spot) + "/d" + std::to_string(k + 1) + "\n";
    return s;
}


}  // namespace

TEST_F(Game5Puzzles, TheSlidingPuzzleTakes34MovesAtTheLeastAndIsSolvedInPlayByThem) {
    run(kToPlayPage + kNewGame + right("f1") + open(4, 50));
    auto* puzzle = dynamic_cast<tpl::SwapPuzzle*>(game()->path("dor/m4"));
    ASSERT_NE(puzzle, nullptr);
    const SlideSearch found = searchSlide(puzzle->puzzle());
    EXPECT_EQ(found.taps.size(), 34u);
    // Ten faces with 1 to 4 twice: 10! / 2^4 arrangements, every one of them reachable.
    EXPECT_EQ(found.reachable, 226800u);
    // Cells 5 (top right) and 6 (bottom left) are not neighbours.
    const auto& nb = puzzle->puzzle().neighbours;
    EXPECT_EQ(std::count(nb[5].begin(), nb[5].end(), 6), 0);
    EXPECT_EQ(std::count(nb[6].begin(), nb[6].end(), 5), 0);

    // The blank, and a tile with no blank beside it, do nothing; 6 does not reach the gap at 5.
    run("tap game/dor/m4/m5\ntap game/dor/m4/m1\ntap game/dor/m4/m6\nwait 500\n"
        "expect game/dor/m4/m5 frame 6\nexpect game/dor/m4/m1 frame 3\nexpect game/dor/m4/m6 frame 2\n"
        // A move, then leaving and coming back: the start layout again.
        "tap game/dor/m4/m10\nwait 450\nexpect game/dor/m4/m10 frame 6\nexpect game/dor/m4/m5 frame 1\n" +
        close("Symbol141_257", 50) + open(4, 50) +
        "expect game/dor/m4/m5 frame 6\nexpect game/dor/m4/m10 frame 1\n");
    // The moving tile glows white while it slides, with input off.
    const std::string first = "dor/m4/m" + std::to_string(found.taps[0]);
    run("tap game/" + first + "\nwait 100\n");
    ASSERT_TRUE(game()->path(first)->glow.has_value());
    EXPECT_EQ(game()->path(first)->glow->colour, 0xFFFFFFFFu);
    EXPECT_FALSE(game()->path("dor/m4/m5")->glow.has_value());
    EXPECT_FALSE(game()->mouseChildren);
    std::string play = "wait 350\n";
    for (std::size_t i = 1; i < found.taps.size(); ++i) {
        play += "expect MyVar5.puzzlesolved7 false\n";
        play += "tap game/dor/m4/m" + std::to_string(found.taps[i]) + "\nwait 450\n";
    }
    run(play + "expect MyVar5.puzzlesolved7 true\n"
               // The opening waits 200 ms after the solving move.
               "expect game/dor/m4 frame 2\n"
               "wait 100\n"
               "expect game/dor/m4 frame 2\n"
               "waitfor game/dor/m4 frame 14 2000\n"
               "expect game/dor/m4/pt1 visible\n" +
        close("Symbol141_257", 50) + "expect game/dor/m4/g1 frame 2\n" + open(4, 50) + "expect game/dor/m4 frame 14\n" +
        take("dor/m4/pt1") + "expect MyVar5.IconCount 1\nexpect game/dor/d4.buttonMode false\nexpect game/dor/m4 frame 15\n");
}

TEST_F(Game5Puzzles, TheSwapPuzzleKeepsItsFirstChoiceAndNeedsItsClue) {
    run(kToPlayPage + kNewGame + right("f1") + right("f2") + open(6, 50));
    auto* puzzle = dynamic_cast<tpl::SwapPuzzle*>(game()->path("dor/m6"));
    ASSERT_NE(puzzle, nullptr);
    // The neighbour graph is connected: every face can reach every cell.
    std::set<int> seen{1};
    std::deque<int> queue{1};
    while (!queue.empty()) {
        int k = queue.front();
        queue.pop_front();
        for (int n : puzzle->puzzle().neighbours[static_cast<std::size_t>(k)])
            if (seen.insert(n).second) queue.push_back(n);
    }
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_EQ(puzzle->glow.colour, 0xFF00FF00u);
    // 1 and 2 are no neighbours; tapping the first again keeps it chosen.
    run("tap game/dor/m6/m1\ntap game/dor/m6/m2\ntap game/dor/m6/m1\nwait 450\n"
        "expect game/dor/m6.temp \"m1\"\nexpect game/dor/m6/m2 frame 12\n"
        "tap game/dor/m6/m4\nwait 450\nexpect game/dor/m6/m1 frame 7\nexpect game/dor/m6/m4 frame 9\n"
        "expect game/dor/m6.temp \"null\"\n");
    // Laid out in its goal order without the clue seen, it stays unsolved.
    std::vector<int> faces = {0, 9, 12, 1, 7, 5, 3, 4, 2, 11, 10, 6, 8};
    std::swap(faces[1], faces[4]);  // the swap made above
    // Sort by bubbling each face to its cell along the tree of neighbours (leaves first).
    std::string moves;
    const auto& nb = puzzle->puzzle().neighbours;
    std::set<int> left;
    for (int k = 1; k <= 12; ++k) left.insert(k);
    while (!left.empty()) {
        int leaf = 0;
        for (int v : left) {
            int inside = 0;
            for (int n : nb[static_cast<std::size_t>(v)]) inside += left.count(n) ? 1 : 0;
            if (inside <= 1) {
                leaf = v;
                break;
            }
        }
        int at = static_cast<int>(std::find(faces.begin() + 1, faces.end(), leaf) - faces.begin());
        // The path from `at` to `leaf` inside `left`.
        std::map<int, int> from{{at, 0}};
        std::deque<int> q{at};
        while (!q.empty()) {
            int x = q.front();
            q.pop_front();
            for (int y : nb[static_cast<std::size_t>(x)])
                if (left.count(y) && !from.count(y)) from[y] = x, q.push_back(y);
        }
        std::vector<int> path{leaf};
        while (path.back() != at) path.push_back(from[path.back()]);
        std::reverse(path.begin(), path.end());
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            moves += "tap game/dor/m6/m" + std::to_string(path[i]) + "\ntap game/dor/m6/m" + std::to_string(path[i + 1]) +
                     "\nwait 450\n";
            std::swap(faces[static_cast<std::size_t>(path[i])], faces[static_cast<std::size_t>(path[i + 1])]);
        }
        left.erase(leaf);
    }
    std::string order;
    for (int k = 1; k <= 12; ++k) order += "expect game/dor/m6/m" + std::to_string(k) + " frame " + std::to_string(k) + "\n";
    run(moves + order + "wait 300\nexpect MyVar5.puzzlesolved8 false\nexpect game/dor/m6 frame 2\n" +
        close("Symbol141_257", 50) + open(6, 50) + "expect game/dor/m6/m1 frame 9\n");
}

TEST_F(Game5Puzzles, ALockOpensOnlyOnItsAnswerWithItsGatesAndHandsOutItsRewardOnce) {
    // Lock 6 with only the math clue seen: the answer does nothing, and shows nothing. The
    // gates of locks 3 and 4 are open.
    writeStore(recordAt(6, {{"MathClue_saw", true}, {"brush_hitted", true}, {"cloth2_hitted", true}}));
    run(kToPlayPage + kContinue + open(5, 50) + dials(5, {2, 7, 5, 2, 7}) +
        "wait 400\nexpect MyVar5.puzzlesolved6 false\nexpect game/dor/m5 frame 2\n" + close("Symbol141_257", 50) +
        // The small cover of f1 is the second gate.
        back("f1") + open(1, 50) + "tap game/dor/m1/mc\nexpect MyVar5.open2 true\n" + close("Symbol141_257", 50) +
        right("f2") + open(5, 50) + dials(5, {2, 7, 5, 2, 7}) +
        "expect MyVar5.puzzlesolved6 true\n"
        "expect MyVar5.MArr2 [\"\",2,3,4,5,6,7]\n"
        "expect MyVar5.MArr1 [\"\",1,2,3,4,5,6]\n"
        // Taps after solving change nothing.
        "tap game/dor/m5/d1\n"
        "expect game/dor/m5/d1 frame 2\n"
        "waitfor game/dor/m5 frame 14 2000\n"
        "wait 50\n");
    EXPECT_TRUE(game()->mouseChildren);
    // Lock 4's icon with none held brings the icon in with a count of 1; lock 3 opens with
    // its fourth dial never tapped (answer face 1).
    run(take("dor/m5/pt1") + "expect game.array [28]\nexpect game/dor/m5 frame 15\n" + open(3, 50) +
        dials(3, {3, 4, 1, 5, 2}) + "waitfor game/dor/m3 frame 23 2000\nwait 50\n" + take("dor/m3/pt1") +
        "expect MyVar5.IconCount 1\nexpect game.array [7,28]\nexpect game/md7/gtxt text \"1\"\n" + open(2, 50) +
        dials(2, {3, 2, 4, 1, 5}) + "waitfor game/dor/m2 frame 12 2000\nwait 50\n");
    EXPECT_EQ(game()->path("dor/m2/d4"), nullptr);  // the dials are gone on the reward frame
    run("tap game/dm\n" + std::string(kContinue) +
        "expect game label \"f2\"\n"
        "expect game/dor/m5 frame 15\n"
        "expect game/dor/d5.buttonMode false\n"
        "expect game/dor/m3 frame 24\n"
        "expect game/dor/m2 frame 12\n"
        "expect game/dor/m2/pt1 visible\n");
}

TEST_F(Game5Puzzles, Lock5OpensOnlyOnceF3WasShown) {
    // A dial goes round its ten faces.
    run(kToPlayPage + kNewGame + open(2) + dials(2, {10}) + "expect game/dor/m2/d1 frame 10\n" +
        "tap game/dor/m2/d1\nexpect game/dor/m2/d1 frame 1\n" + dials(2, {6, 5, 2, 4}) +
        "wait 400\nexpect MyVar5.puzzlesolved5 false\n" + close("Symbol40_40") + right("f1") + right("f2") + right("f3") +
        back("f2") + back("f1") + back("main") + open(2) + dials(2, {6, 5, 2, 4}) +
        "expect MyVar5.puzzlesolved5 true\nwaitfor game/dor/m2 frame 14 2000\nwait 50\n" + take("dor/m2/pt1") +
        "expect MyVar5.GoldCount 1\nexpect game.array [9]\n");
}

TEST_F(Game5Puzzles, ThePictureBoardTakesEachPieceOnItsOwnHalfOnlyAndTheTwelfthCompletesIt) {
    // Eleven pieces placed; the last, piece 12 (item 29), held.
    rt::List placed{rt::Value("")};
    for (int s = 1; s <= 11; ++s) placed.emplace_back(s);
    writeStore(recordAt(4, {{"array", ints({29})}, {"PieceCount", 11}, {"PieceArr", rt::Value(placed)}}));
    run(kToPlayPage + kContinue +
        "expect game/dor/m5/s11 frame 2\n"
        "expect game/dor/m5/s12 frame 1\n" +
        open(5) +
        "expect game/dor/m5/Symbol57_92/s4 frame 25\n"
        "tap game/md29\n"
        "tap game/dor/m5/Symbol57_92/mc2\n"
        "expect game/md29 frame 2\n"
        "expect MyVar5.PieceCount 11\n"
        "tap game/dor/m5/Symbol57_92/mc1\n"
        "expect MyVar5.PieceCount 12\n"
        "expect MyVar5.PieceArr [\"\",1,2,3,4,5,6,7,8,9,10,11,12]\n"
        "expect game.array []\n"
        "expect game/dor/m5/Symbol57_92 frame 1\n"
        "waitfor game/dor/m5/Symbol57_92 frame 2 2000\n"
        "waitfor game/dor/m5/Symbol57_92 frame 11 2000\n" +
        take("dor/m5/Symbol57_92/pt1") +
        "expect game.array [10]\n"
        "expect game/dor/m5 frame 11\n"
        "expect game/dor/m5/pt1 hidden\n"
        "expect game/dor/d5.buttonMode false\n");
}

TEST_F(Game5Puzzles, TheIconBoardFillsItsSlotsInTurnAndEachPlacingNeedsTheIconSelectedAgain) {
    writeStore(recordAt(4, {{"array", ints({7})}, {"IconCount", 3}, {"icon1_hitted", true}, {"icon2_hitted", true}}));
    run(kToPlayPage + kContinue + "expect game/dor/m4/g1/s2 frame 2\nexpect game/dor/m4/g1/s3 frame 1\n" +
        open(4) +
        "expect game/dor/m4/s2 frame 11\n"
        "tap game/dor/m4/mc1\n"
        "expect MyVar5.icon3_hitted false\n"
        "tap game/md7\n"
        "tap game/dor/m4/mc1\n"
        "expect MyVar5.icon3_hitted true\n"
        "expect MyVar5.IconCount 2\n"
        "expect game/md7 frame 1\n"
        "expect game/md7/gtxt text \"2\"\n"
        "wait 500\n"
        "tap game/dor/m4/mc1\n"
        "expect MyVar5.icon4_hitted false\n" +
        close("Symbol40_40") + "expect game/dor/m4/g1/s3 frame 2\n" + open(4) + "expect game/dor/m4/s3 frame 11\n");
}

TEST_F(Game5Puzzles, TheGoldBoardTakesEachCoinOnItsNextPlaceAndStaysOpenAfterItsIcon) {
    writeStore(recordAt(6, {{"array", ints({9})}, {"GoldCount", 4}}));
    run(kToPlayPage + kContinue + open(1, 50) +
        "tap game/md9\n"
        "tap game/dor/m1/mc1\n"
        "expect MyVar5.gold1_hitted true\n"
        "expect MyVar5.GoldCount 3\n"
        "waitfor game/dor/m1 frame 10 2000\n"
        "wait 50\n" +
        close("Symbol141_257", 50) + open(1, 50) +
        "expect game/dor/m1 frame 10\n"
        "expect game/dor/m1/mc2 visible\n");
    for (int k = 2; k <= 4; ++k)
        run("tap game/md9\ntap game/dor/m1/mc" + std::to_string(k) + "\nexpect MyVar5.gold" + std::to_string(k) +
            "_hitted true\nwaitfor game/dor/m1 frame " + std::to_string(k == 4 ? 40 : 2 + k * 8) + " 3000\nwait 50\n");
    run("expect MyVar5.GoldCount 0\nexpect game.array []\nexpect game/md9.x 1500\n" + take("dor/m1/pt1") +
        "expect MyVar5.HitClip true\nexpect game/dor/m1/pt1 hidden\n" + close("Symbol141_257", 50) + open(1, 50) +
        "expect game/dor/m1 frame 40\nexpect game/dor/m1/pt1 hidden\n");
}

}  // namespace game5test
