// Game 1's bar, item panel and drop table in the app: the scale's weights in turn, the
// bells on their holder, the boat's and the paper's panel pages.
#include "tests/game1/fixture.h"

namespace game1test {

class Game1Items : public Game1Test {
protected:
    // A new game standing on close-up `label`, holding `items` (the first given is taken
    // first, so it ends up last on the bar).
    void standOn(int frame, std::vector<int> items) {
        run(std::string(kToPlayPage) + kNewGame);
        game()->gotoAndStop(frame);
        for (int n : items) {
            game()->subtakeInv(n);
            run("wait 1200\n");
        }
    }
};

TEST_F(Game1Items, WeightsGoOnTheScaleStrictlyInTurn) {
    standOn(17, {5, 6, 7, 8});  // "f13"
    run("expect game label \"f13\"\n"
        "expect game.array [8,7,6,5]\n"
        // Out of turn: 7 before 8 misses and flies back.
        "drag game/md7 game/bbx\n"
        "wait 150\n"
        "expect game.weight_hitted3 false\n"
        "expect game/md7 visible\n"
        "expect game.array [8,7,6,5]\n"
        "drag game/md8 game/bbx\n"
        "expect game.weight_hitted4 true\n"
        "expect game.array [7,6,5]\n"
        "expect game/md7.y 23.375\n"
        "waitfor game/bbx label \"w2\" 3000\n"
        "wait 200\n"
        "drag game/md7 game/bbx\n"
        "expect game.weight_hitted3 true\n"
        "expect game.array [6,5]\n");
}

TEST_F(Game1Items, BellsHangOneByOneAndTheLastLeavesTheBar) {
    run(std::string(kToPlayPage) + kNewGame);
    game()->gotoAndStop(22);  // "f18"
    // Two bells taken: the first by the full flight, the second by the zoom.
    game()->IconCount1 = 1;
    game()->ItextFun1();
    game()->subtakeInv(9);
    run("wait 1200\n");
    game()->IconCount1 = 2;
    game()->tweenFun11();
    run("wait 900\n"
        "expect game/md9/gtxt text \"2\"\n"
        "drag game/md9 game/ebx\n"
        "expect game/ebx frame 2\n"
        "expect game.bell_hitted1 true\n"
        "wait 150\n"
        "expect game.IconCount1 1\n"
        "expect game/md9 visible\n"
        "expect game/md9/gtxt text \"1\"\n"
        "expect game.array [9]\n"
        "drag game/md9 game/ebx\n"
        "expect game/ebx frame 3\n"
        "wait 150\n"
        "expect game.IconCount1 0\n"
        "expect game.array []\n"
        "expect game/md9.x 1500\n");
}

TEST_F(Game1Items, BoatAndPaperPagesAndDropsWhileThePanelIsOpen) {
    standOn(17, {8, 12, 13});
    run("tap game/md12\n"
        "expect game/panel frame 2\n"
        "expect game.DragClip true\n"
        "expect game/feghrtjkm_128 exists\n"
        "tap game/md12\n"
        "expect game/panel frame 2\n"
        // Page 2 open: the paper is dragged instead, and every drop misses.
        "drag game/md13 game/bbx\n"
        "wait 150\n"
        "expect game/panel frame 2\n"
        "drag game/md8 game/bbx\n"
        "wait 150\n"
        "expect game.weight_hitted4 false\n"
        "expect game.array [13,12,8]\n"
        "tap game/panel/btn\n"
        "expect game/panel frame 1\n"
        "expect game.DragClip false\n"
        "tap game/md13\n"
        "expect game/panel frame 3\n"
        "tap game/panel/btn\n"
        "drag game/md8 game/bbx\n"
        "expect game.weight_hitted4 true\n");
    game()->boat_used_fun();
    run("expect game.array [13]\n"
        "expect game/md12.x 1500\n"
        "expect game/md13.y 23.375\n");
}

}  // namespace game1test
