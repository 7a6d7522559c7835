// Drawing benchmarks: a busy room view drawn offscreen by the stage renderer on SDL2's
// software renderer, as the window draws a frame that changed; one tick of the advert
// countdown on it, drawn whole or only where it changed; and the digest a window takes of a
// frame to tell whether it changed at all.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/render/StageRenderer.h"
#include "runtime/clip.h"
#include "runtime/player.h"
#include "runtime/registry.h"
#include "runtime/services.h"
#include "runtime/trace.h"

namespace {

// Appends to a named string rather than adding to a literal, as the runtime benchmarks do.
std::string numbered(const char* prefix, int n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

// Places a clip on frame 1 only and gives it its own look. The look comes by value, so the braced
// lists in the calls below are moved in, not copied again.
rt::Placement placed(const std::string& cls, const std::string& name, double x, double y, rt::Look look) {
    rt::Placement p = rt::place(cls, name, 1, 1, x, y);
    p.look = std::move(look);
    return p;
}

// A room view with everything a busy one holds: a backdrop, 30 captioned hotspots (some
// inert, some done), arrows and corner buttons, 12 props with lines and ellipses, a board
// of 64 tiles, six text fields, an open item panel with a glow, and the bar showing 4 of its
// 24 captioned icons through its window.
struct Room {
    rt::Registry registry;
    rt::Trace trace;
    // Declared after the registry and trace it is built with: members are destroyed in reverse
    // order, so the player goes first, while both still exist.
    std::unique_ptr<rt::Player> player;
    int clips = 0;

    // Registers the strip, the bar that holds it and the room, and only then builds the player, so
    // that every class the room places by name is there when it becomes the root.
    Room() {
        rt::Timeline strip;
        for (int i = 0; i < 24; ++i) {
            // Icons are 70 high and 80 apart: icon 3 ends at 10 + 240 + 70 = 320, the bottom edge
            // of the bar's window, and icon 4 starts at 330, outside it. The last one ends at
            // 1920.
            auto p = placed("", numbered("md", i + 1), 15, 10 + 80 * i,
                            {rt::box(0, 0, 70, 70, 0xFFF0E0A0), rt::label(std::to_string(i + 1), 0, 0, 70, 30, 18)});
            p.caption = numbered("Item ", i + 1);
            strip.placements.push_back(p);
        }
        registry.addPlain("Strip", strip);
        rt::Timeline bar;
        bar.look = {rt::box(0, 0, 100, 320, 0xFF604020)};
        bar.placements.push_back(rt::place("Strip", "content", 1, 1));
        registry.addPlain("Bar", bar);

        rt::Timeline room;
        room.look = {rt::box(0, 0, 1024, 600, 0xFFD8CBB0, 0), rt::label("Living room", 440, 4, 144, 20, 14)};
        auto& pl = room.placements;
        // Six columns by five rows: the last hotspot, i = 29, stands at (800, 470) and ends at
        // (910, 550), inside the 1024 x 600 backdrop.
        for (int i = 0; i < 30; ++i) {
            auto p = placed("", numbered("m", i + 1), 150 + (i % 6) * 130, 90 + (i / 6) * 95,
                            {rt::box(0, 0, 110, 80, 0x4000FF00, 0xFF306030)});
            // Any nonzero remainder gives the lock caption, so 20 hotspots carry the longer text
            // and 10 the short one.
            p.caption = i % 3 ? "Lock with 4 dials" : "Sofa";
            p.control = true;
            pl.push_back(p);
        }
        for (int i = 0; i < 12; ++i)
            pl.push_back(placed("", numbered("prop", i), 40 + i * 80, 560,
                                {rt::ellipse(0, 0, 60, 30, 0xFF8090A0), rt::line(0, 15, 60, 15, 0xFF000000, 2),
                                 rt::box(20, -10, 20, 10, 0xFFA05030)}));
        for (auto [name, x, y] : {std::tuple{"Left_btn", 110.0, 260.0}, std::tuple{"Right_btn", 965.0, 260.0},
                                  std::tuple{"Up_btn", 472.0, 10.0}, std::tuple{"Down_btn", 472.0, 550.0},
                                  std::tuple{"hm_btn", 885.0, 10.0}, std::tuple{"mute_btn", 955.0, 10.0},
                                  std::tuple{"walk_btn", 815.0, 10.0}}) {
            auto p = placed("", name, x, y, {rt::box(0, 0, 60, 45, 0xFF70A0E0)});
            p.caption = name;
            p.control = true;
            pl.push_back(p);
        }
        // An 8 x 8 grid from (760, 330) to (996, 534). It overlaps the two right-hand hotspot
        // columns, so the view also has clips lying over one another. Each label is a single
        // digit, i % 10.
        for (int i = 0; i < 64; ++i)
            pl.push_back(placed("", numbered("tile", i), 760 + (i % 8) * 30, 330 + (i / 8) * 26,
                                {rt::box(0, 0, 26, 22, 0xFFC0C8D0), rt::label(std::to_string(i % 10), 0, 0, 26, 22, 12)}));
        for (int i = 0; i < 6; ++i) {
            auto t = placed("TextField", numbered("txt", i), 700, 120 + i * 40, {rt::box(0, 0, 200, 30, 0)});
            t.text = numbered("Clue number ", i * 7);
            pl.push_back(t);
        }
        auto panel = placed("", "panel", 312, 150,
                            {rt::box(0, 0, 400, 300, 0xFFFFF8E0, 0xFF000000, 2), rt::label("A note: 4 7 1 9", 0, 40, 400, 60, 24)});
        pl.push_back(panel);
        auto b = rt::place("Bar", "pannals", 1, 1, 0, 140);
        // The window is as large as the bar's own box. The other 20 icons stay in the clip tree
        // and in the clip count, though they lie outside it.
        b.window = rt::Rect{0, 0, 100, 320};
        pl.push_back(b);
        registry.addPlain("Room", room);

        player = std::make_unique<rt::Player>(registry, rt::Services{}, trace);
        player->setRoot("Room");
        rt::Clip* root = player->root();
        // The clips looked up from here on are used without a null check, so the names must match
        // those placed above.
        root->find("panel")->glow = rt::Glow{};
        // The index counts from 0 and the names from 1: this step takes m1, m5 .. m29, and the
        // next takes m2, m9, m16, m23 and m30. Only m9 gets both settings.
        for (int i = 0; i < 30; i += 4) root->find(numbered("m", i + 1))->buttonMode = true;
        for (int i = 1; i < 30; i += 7) root->find(numbered("m", i + 1))->done = true;
        countClips(player->stage());
    }
    // Counts the clip itself and then its whole subtree. Started from the stage, the total
    // includes the stage clip as well as the room's.
    void countClips(const rt::Clip& c) {
        ++clips;
        for (auto& k : c.children()) countClips(*k);
    }
};

// A 1024 x 600 image drawn by SDL2's software renderer, with the stage renderer on it.
struct Offscreen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::unique_ptr<app::StageRenderer> stage;
    Offscreen(benchmark::State& state, rt::Trace& trace) {
        if (!renderer) {
            state.SkipWithError("no software renderer");
            return;
        }
        stage = std::make_unique<app::StageRenderer>(renderer, &trace);
        if (!stage->hasFont()) state.SkipWithError("no font: text would not be drawn");
    }
    ~Offscreen() {
        stage.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

void BM_DrawBusyRoomView(benchmark::State& state) {
    Room room;
    Offscreen target(state, room.trace);
    if (!target.stage) return;
    for (auto _ : state) {
        target.stage->draw(*room.player, app::StageView{});
        SDL_RenderFlush(target.renderer);
    }
    state.counters["clips"] = room.clips;
}
BENCHMARK(BM_DrawBusyRoomView)->Unit(benchmark::kMillisecond);

// One second of the advert countdown on the busy room view: its number changes and the
// picture is drawn again, whole (argument 0) or only where it changed (1).
void BM_DrawCountdownTick(benchmark::State& state) {
    const bool partial = state.range(0) == 1;
    Room room;
    auto count = std::make_shared<rt::TextField>();
    count->setName("SampTxt");
    count->x = 940;
    count->y = 572;
    count->width = 50;
    count->text = "60";
    auto* field = static_cast<rt::TextField*>(room.player->root()->addChild(count));
    Offscreen target(state, room.trace);
    if (!target.stage) return;
    target.stage->draw(*room.player, app::StageView{});
    int seconds = 0;
    double pixels = 0;
    for (auto _ : state) {
        field->text = std::to_string(60 - seconds++ % 60);
        if (partial) {
            SDL_Rect r = target.stage->drawChanged(*room.player, app::StageView{});
            pixels = static_cast<double>(r.w) * r.h;
        } else {
            target.stage->draw(*room.player, app::StageView{});
            pixels = 1024.0 * 600.0;
        }
        SDL_RenderFlush(target.renderer);
    }
    state.counters["pixels_drawn"] = pixels;
}
BENCHMARK(BM_DrawCountdownTick)->ArgName("partial")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DigestBusyRoomView(benchmark::State& state) {
    Room room;
    // DoNotOptimize keeps the unused digest from being dropped by the optimiser. Nothing here
    // changes the room between iterations.
    for (auto _ : state) benchmark::DoNotOptimize(app::sceneDigest(*room.player));
    state.counters["clips"] = room.clips;
}
BENCHMARK(BM_DigestBusyRoomView)->Unit(benchmark::kMicrosecond);

}  // namespace
