// The template's parameters in which games 2 and 3 differ from game 1, on the test room
// with the other value of each, each shown by playing: moves at once with the arrow sound, a
// continue that keeps the saved score, takes by item flight, a release over the game with a
// slower fly-back, the end of a run that clears the record and the sound switches, and a
// drop guard whose end lets go only of the drop it guarded.
#include "tests/template/fixture.h"

namespace tpltest {

class Parameters : public RoomTest {
protected:
    const char* gameClass() const override { return "TestRoomVariant"; }
    // At 240 frames a second the runner's pointer moves (four frames) fit inside the 100 ms
    // drop guard.
    void startFast() {
        TestHost::gameClass = gameClass();
        startApp("TestHost", registerAll, "", 240);
    }
};

TEST_F(Parameters, MovesGoAtOnceWithTheArrowSound) {
    run(std::string(kToMain) +
        "expect sound gameSound playing\n"
        "tap game/Right_btn\n"
        "expect game label \"f1\"\n"
        "expect sound Button played\n"
        "tap game/h2\n"
        "expect game label \"f3\"\n"
        "expect TestGlobals.lastFrame 7\n");
}

TEST_F(Parameters, ContinueKeepsTheSavedScoreThroughTheFirstView) {
    writeStore("testroom", {{"lastFrame", 5}, {"score", 42}});
    run("expect game/loadbtn frame 1\n"
        "tap game/loadbtn\n"
        "expect game label \"f1\"\n"
        "expect game.once true\n"
        "expect game.score 42\n");
}

TEST_F(Parameters, TakesByItemFlight) {
    run(std::string(kToMain) + "tap game/h1\n"
        // Item 5 at once: no flight, no lock.
        "tap game/pk5\n"
        "expect game.array [5]\n"
        "expect game/pannals/content/md5.y 43\n"
        "expect sound object played\n");
    EXPECT_TRUE(game().mouseChildren);
    // Item 6 by the short flight: 0.3 s straight to the bar.
    run("tap game/pk6\n"
        "expect game/pannals/content/md6.y 43\n"  // not pre-set to 74.2
        "wait 300\n"
        "expect game/called.x -500\n"
        "expect game.array [6,5]\n"
        "expect game/pannals/content/md6.y 43\n");
    // A full flight stays at scale 1 at the middle of the screen.
    run("tap game/pk1\n"
        "wait 500\n"
        "expect game/called.x 450\n"
        "expect game/called.scaleX 1\n"
        "wait 600\n"
        "expect game/called.x -500\n");
    EXPECT_TRUE(game().mouseChildren);
}

// The release is heard by the game: a miss over it flies the item back in 0.3 s.
TEST_F(Parameters, AReleaseOverTheGameMissesWithTheSlowerFlyBack) {
    run(std::string(kToMain) + "tap game/h1\n" + take("pk4") +
        "press game/pannals/content/md4\n"
        "expect game/pannals/content/md4 hidden\n"
        "release game/box\n"
        "wait 200\n"
        "expect game.coomonboo true\n"
        "wait 100\n"
        "expect game.coomonboo false\n"
        "expect game/pannals/content/md4 visible\n"
        "expect game.box_hit false\n");
}

// The end of a run clears the record at once and stops timed play; the final page after it
// also switches the sounds back on.
TEST_F(Parameters, TheEndOfARunClearsTheRecordAndTheSoundSwitches) {
    writeStore("testroom", {{"lastFrame", 6}, {"score", 7}});
    run("tap game/loadbtn\n"
        "expect game label \"f2\"\n"
        "expect store testroom lastFrame 6\n");
    game().ef_mut = true;   // effects muted by the shell's sound button
    game().gotoAndStop(8);  // the test room's escape
    run("waitfor game/drs frame 3 1000\n"
        "expect game label \"f4\"\n"
        "expect store testroom empty\n"
        "expect game.gameStatus true\n"
        "expect game.gametimeStart false\n"
        "expect game.ef_mut true\n"
        "wait 300\n"
        "expect game label \"finalpages\"\n"
        "expect game.ef_mut false\n");
}

// The guard's end unhooks the release of the drop it guarded only: a drag started while the
// guard is pending keeps its release, so its drop is not lost and the pointer comes back.
TEST_F(Parameters, DragStartedDuringTheGuardKeepsItsRelease) {
    startFast();
    run(std::string(kToMain) + "tap game/h1\nwait 20\n" + take("pk1") + take("pk4") +
        "drag game/pannals/content/md1 game/box\n"
        "expect game.box_hit true\n"
        "expect game.abcdefgh true\n"
        "press game/pannals/content/md4\n"
        "wait 100\n"
        "expect game.abcdefgh false\n"
        "release game/box\n"
        "expect game.t_used true\n"
        "expect game/box frame 3\n");
    EXPECT_FALSE(app_->player().pointerHidden());
}

// Once a drag is over, the guard's end lets go of the release it guarded: a later tap over
// the target is only a tap.
TEST_F(Parameters, AfterTheGuardATapOverATargetUsesNothing) {
    run(std::string(kToMain) + "tap game/h1\n" + take("pk3a") +
        "drag game/pannals/content/md3 game/holder\n"
        "expect game/holder frame 2\n"
        "wait 400\n"
        "expect game.abcdefgh false\n"
        "tap game/holder\n"
        "wait 400\n"
        "expect game/holder frame 2\n"
        "expect game.h2 false\n");
}

}  // namespace tpltest
