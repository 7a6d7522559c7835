/*
 * Drives a small tree of clips through jumps, ticks and removals, and checks which children exist
 * and in which order frame scripts run. The fixture registers four linked timelines first; each of
 * its tests then calls start, makes P the root and moves it. Hooks act from inside a running frame
 * script, and the shared journal records entries as name and frame, so nested and pending entries
 * show up as an order of strings. The child path test needs no player and builds its tree by hand.
 */
#include "core_fixture.h"

using namespace coretest;
using rt::Clip;
using rt::place;

namespace {

// Parent: 4 frames, "two" labels frame 2; child A placed on 2-3, child B on 2 only.
// A holds grandchild G on its frame 1. A's frame 3 is its "end".
struct Timelines : Core {
    void SetUp() override {
        Core::SetUp();
        rt::Timeline g;
        g.look = square();
        reg.add<Logged>("G", g);
        rt::Timeline a;
        a.frames = 3;
        a.autoplay = false;
        // G covers all three frames of A, so a jump of a from 1 to 3 keeps the same g and its
        // pending entry.
        a.placements = {place("G", "g", 1, 3)};
        reg.add<Logged>("A", a);
        reg.add<Logged>("B", rt::Timeline{.look = square()});
        rt::Timeline p;
        p.frames = 4;
        p.autoplay = false;
        p.labels = {{"two", 2}, {"four", 4}};
        // The second A on frame 4 shares class and name with the first but is a separate
        // placement, so going from 3 to 4 replaces the instance.
        p.placements = {place("A", "a", 2, 3), place("B", "b", 2, 2), place("A", "a", 4, 4)};
        reg.add<Logged>("P", p);
    }
    // The unchecked cast holds only once P, registered as Logged, has been set as root.
    Logged* root() { return static_cast<Logged*>(player->root()); }
};

TEST_F(Timelines, EntryBuildsSubtreeThenRunsParentThenPendingChildren) {
    start();
    player->setRoot("P");
    std::vector<std::string> seenByScript;
    // Children are built before the parent's script runs, so the hook already finds a and, one
    // level deeper, g, although neither has run its own frame 1.
    root()->hook = [&](Logged& self, int frame) {
        if (frame == 2) {
            seenByScript.push_back(self.child("a") ? "a" : "-");
            seenByScript.push_back(self.find("g") ? "g" : "-");
        }
    };
    // Drops what was logged while the root was set up, so that only the jump's entries are
    // compared.
    journal().clear();
    ASSERT_TRUE(root()->gotoAndStop("two"));
    EXPECT_EQ(seenByScript, (std::vector<std::string>{"a", "g"}));
    // Depth first in placement order: a, then g inside it, then b.
    EXPECT_EQ(journal(), (std::vector<std::string>{"P:2", "a:1", "g:1", "b:1"}));
}

TEST_F(Timelines, SameFrameJumpRunsNoScriptButStopsOrPlays) {
    start();
    player->setRoot("P");
    root()->gotoAndStop(2);
    journal().clear();
    // The root already stands on frame 2, so the call succeeds and changes only the playing state.
    EXPECT_TRUE(root()->gotoAndPlay(2));
    EXPECT_TRUE(root()->isPlaying());
    EXPECT_TRUE(root()->gotoAndStop(2));
    EXPECT_FALSE(root()->isPlaying());
    EXPECT_TRUE(journal().empty());
}

TEST_F(Timelines, MissingFrameOrLabelIsRefusedWithTrace) {
    start();
    player->setRoot("P");
    root()->gotoAndStop(2);
    journal().clear();
    // Frames count from 1 to 4 here, so 9 and 0 are both out of range; a refused jump leaves the
    // frame as it was.
    EXPECT_FALSE(root()->gotoAndStop(9));
    EXPECT_FALSE(root()->gotoAndStop(0));
    EXPECT_FALSE(root()->gotoAndPlay("nowhere"));
    EXPECT_EQ(root()->currentFrame(), 2);
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(trace.contains("nowhere"));
}

TEST_F(Timelines, ChildJumpedBeforeItsTurnSkipsItsFrameOneEntry) {
    start();
    player->setRoot("P");
    root()->hook = [](Logged& self, int frame) {
        // The jump runs a's frame 3 at once, nested in P:2, and uses up the entry a still had
        // pending.
        if (frame == 2) self.findAs<Clip>("a")->gotoAndStop(3);
    };
    journal().clear();
    root()->gotoAndStop(2);
    // a's frame 3 ran inside the parent's script; its frame 1 never runs; g still enters.
    EXPECT_EQ(journal(), (std::vector<std::string>{"P:2", "a:3", "g:1", "b:1"}));
}

TEST_F(Timelines, PendingEntrySurvivesParentsOwnJumpWhileChildStays) {
    start();
    player->setRoot("P");
    root()->hook = [](Logged& self, int frame) {
        if (frame == 2) self.gotoAndStop(3);  // a stays (2-3), b leaves
    };
    journal().clear();
    root()->gotoAndStop(2);
    // P:3 runs nested in P:2, before any child. Then a, whose range covers both frames, gets its
    // delayed entry, while b's is dropped with b.
    EXPECT_EQ(journal(), (std::vector<std::string>{"P:2", "P:3", "a:1", "g:1"}));
    EXPECT_EQ(root()->currentFrame(), 3);
    EXPECT_EQ(root()->child("b"), nullptr);
}

TEST_F(Timelines, PlacementKeepsInstanceInsideRangeAndNewPlacementIsFresh) {
    start();
    player->setRoot("P");
    root()->gotoAndStop(2);
    Clip* a = root()->child("a");
    // A marker value: 42 surviving on frame 3 shows the instance was kept, and 0 on frame 4 shows
    // a new one.
    a->x = 42;
    root()->gotoAndStop(3);
    EXPECT_EQ(root()->child("a"), a);
    EXPECT_EQ(a->x, 42);
    EXPECT_EQ(root()->child("b"), nullptr);
    root()->gotoAndStop(4);  // same class and name, another placement
    ASSERT_NE(root()->child("a"), nullptr);
    EXPECT_EQ(root()->child("a")->x, 0);
    root()->gotoAndStop(1);
    EXPECT_EQ(root()->numChildren(), 0);
}

TEST_F(Timelines, PlayingAdvancesPerTickAndWraps) {
    start();
    player->setRoot("P");
    root()->gotoAndPlay(3);
    player->advanceFrames(1);
    EXPECT_EQ(root()->currentFrame(), 4);
    player->advanceFrames(1);
    // Only playing wraps from 4 to 1. Stepping does not: prevFrame stays on 1 and nextFrame stays
    // on 4.
    EXPECT_EQ(root()->currentFrame(), 1);
    root()->stop();
    root()->prevFrame();
    EXPECT_EQ(root()->currentFrame(), 1);
    root()->gotoAndStop(4);
    root()->nextFrame();
    EXPECT_EQ(root()->currentFrame(), 4);
}

TEST_F(Timelines, LabelsCurrentAndExact) {
    start();
    player->setRoot("P");
    root()->gotoAndStop(3);
    // The current label is the nearest one at or before the frame, so frame 3 still reports "two"
    // from frame 2; frameLabel wants an exact match.
    EXPECT_EQ(root()->currentLabel(), "two");
    EXPECT_EQ(root()->frameLabel(), "");
    root()->gotoAndStop(4);
    EXPECT_EQ(root()->frameLabel(), "four");
    EXPECT_EQ(root()->frameOf("two"), 2);
    // 0 can mean "no such label" because frames start at 1.
    EXPECT_EQ(root()->frameOf("none"), 0);
}

TEST_F(Timelines, ScriptThatJumpsItsClipRunsToItsEndAgainstTheNewFrame) {
    start();
    player->setRoot("P");
    // Starts at 0, which is no frame, so the check for 4 also proves that the hook ran.
    int frameAfterJump = 0;
    root()->hook = [&](Logged& self, int frame) {
        if (frame == 2) {
            self.gotoAndStop(4);
            frameAfterJump = self.currentFrame();
        }
    };
    root()->gotoAndStop(2);
    EXPECT_EQ(frameAfterJump, 4);
}

TEST_F(Timelines, RemovingAClipInsideItsOwnScriptIsSafe) {
    start();
    player->setRoot("P");
    root()->gotoAndStop(2);
    auto* a = root()->findAs<Logged>("a");
    a->hook = [](Logged& self, int frame) {
        if (frame == 2) {
            // The parent lets go of the clip here while its script is still on the stack;
            // something must hold it until the entry ends, or the next write would touch freed
            // memory. Afterwards the test asks only the root, not a.
            self.removeFromParent();
            self.x = 5;  // still alive until the entry unwinds
        }
    };
    a->gotoAndStop(2);
    EXPECT_EQ(root()->child("a"), nullptr);
}

TEST_F(Timelines, CodeAddedChildrenStayAcrossFramesAndFindIsNearestFirst) {
    start();
    player->setRoot("P");
    root()->gotoAndStop(2);
    auto extra = player->create("B", "g");
    root()->addChild(extra);
    rt::Player::enterNew(extra.get());
    EXPECT_EQ(root()->find("g"), extra.get());  // a direct child beats a's grandchild
    root()->gotoAndStop(4);
    // No placement put extra there, so leaving frame 2 does not remove it, while a is replaced.
    EXPECT_EQ(root()->child("g"), extra.get());
    EXPECT_EQ(root()->find("missing"), nullptr);
    root()->setChildIndex(extra.get(), 0);
    EXPECT_EQ(root()->childIndex(extra.get()), 0);
    root()->raiseToTop(extra.get());
    // Frame 4 holds the new a and extra, so extra moves from index 0 to index 1, the top.
    EXPECT_EQ(root()->childIndex(extra.get()), root()->numChildren() - 1);
}

// A path names direct children one level at a time: "" is the clip itself, a missing part or
// a name found only deeper gives null.
TEST(ClipTree, ChildPathFollowsDirectChildrenOnly) {
    auto named = [](const std::string& n) {
        auto c = std::make_shared<rt::Clip>();
        c->setName(n);
        return c;
    };
    auto top = named("top");
    // The raw pointers stay valid because top owns the whole chain until the test ends.
    rt::Clip* lock = top->addChild(named("lock"));
    rt::Clip* dial = lock->addChild(named("dial2"));
    rt::Clip* face = dial->addChild(named("face"));
    struct Case {
        const char* path;
        rt::Clip* found;
    };
    const Case cases[] = {
        {"", top.get()},         {"lock", lock},     {"lock/dial2", dial}, {"lock/dial2/face", face},
        {"dial2", nullptr},      {"lock/face", nullptr}, {"lock/none", nullptr}, {"lock/dial2/face/x", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(top->childPath(c.path), c.found) << '"' << c.path << '"';
}

}  // namespace

namespace {

// A placed child that code removed stays gone while the parent plays on inside its range,
// and comes back when the range is entered again from outside.
TEST_F(Timelines, RemovedPlacedChildReturnsOnlyWhenItsRangeIsEnteredAgain) {
    start();
    player->setRoot("P");
    root()->gotoAndStop(2);
    root()->child("a")->removeFromParent();
    // Frame 3 lies in the same 2-3 range, so moving there does not rebuild a; going back to 1
    // leaves the range, and the next jump to 2 enters it afresh.
    root()->gotoAndStop(3);
    EXPECT_EQ(root()->child("a"), nullptr);
    root()->gotoAndStop(1);
    root()->gotoAndStop(2);
    EXPECT_NE(root()->child("a"), nullptr);
}

}  // namespace
