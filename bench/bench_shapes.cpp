// Shape overlap tests (rt::Clip::hitTestShape) as a sliding-blocks board makes them on every
// frame of a slide: the moving block against the eight other blocks and the walls around
// the board (four bars in one clip), square, round and cross-shaped blocks.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/player.h"
#include "runtime/registry.h"
#include "runtime/services.h"
#include "runtime/trace.h"

namespace {

// 3 rows of 3 blocks, 70 across on 72-unit cells, inside walls that stand 1 outside the
// cells; the board stands in the middle of the stage, as its close-up places it.
struct Board {
    rt::Registry registry;
    rt::Trace trace;
    std::unique_ptr<rt::Player> player;
    rt::Clip* board = nullptr;
    rt::Clip* walls = nullptr;
    std::vector<rt::Clip*> blocks;

    Board() {
        registry.addPlain("Square", rt::Timeline{.look = {rt::box(-35, -35, 70, 70, 0xFFE0B070)}});
        registry.addPlain("Round", rt::Timeline{.look = {rt::ellipse(-35, -35, 70, 70, 0xFF70B0E0)}});
        registry.addPlain("Cross", rt::Timeline{.look = {rt::box(-35, -13, 70, 26, 0xFFB0E070),
                                                         rt::box(-13, -35, 26, 70, 0xFFB0E070)}});
        rt::Timeline walled;
        walled.look = {rt::box(-229, -161, 458, 12, 0xFF302830), rt::box(-229, 69, 458, 12, 0xFF302830),
                       rt::box(-229, -149, 12, 218, 0xFF302830), rt::box(217, -149, 12, 218, 0xFF302830)};
        registry.addPlain("Walls", walled);
        registry.addPlain("Board", rt::Timeline{.look = {rt::box(-370, -215, 740, 440, 0xFF706880)}});
        player = std::make_unique<rt::Player>(registry, rt::Services{}, trace);
        board = player->stage().addChild(player->create("Board", "board"));
        board->x = 512;
        board->y = 300;
        walls = board->addChild(player->create("Walls", "box"));
        const char* classes[] = {"Square", "Square", "Square", "Round", "Square", "Cross", "Round", "Cross", "Square"};
        for (int k = 0; k < 9; ++k) {
            std::string name("m");  // appended: GCC 12 warns falsely (-Wrestrict) on "m" + std::string
            name += std::to_string(k + 1);
            rt::Clip* b = board->addChild(player->create(classes[k], name));
            b->x = -180 + 72 * (k % 3);
            b->y = -112 + 72 * (k / 3);
            blocks.push_back(b);
        }
    }

    // One frame of a slide: the moving block against every other block, then the walls.
    int step(rt::Clip* moving) {
        int contacts = 0;
        for (rt::Clip* other : blocks)
            if (other != moving && moving->hitTestShape(other)) ++contacts;
        if (moving->hitTestShape(walls)) ++contacts;
        return contacts;
    }
};

// One slide: the round block in the middle row goes right, 2 units a frame, from its cell
// until it meets the wall (181 frames of tests, the last one in contact).
void BM_SlideRoundBlockToTheWall(benchmark::State& state) {
    Board b;
    rt::Clip* moving = b.blocks[3];
    // Its row is cleared of the other blocks, so that it slides to the wall.
    b.blocks[4]->y = b.blocks[5]->y = 400;
    const double from = moving->x;
    int frames = 0;
    for (auto _ : state) {
        moving->x = from;
        frames = 0;
        while (frames < 400 && b.step(moving) == 0) {
            moving->x += 2;
            ++frames;
        }
    }
    if (frames != 181) state.SkipWithError("the block did not meet the wall where it stands");
    state.counters["frames"] = frames;
    state.counters["per_frame_us"] = benchmark::Counter(frames, benchmark::Counter::kIsIterationInvariantRate |
                                                                    benchmark::Counter::kInvert);
}
BENCHMARK(BM_SlideRoundBlockToTheWall)->Unit(benchmark::kMillisecond);

// Two round blocks that touch in one point, one above the other: the test that finds the
// contact.
void BM_RoundBlocksInContact(benchmark::State& state) {
    Board b;
    rt::Clip* moving = b.blocks[6];
    moving->y -= 2;  // touches m4 above it
    int contacts = 0;
    for (auto _ : state) contacts += moving->hitTestShape(b.blocks[3]);
    if (contacts != static_cast<int>(state.iterations())) state.SkipWithError("the blocks do not touch");
}
BENCHMARK(BM_RoundBlocksInContact)->Unit(benchmark::kMicrosecond);

}  // namespace
