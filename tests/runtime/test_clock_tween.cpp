/*
 * Steps clocks, tweens, easing curves and frame ticks by hand and checks where they stand, so
 * results depend on the amounts passed to advance and not on real time. The clock tests use a bare
 * rt::Clock, while the Core tests start a player and, where they need something to move, register
 * a Box and put it on the stage. Callbacks write to locals captured by reference, which the checks
 * read after a step. Tweens complete on an exact millisecond, but values in between move on frame
 * ticks, so checks made in mid-course use ranges or tolerances.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "core_fixture.h"

using namespace coretest;
using rt::Clip;

namespace {

TEST(ClockTest, SameDueRunsInSchedulingOrderAndIntervalsRepeat) {
    rt::Clock clock;
    std::vector<std::string> log;
    clock.setTimeout(100, [&] { log.push_back("a"); });
    rt::TimerId iv = clock.setInterval(50, [&] { log.push_back("iv@" + std::to_string(clock.now())); });
    clock.setTimeout(100, [&] { log.push_back("b"); });
    // One step crosses the due times 50 and 100. During a callback now() gives that timer's due
    // time, not the target of 120, hence "iv@50" and "iv@100" in the log.
    clock.advance(120);
    // The interval's second run was scheduled at 50, after both timeouts.
    EXPECT_EQ(log, (std::vector<std::string>{"iv@50", "a", "b", "iv@100"}));
    clock.clear(iv);
    clock.clear(iv);      // harmless twice
    clock.clear(12345);   // and unknown
    // Moves from 120 to 320. An interval still alive would run at 150, 200, 250 and 300 and bring
    // the log to 8 entries.
    clock.advance(200);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(clock.now(), 320);
}

TEST(ClockTest, IntervalMayClearItselfAndStartAnother) {
    rt::Clock clock;
    int a = 0, b = 0;
    // Declared ahead of the call because the callback reads the id through its reference, after
    // the assignment has been made.
    rt::TimerId first = 0;
    first = clock.setInterval(10, [&] {
        ++a;
        clock.clear(first);
        clock.setInterval(10, [&] { ++b; });
    });
    // The first interval runs at 10 and clears itself. Its replacement counts from 10, not from
    // 35, so it runs at 20 and 30 within this same step.
    clock.advance(35);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

// Each case ends at a fixed time that must not wrap round to a negative value. The furthest the
// clock gets is kMax - 1.
TEST(ClockTest, TimeNeverOverflowsAtTheEndOfTheClock) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        std::function<void(rt::Clock&, int& runs)> steps;
        std::int64_t now;  // where the clock stands afterwards
        int runs;          // how many timer calls ran
    };
    const Case cases[] = {
        {"AdvanceTwiceByTheMost", [](rt::Clock& c, int&) { c.advance(kMax); c.advance(kMax); }, kMax - 1, 0},
        {"AdvanceFromLateByTheMost", [](rt::Clock& c, int&) { c.advance(kMax - 10); c.advance(kMax); }, kMax - 1, 0},
        {"TimeoutBeyondTheEndNeverRuns",
         [](rt::Clock& c, int& runs) {
             c.advance(10);
             // Set at time 10, so a plain sum of now and delay would overflow. The timeout must
             // count as unreachable instead of falling due in the past.
             c.setTimeout(kMax, [&runs] { ++runs; });
             c.advance(1000);
             c.advance(kMax);
         },
         kMax - 1, 0},
        {"IntervalStopsAtTheEnd",
         [](rt::Clock& c, int& runs) {
             // The period is 2^62, so the first run is within reach, but the second would be due
             // at 2^63, one more than the type can hold.
             c.setInterval(kMax / 2 + 1, [&runs] { ++runs; });
             c.advance(kMax);
             c.advance(kMax);
         },
         kMax - 1, 1},
        {"TimeoutJustBeforeTheEndRuns",
         [](rt::Clock& c, int& runs) {
             // Due on the last millisecond the clock reaches, which still counts as reached.
             c.setTimeout(kMax - 1, [&runs] { ++runs; });
             c.advance(kMax);
         },
         kMax - 1, 1},
        {"NegativeStepsNeverGoBack", [](rt::Clock& c, int&) { c.advance(50); c.advance(-40); c.advance(std::numeric_limits<std::int64_t>::min()); }, 50, 0},
    };
    for (const Case& k : cases) {
        rt::Clock clock;
        int runs = 0;
        k.steps(clock, runs);
        EXPECT_EQ(clock.now(), k.now) << k.name;
        EXPECT_EQ(runs, k.runs) << k.name;
    }
}

TEST_F(Core, TimersAndTweensBoundToAClipDieWithIt) {
    reg.addPlain("Box", rt::Timeline{.look = square()});
    start();
    auto box = player->create("Box");
    player->stage().addChild(box);
    bool fired = false, completed = false;
    box->setTimeout(100, [&] { fired = true; });
    rt::TweenDesc desc;
    desc.durationMs = 200;
    desc.x = 100;
    desc.onComplete = [&] { completed = true; };
    player->tweens().to(box.get(), desc);
    // The stage and the local pointer both hold the clip, so both must let go before it is
    // destroyed.
    box->removeFromParent();
    box.reset();  // destroyed
    // Goes well past the timeout at 100 and the tween's end at 200, so either callback would have
    // shown up by now.
    player->advance(500);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(completed);
}

TEST_F(Core, TweenEndsExactlyOnTimeReplacesPropertiesAndCompletesOnce) {
    reg.addPlain("Box", rt::Timeline{.look = square()});
    start();
    auto box = player->create("Box");
    player->stage().addChild(box);
    int done = 0, replacedDone = 0;
    rt::TweenDesc first;
    first.durationMs = 1000;
    first.x = 100;
    first.y = 50;
    first.onComplete = [&] { ++replacedDone; };
    player->tweens().to(box.get(), first);
    player->advance(500);
    EXPECT_GT(box->x, 50);  // quadratic ease-out is past half way at half time
    EXPECT_LT(box->x, 100);
    // Takes x away from the first tween at 500 but leaves it y. With the delay it ends at 500 +
    // 100 + 500 = 1100.
    rt::TweenDesc second;
    second.durationMs = 500;
    second.delayMs = 100;
    second.x = -500;
    second.ease = {rt::Transition::Sine, rt::EaseDir::In};
    second.onComplete = [&] { ++done; };
    player->tweens().to(box.get(), second);
    // Stops at 1099, one millisecond short of the end. The first tween has run out at 1000 on the
    // way and completes even though it lost x.
    player->advance(599);
    EXPECT_EQ(done, 0);
    player->advance(1);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(box->x, -500);
    EXPECT_DOUBLE_EQ(box->y, 50);  // the first tween kept y and ended on time
    EXPECT_EQ(replacedDone, 1);
    player->advance(2000);
    EXPECT_EQ(done, 1);
}

TEST_F(Core, ASequenceRunsItsStepsInTurnAndStopsWhereAStepIsTakenOver) {
    reg.addPlain("Box", rt::Timeline{.look = square()});
    start();
    auto box = player->create("Box");
    player->stage().addChild(box);
    std::vector<std::string> log;
    auto step = [&](std::int64_t ms, double x, const std::string& name) {
        rt::TweenDesc s;
        s.durationMs = ms;
        s.x = x;
        // The name is copied because the parameter is gone by the time the step completes, whereas
        // the log is shared by reference.
        s.onComplete = [&log, name] { log.push_back(name); };
        return s;
    };
    player->tweens().sequence(box.get(), {step(500, 100, "fly"), step(300, 40, "shrink")}, [&] { log.push_back("done"); });
    player->advance(499);
    EXPECT_TRUE(log.empty());
    player->advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"fly"}));
    EXPECT_DOUBLE_EQ(box->x, 100);
    player->advance(300);
    EXPECT_EQ(log, (std::vector<std::string>{"fly", "shrink", "done"}));
    EXPECT_DOUBLE_EQ(box->x, 40);

    // A step taken over by another tween of the same property ends the sequence uncompleted.
    log.clear();
    // The first step is taken over at 200, so "fly" does not complete, "shrink" does not start and
    // the final callback stays silent. Only the intruder reports, at 300.
    player->tweens().sequence(box.get(), {step(500, 0, "fly"), step(300, 10, "shrink")}, [&] { log.push_back("done"); });
    player->advance(200);
    player->tweens().to(box.get(), step(100, 500, "other"));
    player->advance(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));

    // No steps: done at once.
    bool empty = false;
    // With nothing to run, the callback is called before sequence returns, and the returned id is
    // 0.
    EXPECT_EQ(player->tweens().sequence(box.get(), {}, [&] { empty = true; }), 0);
    EXPECT_TRUE(empty);
}

TEST_F(Core, ATweenLongerThanTheClockNeverEndsAndANegativeTimeCountsAsNone) {
    reg.addPlain("Box", rt::Timeline{.look = square()});
    start();
    auto box = player->create("Box");
    player->stage().addChild(box);
    bool endless = false, atOnce = false;
    rt::TweenDesc forever;
    forever.delayMs = rt::Clock::kNever;
    forever.durationMs = rt::Clock::kNever;
    forever.x = 100;
    forever.onComplete = [&] { endless = true; };
    player->tweens().to(box.get(), forever);
    rt::TweenDesc none;
    none.delayMs = -50;
    none.durationMs = -1000;
    // Moves y only, so it leaves the endless tween's hold on x alone.
    none.y = 40;
    none.onComplete = [&] { atOnce = true; };
    player->tweens().to(box.get(), none);
    player->advance(1);
    EXPECT_TRUE(atOnce);
    EXPECT_DOUBLE_EQ(box->y, 40);
    // After a whole day x has not left 0, yet the tween still counts as running.
    player->advance(24 * 60 * 60 * 1000);
    EXPECT_FALSE(endless);
    EXPECT_DOUBLE_EQ(box->x, 0);
    EXPECT_TRUE(player->tweens().running(box.get()));
}

TEST_F(Core, CurveTweenPassesNearItsControlPoint) {
    reg.addPlain("Box", rt::Timeline{.look = square()});
    start();
    auto box = player->create("Box");
    player->stage().addChild(box);
    rt::TweenDesc desc;
    desc.durationMs = 1000;
    desc.ease = {rt::Transition::Linear, rt::EaseDir::In};
    desc.x = 100;
    desc.y = 0;
    // At half time a quadratic curve from (0, 0) gives y = 2 * 0.5 * 0.5 * 100 = 50, though both
    // ends lie at y = 0. The tolerance of 5 covers the extra frame, which adds about 4 to x.
    desc.controls = {{50, 100}};
    player->tweens().to(box.get(), desc);
    player->advance(500);
    player->advanceFrames(1);  // values move on frame ticks
    EXPECT_NEAR(box->x, 50, 5);
    EXPECT_NEAR(box->y, 50, 5);  // a quadratic curve is half way to its control point
    // Killing the tween leaves the box where it stands, with no jump to the end value.
    player->tweens().killOf(box.get());
    double stoodAt = box->x;
    player->advance(1000);
    EXPECT_DOUBLE_EQ(box->x, stoodAt);
}

TEST(EaseTest, TableOfTransitionsKeepsEnds) {
    for (auto tr : {rt::Transition::Linear, rt::Transition::Sine, rt::Transition::Quad, rt::Transition::Cubic,
                    rt::Transition::Expo, rt::Transition::Circ, rt::Transition::Back, rt::Transition::Elastic,
                    rt::Transition::Bounce}) {
        for (auto dir : {rt::EaseDir::In, rt::EaseDir::Out, rt::EaseDir::InOut}) {
            EXPECT_NEAR(rt::applyEase({tr, dir}, 0), 0, 1e-9);
            EXPECT_NEAR(rt::applyEase({tr, dir}, 1), 1, 1e-9);
        }
    }
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_NEAR(rt::applyEase({}, 0.5), 0.75, 1e-9);  // the default: quadratic ease-out
}

TEST_F(Core, FrameTicksFollowTheFrameRate) {
    start();
    player->advance(1000);
    EXPECT_EQ(player->frameCount(), 24);
    // Counts in whole frames, so exactly three ticks are added whatever the frame rate.
    player->advanceFrames(3);
    EXPECT_EQ(player->frameCount(), 27);
}

TEST_F(Core, EnterFrameReachesListenersOncePerTick) {
    start();
    int ticks = 0;
    player->stage().on(rt::Event::EnterFrame, "watch", [&](auto&) {
        // The listener removes itself while its own event is being delivered. The remaining three
        // of the five ticks must not reach it.
        if (++ticks == 2) player->stage().off(rt::Event::EnterFrame, "watch");
    });
    player->advanceFrames(5);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
