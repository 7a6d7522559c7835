// The clip families with the options that game 1 does not use (a cover in front of the
// dials, a cover armed only once an item is placed, two gate flags, two rewards, a call into
// the game on solving, a state twin that offers its rewards), each member on a close-up of a
// small room game of its own, played through the runner.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/player.h"
#include "template/document/GameGlobals.h"
#include "template/room/RoomClasses.h"
#include "template/room/RoomGame.h"
#include "template/families/DialLock.h"
#include "template/families/FamilyLooks.h"
#include "template/families/StateTwin.h"
#include "tests/common/AppTest.h"

namespace {

using namespace tpl;

// The one list of flag names, expanded three times: into the config's progress names, the field
// table and the bool members. A flag added here reaches all three, so the spelling cannot drift
// between them.
#define FAMILY_FLAGS(X) \
    X(clue_a) X(clue_b) X(cover_open) X(round_placed) X(covered_used) X(arrows_used) X(two_used) X(paper_gone) \
    X(reward_a) X(reward_b) X(offered_taken)

// Adds no fields of its own: the flags of these tests are members of the game class below.
struct FamilyGlobals : GameGlobals {
    FamilyGlobals() : GameGlobals("familytest") {}
};

// Built once, on the first call, and then shared by reference, so the game's constructor, the
// class registration and the room timeline work from the same config.
const RoomConfig& familyConfig() {
    static const RoomConfig c = [] {
        RoomConfig r;
        r.gameName = "families";
        r.total = 4;
        r.frames = 8;
        // These frame numbers have to agree with the placements in registerFamilies: the twin
        // stands on 4, the covered lock on 5 and the item lock on 6.
        r.frameRows = documentFrames({{4, "main", FrameKind::RoomView},
                                      {5, "c1", FrameKind::CloseUp},
                                      {6, "c2", FrameKind::CloseUp},
                                      {7, "c3", FrameKind::CloseUp}},
                                     8);
        r.hotspots = {{"h1", "main", "c1", {}, false}, {"h2", "main", "c2", {}, false}, {"h3", "main", "c3", {}, false}};
        for (const char* c : {"c1", "c2", "c3"}) r.arrows.push_back({"Down_btn", c, "main", {}, true});
// The member's name becomes the string, the same string FamilyGame registers its field under.
#define FAMILY_FLAG_NAME(n) r.progressFlags.push_back(#n);
        FAMILY_FLAGS(FAMILY_FLAG_NAME)
#undef FAMILY_FLAG_NAME
        r.keysAfterHeader = flagKeys(r.progressFlags);
        // Short, so that the 50 ms the scripts wait after each move is enough for it to finish.
        r.moveWaitMs = 10;
        r.loopSound = "bgSound";
        r.take.zoomScale = 4;
        r.bar.step = 347;
        r.bar.first = 20;
        r.bar.pages = 5;
        return r;
    }();
    return c;
}

class FamilyGame : public RoomGame {
public:
    // The member initialisers below run before this body, so every flag is already false when it
    // is added by name.
    FamilyGame() : RoomGame(familyConfig()) {
#define FAMILY_ADD(n) fields().add(#n, n);
        FAMILY_FLAGS(FAMILY_ADD)
#undef FAMILY_ADD
    }
#define FAMILY_DECLARE(n) bool n = false;
    FAMILY_FLAGS(FAMILY_DECLARE)
#undef FAMILY_DECLARE
    GameGlobals& globals() const override { return GameGlobals::of<FamilyGlobals>(*player(), "FamilyGlobals"); }
};

// Builds the clip the locks and the twin share in shape. Dials named p1, p2 and so on exist only
// from dialsFrom, 70 apart: three of them stand at x -70, 0 and 70. Rewards exist only on the last
// frame, 120 apart: two stand at -60 and 60. The cover is placed on every frame, so the timeline
// alone never takes it away.
rt::Timeline lockTimeline(int frames, int dialsFrom, int dials, bool cover, std::vector<std::string> rewards) {
    rt::Timeline tl;
    tl.frames = frames;
    tl.autoplay = false;
    tl.look = {rt::box(-200, -80, 400, 160, 0xFF8090A0)};
    if (cover) tl.placements.push_back(placeBox("w1", 1, frames, 0, -120, 200, 60, 0xFF907050, "cover"));
    for (int k = 1; k <= dials; ++k)
        tl.placements.push_back(rt::place("FamilyDial", "p" + std::to_string(k), dialsFrom, frames, (k - 2) * 70.0, 0));
    double x = -60;
    for (const auto& r : rewards) {
        tl.placements.push_back(placeBox(r, frames, frames, x, 120, 60, 60, 0xFFF0E0A0, r));
        x += 120;
    }
    return tl;
}

void registerFamilies(rt::Registry& reg) {
    registerTemplateClasses(reg);
    registerFaces(reg, "FamilyDial", 10, 60, 60, 0xFFE8E8F0);
    const RoomClassNames names{"FamBar", "FamStrip", "FamProxy", "FamPanel"};
    registerRoomClasses(reg, familyConfig(), names, panelTimeline(1));

    // c1: dials behind a cover that is not remembered; the dial frame 2 arms them; the
    // opening plays from 3 (input off), input on at 5, the reward on 6; two gate flags.
    auto covered = std::make_shared<DialLockDesc>();
    // Must match the names lockTimeline gives the dials.
    covered->dialPrefix = "p";
    // Faces counted from 1, where each dial starts. One tap moves a dial by one, so two taps on
    // p1, none on p2 and one on p3 give 3, 1, 2.
    covered->answers = {3, 1, 2};
    covered->gates = {"clue_a", "clue_b"};
    covered->solvedFlag = "covered_used";
    covered->cover = true;
    covered->dialFrame = 2;
    covered->openFrom = atFrame(3);
    covered->onSolve = [](FamilyHost& g) { g.setFlag("paper_gone", true); };
    covered->offFrame = 3;
    covered->onFrame = 5;
    covered->lastFrame = 6;
    // Clip name, the flag that remembers the take, and the item number: taking pt2 sets reward_b
    // and puts 2 in the game's array.
    covered->rewards = {{"pt1", "reward_a", 1}, {"pt2", "reward_b", 2}};
    covered->clip.captions = {{1, "covered"}, {2, "shut"}, {3, "opening"}, {6, "open"}};
    std::shared_ptr<const DialLockDesc> c1 = covered;
    // The timeline has to fit the description: 6 frames for lastFrame, dials from 2 for dialFrame.
    // The lambda holds a share of the description, which keeps it alive for every lock made later.
    reg.add("FamilyCovered", [c1] { return std::make_shared<DialLock>(c1); }, lockTimeline(6, 2, 3, true, {"pt1", "pt2"}));

    // c2: waits for an item (frame 2 once `round_placed`), whose frame arms a remembered
    // cover; the cover leads to the dial frame 3; opening from 4, the last frame 5.
    auto arrows = std::make_shared<DialLockDesc>();
    arrows->dialPrefix = "p";
    // One tap on each dial, from face 1 to face 2.
    arrows->answers = {2, 2, 2};
    arrows->gates = {"clue_a"};
    arrows->solvedFlag = "arrows_used";
    arrows->cover = true;
    arrows->coverFlag = "cover_open";
    arrows->coverFrame = 2;
    arrows->dialFrame = 3;
    arrows->openFrom = atFrame(4);
    arrows->offFrame = 4;
    arrows->onFrame = 5;
    arrows->lastFrame = 5;
    // Without round_placed the clip stays on frame 1, which is not coverFrame, so a tap on the
    // cover does nothing there.
    arrows->clip.restores = {{{"round_placed"}, atFrame(2)}};
    std::shared_ptr<const DialLockDesc> c2 = arrows;
    reg.add("FamilyArrows", [c2] { return std::make_shared<DialLock>(c2); }, lockTimeline(5, 3, 3, true, {}));

    // c3 and the room view: a state twin of c1 that offers its reward.
    auto twin = std::make_shared<FlagClipDesc>();
    // Follows the flag that the c1 lock sets on solving. Both clips have 6 frames, so frame 6 is
    // the open state in each.
    twin->restores = {{{"covered_used"}, atFrame(6)}};
    twin->frames[6].stop = true;
    // A flag of its own, not reward_a: taking pt1 from the twin leaves the pt1 inside the lock
    // still on offer.
    twin->frames[6].rewards = {{"pt1", "offered_taken", 3}};
    twin->captions = {{1, "shut"}, {6, "open"}};
    std::shared_ptr<const FlagClipDesc> tw = twin;
    reg.add("FamilyTwin", [tw] { return std::make_shared<StateTwin>(tw, true); }, lockTimeline(6, 2, 3, true, {"pt1"}));

    rt::Timeline game = roomTimeline(familyConfig(), names, [](rt::Timeline& tl) {
        // The instance names given here are the ones the scripts use in their paths, such as
        // shell/lock/p1.
        tl.placements.push_back(rt::place("FamilyCovered", "lock", 5, 5, 560, 300));
        tl.placements.push_back(rt::place("FamilyArrows", "hbx", 6, 6, 560, 300));
        rt::Placement t = rt::place("FamilyTwin", "twin", 4, 4, 560, 470);
        t.scaleX = t.scaleY = 0.4;
        tl.placements.push_back(t);
    });
    reg.add<FamilyGame>("FamilyGame", std::move(game));
    reg.addSound("bgSound", rt::SoundDef{});
    reg.addSound("Button", rt::SoundDef{});
}

// Each test gets a fresh app, whose root is the small room game, and sets flags directly on it in
// between scripts.
class Families : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        startApp("FamilyGame", registerFamilies);
        game = dynamic_cast<FamilyGame*>(app_->player().root());
        // A fatal failure here keeps the test body from running, so no test uses a null game.
        ASSERT_NE(game, nullptr);
        // Goes straight to the room view, where the hotspots are, without passing through the
        // frames before it.
        game->gotoAndStop(std::string_view("main"));
    }
    void run(const std::string& script) { runScript(script); }
    FamilyGame* game = nullptr;
};

TEST_F(Families, CoverInFrontOfTheDialsTwoGatesTwoRewardsAndACallOnSolving) {
    game->clue_a = true;
    run(R"(
tap shell/h1
wait 50
expect shell/lock frame 1
expect shell/lock/p1 absent
tap shell/lock/w1
expect shell/lock frame 2
expect shell.cover_open false
tap shell/lock/p1
tap shell/lock/p1
tap shell/lock/p3
wait 300
# one gate of two: the right dials do nothing
expect shell/lock frame 2
expect shell.covered_used false
tap shell/Down_btn
wait 50
# the cover is not remembered: a new visit shows it again with every dial on frame 1
tap shell/h1
wait 50
expect shell/lock frame 1
)");
    // Set while the close-up is already showing, so the lock has to read its gates when the dials
    // are turned, not just on arrival.
    game->clue_b = true;
    // The flags are expected at once, while the clip is still on frame 2: progress is kept before
    // the opening plays. At the end the array reads 3, 2, the latest take first.
    run(R"(
tap shell/lock/w1
tap shell/lock/p1
tap shell/lock/p1
tap shell/lock/p3
expect shell.covered_used true
expect shell.paper_gone true
expect shell/lock frame 2
waitfor shell/lock frame 6 1000
expect shell.mouseChildren true
tap shell/lock/pt2
wait 1200
expect shell.reward_b true
expect shell.reward_a false
expect shell.array [2]
expect shell/lock/pt1 visible
tap shell/Down_btn
wait 50
# the room view's twin offers its own reward
expect shell/twin frame 6
tap shell/twin/pt1
wait 1200
expect shell.offered_taken true
expect shell.array [3,2]
tap shell/h1
wait 50
expect shell/lock frame 6
expect shell/lock/pt2 hidden
expect shell/lock/pt1 visible
)");
}

// A member says in words what it shows from each listed frame on: as it plays, and as a twin
// restored straight to its most advanced state.
TEST_F(Families, StateWordsFollowTheFrameShown) {
    // Looks the clip up on each call, since the lock and the twin stand on different frames of the
    // game. An absent clip gives "(none)", so the comparison fails instead of reading through
    // null.
    auto caption = [&](const char* name) { return game->find(name) ? game->find(name)->caption : "(none)"; };
    EXPECT_EQ(caption("twin"), "shut");
    game->clue_a = game->clue_b = true;
    run("tap shell/h1\nwait 50\n");
    EXPECT_EQ(caption("lock"), "covered");
    run("tap shell/lock/w1\n");
    EXPECT_EQ(caption("lock"), "shut");
    run("tap shell/lock/p1\ntap shell/lock/p1\ntap shell/lock/p3\nwait 200\n");
    const int frame = game->find("lock")->currentFrame();
    // A range, because the exact frame reached after 200 ms is not what is tested. Frame 2 would
    // mean the opening has not begun, frame 6 that it is over.
    EXPECT_TRUE(frame >= 3 && frame <= 5) << frame;
    EXPECT_EQ(caption("lock"), "opening") << "frames 3 to 5 say what frame 3 does";
    run("waitfor shell/lock frame 6 1000\n");
    EXPECT_EQ(caption("lock"), "open");
    run("tap shell/Down_btn\nwait 50\nexpect shell/twin frame 6\n");
    EXPECT_EQ(caption("twin"), "open") << "the restore's jump counts, not frame 1";
}

TEST_F(Families, ALockThatWaitsForAnItemThenItsCover) {
    game->clue_a = true;
    run(R"(
tap shell/h2
wait 50
expect shell/hbx frame 1
tap shell/hbx/w1
expect shell/hbx frame 1
tap shell/Down_btn
wait 50
)");
    // Set in the room view, before the next visit, so that arriving at the close-up restores the
    // clip to frame 2.
    game->round_placed = true;
    // The solved flag is set by the last dial, ahead of the opening, which is why leaving early
    // loses nothing. The 300 ms spent in the room view show that the dropped opening does not turn
    // input off there.
    run(R"(
tap shell/h2
wait 50
expect shell/hbx frame 2
tap shell/hbx/w1
expect shell.cover_open true
expect shell/hbx frame 3
tap shell/hbx/p1
tap shell/hbx/p2
tap shell/hbx/p3
expect shell.arrows_used true
# leaving during the wait drops the opening; the next visit shows the open lock
tap shell/Down_btn
wait 300
expect shell label main
expect shell.mouseChildren true
tap shell/h2
wait 50
expect shell/hbx frame 5
)");
}

}  // namespace
