// Game 4's bar and items: selecting and deselecting, the viewable items' panel pages (clue
// pages and the four item puzzles with their locks), the knife's return, a take while the bar
// shows a later page (held and stored at once, zoomed after 2001 ms), the counted items and
// their counters, and the arrows given back.
#include "tests/game4/fixture.h"

namespace game4test {

using Game4Items = Game4Test;

// Selection shows in three places at once: the icon's frame 2, the name text `ntxt` on the item's
// number, and the `nnK` marker of the item's place in the bar. Places count from 0 in held order,
// so with {9, 17, 3} item 17 lights `nn1` and item 3 lights `nn2`. Selecting 3 must clear both of
// 17's marks.
TEST_F(Game4Items, APressSelectsASecondDeselectsAndOnlyOneIsEverSelected) {
    continueFrom(savedWith(4, {9, 17, 3}),
                 "tap game/md17\n"
        "expect game/md17 frame 2\n"
        "expect game/ntxt frame 17\n"
        "expect game/nn1 frame 2\n"
        "expect game.ans 17\n"
        "tap game/md3\n"
        "expect game/md17 frame 1\n"
        "expect game/nn1 frame 1\n"
        "expect game/md3 frame 2\n"
        "expect game/nn2 frame 2\n"
        "tap game/md3\n"
        "expect game/md3 frame 1\n"
        "expect game/nn2 frame 1\n"
        "expect game/ntxt label \"end\"\n");
    // 0 stands for no selection, the same state that `ntxt` shows by resting on its "end" label.
    EXPECT_EQ(game()->selectedItem(), 0);
    EXPECT_TRUE(noOverlaps("main with three items"));
}

// With no page open, a tap on a viewable item opens its page and leaves the icon on frame 1, so it
// is viewed and not selected. Closing the page must also drop a selection made over it: item 7
// goes back to frame 1 together with the panel.
TEST_F(Game4Items, AViewableItemOpensItsPageAndOverAnotherPageOnlySelects) {
    continueFrom(savedWith(4, {9, 7}),
                 "tap game/md9\n"
        "expect game/panel frame 2\n"
        "expect game/panel.x 595\n"
        "expect game/panel.y 181\n"
        "expect game/md9 frame 1\n"
        "expect game/ntxt frame 9\n"
        "expect game/nn0 frame 2\n"
        "expect game.DragClip true\n"
        "tap game/md9\n"
        "expect game/panel frame 2\n"
        "expect game/md9 frame 1\n"
        // The book's page would open over no other page; over paper 2's it only selects.
        "tap game/md7\n"
        "expect game/md7 frame 2\n"
        "expect game/ntxt frame 7\n"
        "expect game/panel frame 2\n"
        "tap game/panel/btn\n"
        "expect game.DragClip false\n"
        "expect game/md7 frame 1\n"
        "expect game/panel.y 230\n"
        "expect game/panel frame 1\n");
}

TEST_F(Game4Items, CluePagesSetTheirCluesAndMarkTheirItems) {
    // All five items are held in one run, so the check for false at the start of each pass also
    // proves that no earlier page set this page's clue.
    continueFrom(savedWith(4, {21, 2, 7, 13, 6}));
    const struct {
        int item, page;
        const char* clue;
        // Whether opening the page moves the icon's `bb` mark to frame 2. Item 2 is the one row
        // here that sets its clue and stays on frame 1.
        bool marks;
    } pages[] = {{21, 4, "LineClue", true}, {2, 6, "WoodClue", false}, {7, 7, "BookClue", true},
                 {13, 9, "DotClue", true},  {6, 10, "PaperClue", true}};
    // Each pass has to close its page again: over an open page the next item's tap would only
    // select it, and the frame check would fail.
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        const std::string md = "game/md" + std::to_string(p.item);
        // The conversion to `std::string` is needed because two C strings cannot be added. The
        // later `+ p.clue +` does without it, as its left side is already a string.
        run("expect MyVar4." + std::string(p.clue) + " false\n"
            "tap " + md + "\n"
            "expect game/panel frame " + std::to_string(p.page) + "\n"
            "expect MyVar4." + p.clue + " true\n"
            "expect " + md + "/bb frame " + (p.marks ? "2" : "1") + "\n");
        EXPECT_TRUE(noOverlaps("panel page " + std::to_string(p.page)));
        run("tap game/panel/btn\nexpect game/panel frame 1\n");
    }
}

// The order is fixed: tape on the paper, then the lock, and only then is the fingerprint armed.
// Taking the fingerprint swaps item 9 for 11 and parks the old icon at x 1500. The waits of 499
// and 1 ms pin the panel's closing to exactly 500 ms after the take.
TEST_F(Game4Items, PaperTwoTakesTheTapeThenItsLockThenGivesTheFingerprint) {
    continueFrom(savedWith(4, {9, 10}),
                 "tap game/md9\n"
        "expect game/panel/box/box1 frame 1\n"
        "tap game/panel/box/box1\n"  // nothing selected: nothing happens
        "expect MyVar4.cellotapepiece_hitted false\n"
        "tap game/md10\n"
        "tap game/panel/box/box1\n"
        "expect MyVar4.cellotapepiece_hitted true\n"
        "expect game.array [9]\n"
        "expect game/panel/box/box1 label \"a2\"\n"
        "expect game/md9/bb frame 2\n"
        "expect game/panel/lock1/bb label \"a2\"\n"
        "expect game/panel/lock1.buttonMode true\n"
        "expect game/panel/box/box1/fingerprint1.buttonMode false\n");
    EXPECT_TRUE(noOverlaps("paper 2 taped"));
    // Shown again before the lock was tapped: taped, the lock lit, the fingerprint not armed.
    run("tap game/panel/btn\ntap game/md9\n"
        "expect game/panel/box/box1 label \"a2\"\n"
        "expect game/panel/lock1/bb label \"a2\"\n"
        "expect game/panel/box/box1/fingerprint1.buttonMode false\n"
        "tap game/panel/lock1\n"
        "expect MyVar4.lock1open true\n"
        "expect game/panel/lock1 frame 2\n"
        "expect game/panel/box/box1/fingerprint1.buttonMode true\n"
        "tap game/panel/box/box1/fingerprint1\n"
        "expect MyVar4.fingerprint1Num 1\n"
        "expect game.array [11]\n"
        "expect game/md9.x 1500\n"
        "expect store tollimer array [11]\n"
        "wait 499\n"
        "expect game/panel frame 2\n"
        "wait 1\n"
        "expect game/panel frame 1\n");
}

// No second item is needed here: the page's own `open2door` sets `open2`. The page is then closed
// and shown again with `lock2open` already true, so the piece must be armed on arrival, without
// another tap on the lock. Taking it replaces item 8 by 10.
TEST_F(Game4Items, TheCellotapeOpensByHandAndAnOpenLockArmsItsRewardAtOnce) {
    continueFrom(savedWith(4, {8}),
                 "tap game/md8\n"
        "tap game/panel/box1/open2door\n"
        "expect MyVar4.open2 true\n"
        "expect game/panel/box1 label \"a2\"\n"
        "expect game/md8/bb frame 2\n"
        "tap game/panel/lock2\n"
        "expect MyVar4.lock2open true\n"
        "tap game/panel/btn\n"
        "tap game/md8\n"
        "expect game/panel/box1 label \"a2\"\n"
        "expect game/panel/lock2 frame 2\n"
        "expect game/panel/box1/cellotapepiece.buttonMode true\n"
        "tap game/panel/box1/cellotapepiece\n"
        "expect game.array [10]\n"
        "wait 500\n"
        "expect game/panel frame 1\n"
        "expect MyVar4.cellotapepieceNum 1\n");
}

// The toy stays in the bar until both symbols are out. The first take leaves the page open and
// sets the icon's `bb` to frame 3; the second removes item 24 and closes the page after 500 ms.
// New items go to the front, so 29 and then 30 read as [30,29].
TEST_F(Game4Items, TheToyKeyOpensTheToyWhoseTwoSymbolsAreTakenOneByOne) {
    continueFrom(savedWith(4, {24, 23}),
                 "tap game/md24\n"
        "tap game/md23\n"
        "tap game/panel/box/box1\n"
        "expect MyVar4.toykey_hitted true\n"
        "expect game.array [24]\n");
    // Input is off while the box plays its opening, so this has to be checked before the wait for
    // frame 20 lets that animation run out.
    EXPECT_FALSE(game()->mouseChildren);
    run("waitfor game/panel/box/box1 frame 20 2000\n"
        "expect game/panel/box/box1 label \"a3\"\n"
        "expect game/md24/bb frame 2\n"
        "tap game/panel/lock4\n"
        "tap game/panel/box/box1/symbolicon3\n"
        "expect MyVar4.symbolicon3Num 1\n"
        "expect game/panel frame 5\n"
        "expect game/md24/bb frame 3\n"
        "wait 800\n"
        "tap game/panel/btn\n"
        "tap game/md24\n"
        "expect game/panel/box/box1/symbolicon3 hidden\n"
        "expect game/panel/box/box1/symbolicon4.buttonMode true\n"
        "tap game/panel/box/box1/symbolicon4\n"
        "expect game.array [30,29]\n"
        "wait 500\n"
        "expect game/panel frame 1\n");
    EXPECT_TRUE(game()->mouseChildren);
}

// Two flags track one use: `knife1_hitted` says the knife was used on the ball, `knife_1_hitted`
// that it was given back. The bar goes from [5,20] to [5] at the cut, to [20,5] when the panel
// closes, and to [22,20] once the symbol is taken and the ball is finished with.
TEST_F(Game4Items, TheKnifeCutsTheBallAndComesBackWhenThePanelCloses) {
    continueFrom(savedWith(4, {5, 20}),
                 "tap game/md5\n"
        "expect game/md5/bb frame 2\n"
        "tap game/md20\n"
        "tap game/panel/box/box1\n"
        "expect MyVar4.knife1_hitted true\n"
        "expect game.array [5]\n"
        "waitfor game/panel/box/box1 frame 16 2000\n"
        "expect game/md5/bb frame 3\n"
        "tap game/panel/btn\n"
        "expect MyVar4.knife_1_hitted true\n"
        "expect game.array [20,5]\n"
        "wait 800\n"
        "tap game/md5\n"
        "expect game/panel/box/box1 label \"a3\"\n"
        "tap game/panel/lock3\n"
        "tap game/panel/box/box1/symbolicon1\n"
        "expect game.array [22,20]\n"
        "wait 500\n"
        "expect game/panel frame 1\n");
}

// The record has the use flag without the return flag, as when a run is left with the ball's page
// still open. The knife must come back on continuing, with no panel to close, and the store must
// receive it as well.
TEST_F(Game4Items, TheKnifeUsedOnTheBallInALeftRunComesBackAtTheFirstView) {
    continueFrom(savedWith(4, {5}, {{"knife1_hitted", true}, {"knifeNum", 1}}),
                 "expect game.array [20,5]\n"
        "expect MyVar4.knife_1_hitted true\n"
        "expect store tollimer array [20,5]\n");
}

TEST_F(Game4Items, TheKnifesUseInTheCornerViewComesBackOrLeavesForGoodOnClosing) {
    // Used once, in the corner view: closing one of its close-ups gives the knife back.
    continueFrom(savedWith(8, {}, {{"knife2_hitted", true}, {"knifeNum", 1}}), "tap game/mv17\ntap game/mv17/MClip1/Down_btn\n"
        "expect MyVar4.knife_2_hitted true\n"
        "expect game.array [20]\n");
    // GoogleTest calls these once around a test body, so a second case that needs its own fresh
    // app makes the calls by hand.
    TearDown();
    SetUp();
    // Used in both places: it stays gone.
    continueFrom(savedWith(8, {}, {{"knife1_hitted", true}, {"knife_1_hitted", true}, {"knife2_hitted", true},
                                   {"knifeNum", 1}}), "tap game/mv17\ntap game/mv17/MClip1/Down_btn\n"
        "expect game.array []\n");
}

// Holding and showing are separate steps: `array` and the store change at the tap, while the icon
// is laid out only by the zoom. The waits of 1900 and 200 ms lie on either side of 2001. The new
// item then takes the first place and pushes item 9 to the second, at x 108.
TEST_F(Game4Items, ATakeOnALaterPageSlidesBackHoldsAtOnceAndZoomsAfter2001Ms) {
    continueFrom(savedWith(9, {9}, {{"TimeDone", true}}),
                 "tap game/pannals/mov_up1\n"
        "wait 2000\n"
        "expect game/pannals/content.x -321\n"
        "tap game/mv23/pipe1\n"
        "expect game.array [16,9]\n"
        "expect store tollimer array [16,9]\n"
        // The marker of its taking goes with it, so the stored record agrees with itself.
        "expect store tollimer pipe1Num 1\n"
        "wait 1900\n"
        "expect game/md16.y -500\n"  // laid out by the zoom only
        "wait 200\n"
        "expect game/pannals/content.x 0\n"
        "expect game/md16.y 42\n"
        "expect game/md9.x 108\n"
        "expect game/pannals/content/anim visible\n"
        "wait 800\n"
        "expect game/md16.scaleX 1\n"
        "expect game/pannals/content/anim hidden\n");
    EXPECT_TRUE(game()->mouseChildren);
    // `check` returns an optional, and an empty one means it found nothing to report between the
    // game and its store.
    EXPECT_FALSE(game()->record().check(*game(), store()).has_value());
}

TEST_F(Game4Items, TakingAnItemAlreadyHeldChangesNothing) {
    continueFrom(savedWith(4, {9, 17}));
    // Read beforehand because the sound may already have played on the way in; only the difference
    // matters.
    const int plays = app_->sound().playCount("object");
    game()->subtakeInv(17);
    EXPECT_EQ(app_->sound().playCount("object"), plays);
    EXPECT_EQ(game()->array, (std::vector<int>{9, 17}));
    EXPECT_TRUE(game()->mouseChildren);
}

// The count and the number on the icon move apart. `RoundCount` rises at once, but for a further
// round the text keeps the old number until the highlight ends: the second take reads count 2 and
// text "1" for up to 800 ms, then "2".
TEST_F(Game4Items, RoundsComeInWithTheTakeAndThenRaiseTheirCounter) {
    run(std::string(kToPlayPage) + kNewGame);
    // A pick-up of a round (its marker set) hands the round to the game.
    game()->takeItem(game4::kRounds);
    run("expect MyVar4.RoundCount 1\n"
        "expect game/md1/txt/stext text \"1\"\n"
        "expect game/md1/txt visible\n"
        "wait 800\n"
        "expect game.array [1]\n"
        "expect game/md1.x 56\n");
    game()->takeItem(game4::kRounds);
    // Input stays off during the highlight, so the player cannot spend a round while the icon
    // still shows the old number.
    EXPECT_FALSE(game()->mouseChildren);
    run("expect MyVar4.RoundCount 2\n"
        "expect game/md1/bb frame 2\n"
        "expect game/md1/txt/stext text \"1\"\n"
        "wait 800\n"
        "expect game/md1/bb frame 1\n"
        "expect game/md1/txt/stext text \"2\"\n");
    EXPECT_TRUE(game()->mouseChildren);
    // A target takes one round while the rounds are selected, one per selection.
    EXPECT_FALSE(game()->usePiece(game4::kRounds));
    // A successful `usePiece` also deselects the icon, so each round needs its own tap first. At 0
    // the item leaves `array` and its icon is parked at x 1500, and the next round taken goes
    // through the first-take path again.
    run("tap game/md1\n");
    EXPECT_TRUE(game()->usePiece(game4::kRounds));
    run("expect MyVar4.RoundCount 1\n"
        "expect game/md1 frame 1\n"
        "expect game/md1/txt/stext text \"1\"\n"
        "tap game/md1\n");
    EXPECT_TRUE(game()->usePiece(game4::kRounds));
    run("expect MyVar4.RoundCount 0\n"
        "expect game.array []\n"
        "expect game/md1.x 1500\n");
    // A round taken afterwards brings the icon back with the take.
    game()->takeItem(game4::kRounds);
    run("wait 800\nexpect game.array [1]\nexpect game/md1/txt/stext text \"1\"\n");
}

// A further cup adds no icon, so it waits only for the bar's slide back: the text changes at 2000
// ms (1999 + 1) and the highlight ends 1000 ms later (999 + 1).
TEST_F(Game4Items, AFurtherGoldenCupOnALaterPageCountsWhenTheBarIsBack) {
    run(std::string(kToPlayPage) + kNewGame);
    game()->takeItem(game4::kGoldencups);
    run("wait 800\n"
        "tap game/pannals/mov_up1\nwait 2000\n");
    game()->takeItem(game4::kGoldencups);
    run("wait 1999\n"
        "expect game/md12/txt/stext text \"1\"\n"
        "wait 1\n"
        "expect game/pannals/content.x 0\n"
        "expect game/md12/txt/stext text \"2\"\n"
        "expect game/md12/bb frame 2\n"
        "wait 999\n"
        "expect game/md12/bb frame 2\n"
        "wait 1\n"
        "expect game/md12/bb frame 1\n");
}

// `ArrowTakeCount` remembers how many arrows were ever taken and `ArrowCount` how many are in
// hand. Giving back clears the hit flags and returns the icon at once; the count is refilled
// within 300 ms, here from 0 to 2.
TEST_F(Game4Items, ArrowsShotComeBackAtTheFirstViewAndWhenTheirViewsCloseUpCloses) {
    // Two arrows taken and both shot in a left run.
    continueFrom(savedWith(7, {}, {{"ArrowTakeCount", 2}, {"ArrowCount", 0}, {"arrow1_hitted", true}, {"arrow2_hitted", true}}),
                 "expect game.array [14]\n"
        "expect MyVar4.arrow1_hitted false\n"
        "wait 300\n"
        "expect MyVar4.ArrowCount 2\n"
        "expect game/md14/txt/stext text \"2\"\n");
    // Shot again (as the arrow target does): none left in hand, the icon gone.
    vars().arrow1_hitted = true;
    vars().ArrowCount = 0;
    // Called after the count is set to 0, since it is this call that takes the icon off the bar.
    game()->ArrowsTakeFun();
    run("expect game.array []\n"
        "tap game/mv15\n"
        "tap game/mv15/MClip1/Down_btn\n"
        "expect MyVar4.arrow1_hitted false\n"
        "expect game.array [14]\n"
        "wait 300\n"
        "expect game/md14/txt/stext text \"2\"\n"
        "expect MyVar4.ArrowCount 2\n");
    // Once the Arrow lock is solved (it takes them) they never come back.
    TearDown();
    SetUp();
    // Four arrows were taken, yet `ArrowDone` outranks that number. The 300 ms wait covers the
    // delay after which a returned count would show.
    continueFrom(savedWith(7, {}, {{"ArrowTakeCount", 4}, {"ArrowDone", true}}), "wait 300\nexpect game.array []\n"
        "tap game/mv15\ntap game/mv15/MClip1/Down_btn\nexpect game.array []\n");
}

}  // namespace game4test

namespace game4test {

TEST_F(Game4Items, ThePanelsItemPagesHaveNoOverlappingControlsInAnyState) {
    // Besides the four items with pages, three the opened states leave in hand.
    const rt::List held = {9, 8, 24, 5, 3, 4, 20};
    // The first pass leaves `more` empty, so the pages appear untouched. The second mixes lock
    // states on purpose of coverage: items 9 and 5 have their locks open, while 8 and 24 are
    // opened with their locks still shut.
    for (bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "opened" : "closed");
        TearDown();
        SetUp();
        rt::Record more;
        if (opened)
            more = {{"cellotapepiece_hitted", true}, {"open2", true}, {"toykey_hitted", true}, {"knife1_hitted", true},
                    {"knife_1_hitted", true}, {"lock1open", true}, {"lock3open", true}};
        saved(savedWith(4, held, more));
        run(std::string(kToPlayPage) + kContinue);
        for (int item : {9, 8, 24, 5}) {
            run("tap game/md" + std::to_string(item) + "\n");
            EXPECT_TRUE(noOverlaps("the page of item " + std::to_string(item)));
            // Closing returns the panel to frame 1, which the next item's tap needs in order to
            // open a page instead of only selecting.
            run("tap game/panel/btn\nexpect game/panel frame 1\n");
        }
    }
}

}  // namespace game4test
