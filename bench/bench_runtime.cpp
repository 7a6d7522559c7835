// Runtime benchmarks: the costs that bound a frame at 24 frames per second (41.7 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "runtime/clip.h"
#include "runtime/player.h"
#include "runtime/registry.h"
#include "runtime/services.h"
#include "runtime/sim_services.h"
#include "runtime/trace.h"

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string at -O2.
std::string numbered(const char* prefix, int n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

// A tree of 2,000 clips: a root, 20 groups of 10 panels, and 8 or 9 leaves per panel; the
// first leaf of each panel (200 in all) plays a 30-frame timeline.
struct Scene {
    // The leaf count is what remains of the total, so changing the groups or panels keeps 2,000
    // clips and only shifts the number of leaves per panel.
    static constexpr int kClips = 2000, kGroups = 20, kPanels = 10;
    static constexpr int kPanelCount = kGroups * kPanels;
    static constexpr int kLeafCount = kClips - 1 - kGroups - kPanelCount;  // 1779: 8 or 9 a panel

    rt::Registry registry;
    rt::Trace trace;
    // Last of the three, so it is destroyed before the registry and trace it was built with.
    std::unique_ptr<rt::Player> player;
    int clips = 0;
    int playing = 0;

    // Builds the tree by hand with create and addChild instead of placements, counting as it goes.
    // The count starts at the root and leaves out the stage above it.
    Scene() {
        rt::Timeline still;
        still.look = {rt::box(0, 0, 40, 30, 0xFF8080C0)};
        registry.addPlain("Still", still);
        rt::Timeline looping;
        looping.frames = 30;
        looping.look = {rt::box(0, 0, 40, 30, 0xFFC08080)};
        registry.addPlain("Loop", looping);
        rt::Timeline group;
        registry.addPlain("Group", group);

        player = std::make_unique<rt::Player>(registry, rt::Services{}, trace);
        rt::Clip* root = player->stage().addChild(player->create("Group", "root"));
        ++clips;
        for (int g = 0; g < kGroups; ++g) {
            rt::Clip* grp = root->addChild(player->create("Group", numbered("g", g)));
            // Five groups to a row, 200 x 150 apart: group 19 stands at (800, 450).
            grp->x = (g % 5) * 200;
            grp->y = (g / 5) * 150;
            ++clips;
            for (int p = 0; p < kPanels; ++p) {
                rt::Clip* panel = grp->addChild(player->create("Still", numbered("p", p)));
                // Two rows of five. Panels are 40 wide and 40 apart, so they touch along a row and
                // fill the group's 200 units.
                panel->x = (p % 5) * 40;
                panel->y = (p / 5) * 60;
                ++clips;
                int index = g * kPanels + p;
                // Spreads the remainder over the first panels: 1779 / 200 is 8 with 179 left, so
                // panels 0..178 get 9 leaves and the other 21 get 8, and 179 * 9 + 21 * 8 = 1779.
                int leaves = kLeafCount / kPanelCount + (index < kLeafCount % kPanelCount ? 1 : 0);
                for (int l = 0; l < leaves; ++l) {
                    rt::Clip* leaf = panel->addChild(player->create(l == 0 ? "Loop" : "Still", numbered("l", l)));
                    leaf->x = (l % 3) * 4;
                    leaf->y = (l / 3) * 4;
                    // A 40 x 30 leaf shrinks to 10 x 7.5. With steps of 4, leaves overlap their
                    // neighbours, and the ninth, at (8, 8), still ends inside its panel.
                    leaf->scaleX = leaf->scaleY = 0.25;
                    ++clips;
                    if (l == 0) {
                        leaf->play();
                        ++playing;
                    }
                }
            }
        }
        // Called once, on the root, after the whole tree is attached and the playing leaves are
        // started.
        rt::Player::enterNew(root);
    }
};

void BM_FrameTick(benchmark::State& state) {
    Scene scene;
    // Time adds up over the iterations: each tick goes on from the frame the last one left, so the
    // playing leaves are not measured on their first frame alone.
    for (auto _ : state) scene.player->advanceFrames(1);
    state.counters["clips"] = scene.clips;
    state.counters["playing"] = scene.playing;
}
BENCHMARK(BM_FrameTick)->Unit(benchmark::kMicrosecond);

void BM_PointerHitTest(benchmark::State& state) {
    Scene scene;
    // A point over a leaf of the first group, lowest in paint order, so the search from the
    // top runs through every other group first.
    double x = 5, y = 5;
    int hits = 0;
    for (auto _ : state) {
        rt::Clip* c = scene.player->inputTarget(x, y);
        // Counting the hits lets the check after the loop reject a run in which the point missed
        // everything, which would time a different search.
        hits += c != nullptr;
        benchmark::DoNotOptimize(c);
    }
    if (hits == 0) state.SkipWithError("the hit test found nothing");
}
BENCHMARK(BM_PointerHitTest)->Unit(benchmark::kMicrosecond);

void BM_PointerPressRelease(benchmark::State& state) {
    Scene scene;
    double x = 5, y = 5;
    for (auto _ : state) {
        // Press and release go together, so each iteration begins with the pointer up again.
        scene.player->pointerDown(x, y);
        scene.player->pointerUp(x, y);
    }
}
BENCHMARK(BM_PointerPressRelease)->Unit(benchmark::kMicrosecond);

void BM_StoreFlush200Keys(benchmark::State& state) {
    namespace fs = std::filesystem;
    // The process id keeps two runs at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("escapepack-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        // The inner block ends the store service before its directory is removed.
        rt::Trace trace;
        rt::FileStoreService stores(dir, trace);
        rt::Store& store = stores.open("record");
        for (int i = 0; i < 200; ++i) {
            std::string key = numbered("key", i);
            // Five kinds of value, 40 keys of each: bool, int, double, string and a mixed list.
            switch (i % 5) {
                case 0: store.set(key, rt::Value(i % 2 == 0)); break;
                case 1: store.set(key, rt::Value(i * 7)); break;
                case 2: store.set(key, rt::Value(i * 0.5)); break;
                case 3: store.set(key, rt::Value(numbered("text value ", i))); break;
                default: store.set(key, rt::Value(rt::List{1, 2, 3, "four", true})); break;
            }
        }
        int n = 0;
        for (auto _ : state) {
            // Changes one value before each flush, so the record always differs from the one
            // flushed before. key1 already holds an int, so neither the key count nor its type
            // changes.
            store.set("key1", rt::Value(++n));
            if (!store.flush()) state.SkipWithError("flush failed");
        }
        state.counters["bytes"] = static_cast<double>(store.size());
    }
    std::error_code ec;
    // With the error code overload, a failed removal is ignored rather than thrown.
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_StoreFlush200Keys)->Unit(benchmark::kMicrosecond);

void BM_Timers10000(benchmark::State& state) {
    for (auto _ : state) {
        // A new clock for each iteration, so the time covers setting the timers as well as firing
        // them.
        rt::Clock clock;
        int fired = 0;
        // Delays run from 10 to 2009. As 37 and 2000 share no factor, each delay comes up five
        // times in 10,000 timers, and out of order: 10, 47, 84 and so on.
        for (int i = 0; i < 10000; ++i) clock.setTimeout(10 + (i * 37) % 2000, [&fired] { ++fired; });
        // One step past the longest delay, 2009, so every timer is due within this single call.
        clock.advance(2010);
        if (fired != 10000) state.SkipWithError("not every timer fired");
        benchmark::DoNotOptimize(fired);
    }
}
BENCHMARK(BM_Timers10000)->Unit(benchmark::kMicrosecond);

}  // namespace
