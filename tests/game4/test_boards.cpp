// Game 4's boards of slots and tiles: the soap box's six golden cups, the rounds board's five
// rounds, the sliding tiles' four symbols and board of 20 tiles, the turning blocks' four
// icons and twelve tiles. Each slot takes its piece only with it selected, one a tap, and a
// slot filled stays filled across closing and continuing. A slot is recorded filled as its
// piece is spent, so home during a placement loses nothing and the run stays winnable.
#include "game4/NHouseMc4.h"
#include "shell/Ads.h"
#include "tests/game4/fixture.h"

namespace game4test {

using Game4Boards = Game4Test;

namespace {

std::string tileTap(int k) { return "tap game/mv2/MClip1/m" + std::to_string(k) + "\n"; }

}  // namespace

TEST_F(Game4Boards, TheSoapBoxTakesOneCupATapAndShowsItsDialsAfterTheSixth) {
    continueFrom(savedWith(10, {12}, {{"GoldencupCount", 2}, {"goldencup2Num", 1}}),
                 "tap game/mv27\nexpect game/mv27/MClip1 frame 1\n"
                 // Without the cups selected the box takes nothing.
                 "tap game/mv27/MClip1\nexpect game/mv27/MClip1/goldencup1 label \"a1\"\n"
                 "tap game/md12\ntap game/mv27/MClip1\n"
                 "expect game/mv27/MClip1/goldencup1 label \"a2\"\n"
                 "expect MyVar4.GoldencupCount 1\nexpect game/md12 frame 1\nexpect game.array [12]\n"
                 "expect game/md12/txt/stext text \"1\"\n"
                 "wait 400\nexpect game/mv27/MClip1/goldencup1 label \"a3\"\n"
                 "tap game/mv27/MClip1\nexpect game/mv27/MClip1/goldencup2 label \"a1\"\n"
                 "tap game/md12\ntap game/mv27/MClip1\nexpect game.array []\nexpect MyVar4.GoldencupCount 0\nwait 400\n"
                 // Closed and opened again: the two cups in, the next slot empty.
                 "tap game/mv27/MClip1/Down_btn\ntap game/mv27\n"
                 "expect game/mv27/MClip1/goldencup2 label \"a3\"\nexpect game/mv27/MClip1/goldencup3 label \"a1\"\n");
    TearDown();
    SetUp();
    rt::Record five = {{"GoldencupCount", 1}};
    for (int k = 1; k <= 6; ++k) five.emplace_back("goldencup" + std::to_string(k) + "Num", 1);
    for (int k = 1; k <= 5; ++k) five.emplace_back("goldencup" + std::to_string(k) + "_hitted", true);
    continueFrom(savedWith(10, {12}, five), "tap game/mv27\nexpect game/mv27/MClip1/goldencup6 label \"a1\"\n"
                                            "tap game/md12\ntap game/mv27/MClip1\nwait 400\n"
                                            "expect MyVar4.Goldencups_hitted true\nexpect game/mv27/MClip1 label \"a2\"\n"
                                            "expect game/mv27/MClip1/d1 exists\n"
                                            "tap game/mv27/MClip1/Down_btn\ntap game/mv27\n"
                                            "expect game/mv27/MClip1 label \"a2\"\n");
    EXPECT_TRUE(noOverlaps("the soap box's dials"));
}

TEST_F(Game4Boards, TheRoundsBoardFillsInOrderAndARoundTakenLaterBringsTheIconBack) {
    continueFrom(savedWith(5, {1}, {{"RoundCount", 3}, {"round2Num", 1}, {"round3Num", 1}}), "tap game/mv9\n");
    for (int k = 1; k <= 3; ++k) {
        const std::string left = std::to_string(3 - k);
        run("tap game/md1\ntap game/mv9/MClip1\nexpect MyVar4.round" + std::to_string(k) + "_hitted true\n"
            "expect MyVar4.RoundCount " + left + "\nexpect game/md1 frame 1\nwait 400\n" +
            (k < 3 ? "expect game/md1/txt/stext text \"" + left + "\"\n" : "expect game.array []\n"));
    }
    run("tap game/mv9/MClip1/Down_btn\n"
        "tap game/round4\nwait 900\nexpect game.array [1]\nexpect game/md1/txt/stext text \"1\"\n"
        "tap game/mv9\nexpect game/mv9/MClip1/round3 label \"a3\"\n"
        "tap game/md1\ntap game/mv9/MClip1\nwait 400\nexpect MyVar4.round4_hitted true\n"
        "expect game/mv9/MClip1/round5 label \"a1\"\nexpect MyVar4.Rounds_hitted false\n");
}

TEST_F(Game4Boards, TheSymbolSlotsEachTakeTheirOwnSymbol) {
    continueFrom(savedWith(4, {29, 22, 30, 28, 17}),
                 "tap game/mv2\n"
                 // Key 1 fits no slot: nothing happens and it stays selected.
                 "tap game/md17\ntap game/mv2/MClip1\nexpect game/md17 frame 2\nexpect game.array [29,22,30,28,17]\n"
                 // Symbol 4 goes to the third slot, whatever is still empty before it.
                 "tap game/md30\ntap game/mv2/MClip1\nwait 400\n"
                 "expect MyVar4.symbolicon3_hitted true\nexpect MyVar4.symbolicon1_hitted false\n"
                 "expect game.array [29,22,28,17]\n"
                 "tap game/md22\ntap game/mv2/MClip1\nwait 400\nexpect MyVar4.symbolicon2_hitted true\n"
                 "tap game/md29\ntap game/mv2/MClip1\nwait 400\nexpect MyVar4.symbolicon1_hitted true\n"
                 "tap game/mv2/MClip1/Down_btn\ntap game/mv2\n"
                 "expect game/mv2/MClip1 frame 1\nexpect game/mv2/MClip1/symbolicon3 label \"a3\"\n"
                 "expect game/mv2/MClip1/symbolicon4 label \"a1\"\n"
                 "tap game/md28\ntap game/mv2/MClip1\nwait 400\n"
                 "expect MyVar4.Symbolicons_hitted true\nexpect game/mv2/MClip1 label \"a2\"\nexpect game.array [17]\n");
}

TEST_F(Game4Boards, TheSlidingTilesMoveOnlyAPictureIntoANeighbouringGap) {
    continueFrom(savedWith(4, {}, {{"Symbolicons_hitted", true}}), "tap game/mv2\nexpect game/mv2/MClip1 label \"a2\"\n");
    const int sounds = app_->sound().playCount("numtext");
    auto face = [this](int k) { return at("mv2/MClip1/m" + std::to_string(k))->currentFrame(); };
    auto glows = [this](int k) { return at("mv2/MClip1/m" + std::to_string(k))->glow.has_value(); };
    EXPECT_EQ(face(8), 9);
    EXPECT_EQ(face(9), 9);
    // The gap first, then its neighbour: the picture slides in, as picture first does.
    run(tileTap(8) + tileTap(7) + "wait 450\n");
    EXPECT_EQ(face(8), 6);
    EXPECT_EQ(face(7), 9);
    run(tileTap(10) + tileTap(9) + "wait 450\n");
    EXPECT_EQ(face(9), 6);
    EXPECT_EQ(face(10), 9);
    // Dropped choices: the same tile twice, a tile that is no neighbour, two pictures, two gaps.
    for (auto [a, b] : {std::pair{5, 5}, {5, 20}, {5, 6}, {7, 10}}) {
        SCOPED_TRACE(std::to_string(a) + " then " + std::to_string(b));
        const int fa = face(a), fb = face(b);
        run(tileTap(a));
        EXPECT_TRUE(glows(a));
        run(tileTap(b) + "wait 450\n");
        EXPECT_EQ(face(a), fa);
        EXPECT_EQ(face(b), fb);
        EXPECT_FALSE(glows(a));
        EXPECT_FALSE(glows(b));
    }
    EXPECT_EQ(app_->sound().playCount("numtext"), sounds + 12);
    EXPECT_TRUE(noOverlaps("the sliding tiles"));
    // A choice left when the close-up closes is gone at the next opening, with the start layout.
    run(tileTap(6) + "tap game/mv2/MClip1/Down_btn\ntap game/mv2\n");
    for (int k = 1; k <= 20; ++k) EXPECT_FALSE(glows(k)) << k;
    EXPECT_EQ(face(8), 9);
    EXPECT_EQ(face(7), 6);
}

TEST_F(Game4Boards, TheTurningBlocksTurnAQuarterATapAndEveryOpeningStartsAfresh) {
    continueFrom(savedWith(10, {}, {{"Icons_hitted", true}}), "tap game/mv28\nexpect game/mv28/MClip1 label \"a2\"\n");
    auto faces = [this] {
        std::vector<int> f;
        for (int k = 1; k <= 12; ++k) f.push_back(at("mv28/MClip1/m" + std::to_string(k))->currentFrame());
        return f;
    };
    const std::vector<int> start = faces();
    EXPECT_EQ(start, (std::vector<int>{4, 2, 3, 2, 1, 4, 3, 4, 1, 1, 2, 3}));
    run("tap game/mv28/MClip1/r1\n");
    EXPECT_FALSE(game()->mouseChildren);
    run("wait 550\n");
    EXPECT_TRUE(game()->mouseChildren);
    // Block 1 (tiles 1, 4, 5, 2): 1 to 4, 4 to 5, 5 to 2, 2 to 1.
    EXPECT_EQ(faces(), (std::vector<int>{2, 1, 3, 4, 2, 4, 3, 4, 1, 1, 2, 3}));
    run("tap game/mv28/MClip1/r1\nwait 550\ntap game/mv28/MClip1/r1\nwait 550\ntap game/mv28/MClip1/r1\nwait 550\n");
    EXPECT_EQ(faces(), start);
    run("tap game/mv28/MClip1/r6\nwait 550\ntap game/mv28/MClip1/Down_btn\ntap game/mv28\n");
    EXPECT_EQ(faces(), start);
    EXPECT_TRUE(noOverlaps("the turning blocks"));
}

TEST_F(Game4Boards, TheIconSlotsEachTakeTheirOwnIcon) {
    continueFrom(savedWith(10, {18, 25}), "tap game/mv28\ntap game/md25\ntap game/mv28/MClip1\nwait 400\n"
                                          "expect MyVar4.icon3_hitted true\nexpect MyVar4.icon1_hitted false\n"
                                          "expect game.array [18]\n"
                                          "tap game/md18\ntap game/mv28/MClip1\nwait 400\nexpect MyVar4.icon1_hitted true\n"
                                          "expect game/mv28/MClip1/icon2 label \"a1\"\n");
}

// Home during a placement (its piece or item already spent) keeps the slot filled.
TEST_F(Game4Boards, AHomeDuringAPlacementKeepsThePieceAndTheSlotTogether) {
    struct Board {
        const char* name;
        int frame, hotspot, item;
        rt::Record more;
        const char* slot;   // the slot the tap fills
        const char* after;  // what the continued close-up shows
    };
    const Board boards[] = {
        {"soap box", 10, 27, 12, {{"GoldencupCount", 1}}, "goldencup1", "expect MyVar4.GoldencupCount 0\n"},
        {"rounds board", 5, 9, 1, {{"RoundCount", 1}}, "round1", "expect MyVar4.RoundCount 0\n"},
        {"sliding tiles", 4, 2, 29, {}, "symbolicon1", ""},
        {"turning blocks", 10, 28, 18, {}, "icon1", ""},
    };
    for (const auto& b : boards) {
        SCOPED_TRACE(b.name);
        TearDown();
        SetUp();
        const std::string mv = "game/mv" + std::to_string(b.hotspot);
        continueFrom(savedWith(b.frame, {b.item}, b.more),
                     "tap " + mv + "\ntap game/md" + std::to_string(b.item) + "\ntap " + mv + "/MClip1\nframes 2\n"
                     "expect " + mv + "/MClip1/" + b.slot + " label \"a2\"\n");
        dynamic_cast<shell::Ads*>(app_->player().root())->hmeyes_Fun();
        run(std::string("expect store tollimer array []\n") + "expect store tollimer " + b.slot + "_hitted true\n" +
            "tap shell/lmc/m4\nwaitfor game label \"playpage\" 30000\nwait 200\n" + kContinue + "expect " + mv +
            " frame 2\nexpect " + mv + "/MClip1/" + b.slot + " label \"a3\"\nexpect game.array []\n" + b.after);
    }
    // The last round or cup so saved: the board goes on past its slots when it opens again,
    // and the second read of the continue keeps it there.
    struct Last {
        int frame, hotspot, item, slots;
        const char* piece;
        const char* counter;
        const char* then;
    };
    const Last lasts[] = {
        {5, 9, 1, 5, "round", "RoundCount",
         "expect MyVar4.Rounds_hitted true\nwaitfor game/mv9 label \"a4\" 2000\ntap game/mv9/wood1\nwait 900\n"
         "expect game.array [2]\n"},
        {10, 27, 12, 6, "goldencup", "GoldencupCount",
         "expect MyVar4.Goldencups_hitted true\nexpect game/mv27/MClip1 label \"a2\"\nexpect MyVar4.downPressed true\n"},
    };
    for (const auto& l : lasts) {
        SCOPED_TRACE(l.piece);
        TearDown();
        SetUp();
        rt::Record more = {{l.counter, 1}};
        for (int k = 1; k <= l.slots; ++k) more.emplace_back(l.piece + std::to_string(k) + "Num", 1);
        for (int k = 1; k < l.slots; ++k) more.emplace_back(l.piece + std::to_string(k) + "_hitted", true);
        const std::string mv = "game/mv" + std::to_string(l.hotspot);
        continueFrom(savedWith(l.frame, {l.item}, more),
                     "tap " + mv + "\ntap game/md" + std::to_string(l.item) + "\ntap " + mv + "/MClip1\nframes 2\n");
        dynamic_cast<shell::Ads*>(app_->player().root())->hmeyes_Fun();
        run("tap shell/lmc/m4\nwaitfor game label \"playpage\" 30000\nwait 200\n" + std::string(kContinue) + l.then);
    }
}

}  // namespace game4test
