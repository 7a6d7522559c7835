// Partial redraws: a picture kept on its target and drawn again only where it changed
// (StageRenderer::drawChanged) is, pixel for pixel, the picture a whole draw gives, after
// every kind of change a screen goes through; and a small change draws a small region.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_host.h"
#include "app/render/StageRenderer.h"
#include "app/runner.h"
#include "screens.h"
#include "runtime/clip.h"

namespace {

namespace fs = std::filesystem;

// A software-rendered target of its own.
struct Canvas {
    // Each of these three stands on the one before: the renderer draws into the surface, the stage
    // draws through the renderer. When one step of the constructor fails, the later ones stay
    // null.
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<app::StageRenderer> stage;
    Canvas(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (renderer) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            stage = std::make_unique<app::StageRenderer>(renderer);
        }
    }
    // Torn down in reverse order of creation. The reset is explicit because a member is destroyed
    // only after this body, when the renderer the stage was built on would be gone.
    ~Canvas() {
        stage.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    // False as well when the constructor stopped early, so the tests skip instead of drawing
    // through a null stage.
    bool ok() const { return stage && stage->hasFont(); }
    std::vector<std::uint32_t> pixels() {
        // SDL may hold draw commands back in a batch; the flush puts them on the surface before
        // its memory is read.
        SDL_RenderFlush(renderer);
        std::vector<std::uint32_t> out(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
        // The pitch, a row's length in bytes, may exceed w * 4, so rows are copied singly: row y
        // starts at byte y * pitch in the surface and at index y * w in the packed copy.
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(&out[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w)],
                        static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                        static_cast<std::size_t>(surface->w) * 4);
        return out;
    }
};

int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

using rendertest::plain;

// A screen with every kind of drawing: boxes, ellipses, lines, a turned and a faded clip,
// text fields, captioned controls (one inert), a clip done, a glowing clip with children and
// a bar showing part of its strip through a window.
void registerScreen(rt::Registry& r) {
    // Icon i covers y 10 + 80i to 80 + 80i. Icon 3 ends at 320 and icon 4 starts at 330, the lower
    // edge of the bar's window, so four icons show until content is moved.
    rt::Timeline strip;
    for (int i = 0; i < 8; ++i) {
        auto p = plain("icon" + std::to_string(i), 10, 10 + 80 * i, {rt::box(0, 0, 70, 70, 0xFFF0E0A0), rt::label(std::to_string(i + 1), 0, 0, 70, 30, 18)});
        p.caption = "Item " + std::to_string(i + 1);
        strip.placements.push_back(p);
    }
    r.addPlain("Strip", strip);
    rt::Timeline bar;
    bar.look = {rt::box(0, 0, 90, 330, 0xFF604020)};
    bar.placements.push_back(rt::place("Strip", "content", 1, 1));
    r.addPlain("Bar", bar);
    rt::Timeline holder;
    holder.look = {rt::box(0, 0, 120, 90, 0xFFC0D0E0, 0xFF000000, 2)};
    holder.placements.push_back(plain("inner", 20, 20, {rt::ellipse(0, 0, 50, 40, 0xFF8040A0), rt::line(0, 20, 80, 60, 0xFF000000, 3)}));
    r.addPlain("Holder", holder);

    rt::Timeline tl;
    tl.look = {rt::box(0, 0, 1024, 600, 0xFFD8CBB0, 0), rt::label("A room", 440, 4, 144, 20, 14)};
    auto& pl = tl.placements;
    // The remainder gives the column and the quotient the row: m5 stands at x 150 + 1 * 150 = 300,
    // y 80 + 1 * 120 = 200. Boxes of 120 by 90 leave gaps of 30 both ways.
    for (int i = 0; i < 8; ++i) {
        auto p = plain("m" + std::to_string(i), 150 + (i % 4) * 150, 80 + (i / 4) * 120, {rt::box(0, 0, 120, 90, 0x4000FF00, 0xFF306030)});
        p.caption = i % 2 ? "Lock with 4 dials" : "Sofa";
        p.control = true;
        pl.push_back(p);
    }
    pl.push_back(plain("disc", 200, 350, {rt::ellipse(0, 0, 90, 60, 0xFF0000FF, 0xFF000000, 2)}));
    // The box is centred on the clip's origin, so turning the clip spins it in place around 420,
    // 400.
    auto turned = plain("turned", 420, 400, {rt::box(-40, -40, 80, 80, 0xFF00AA00, 0)});
    turned.rotation = 30;
    pl.push_back(turned);
    auto faded = plain("faded", 520, 340, {rt::box(0, 0, 80, 80, 0xFF000000, 0)});
    faded.alpha = 0.5;
    pl.push_back(faded);
    pl.push_back(rt::place("Holder", "holder", 1, 1, 700, 350));
    pl.push_back(plain("rod", 40, 560, {rt::line(0, 0, 300, 0, 0xFF000000, 6)}));
    for (int i = 0; i < 3; ++i) {
        auto t = rt::place("TextField", "txt" + std::to_string(i), 1, 1, 700, 470 + i * 30);
        t.look = {rt::box(0, 0, 200, 30, 0)};
        t.text = "Clue number " + std::to_string(i * 7);
        pl.push_back(t);
    }
    auto countdown = rt::place("TextField", "count", 1, 1, 940, 572);
    countdown.look = {rt::box(0, 0, 50, 24, 0)};
    countdown.text = "60";
    pl.push_back(countdown);
    auto b = rt::place("Bar", "bar", 1, 1, 0, 140);
    b.window = rt::Rect{0, 0, 90, 330};
    pl.push_back(b);
    r.addPlain("Screen", tl);
}

struct PartialRedraw : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("escapepack-partial-" + std::to_string(::getpid()));
    void TearDown() override { fs::remove_all(dir); }
    app::AppOptions options(const std::string& root) { return rendertest::headlessOptions(root, dir / "data"); }
};

TEST_F(PartialRedraw, EveryChangeDrawsThePixelsOfAWholeDraw) {
  // The second view puts edges between pixels: after its move of 7.3 the disc's x of 207.3 lands
  // on 207.3 * 0.8 + 37 = 202.84, where a region rounded too tightly would leave stale pixels.
  for (const app::StageView& view : {app::StageView{}, app::StageView{0.8, 0.8, 37, 0}}) {
    // The second pass starts without the stores the first one wrote.
    fs::remove_all(dir);
    app::HeadlessApp host(options("Screen"), registerScreen);
    ASSERT_TRUE(host.start());
    rt::Player& player = host.player();
    rt::Clip* root = player.root();
    ASSERT_NE(root, nullptr);
    // The search goes below the root's own children: inner lies in holder, and content in bar.
    auto at = [&](const char* name) {
        rt::Clip* c = root->find(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    };
    auto text = [&](const char* name) { return dynamic_cast<rt::TextField*>(at(name)); };
    ASSERT_NE(text("count"), nullptr);
    // A control is drawn faded until its buttonMode is set, so m1 is armed here for a later step
    // to turn inert.
    at("m1")->buttonMode = true;

    struct Step {
        const char* what;
        std::function<void()> change;
        double mostArea;  // the largest share of the stage the region drawn may take
    };
    // The steps run in this order on one player and build on each other: the clip must be hidden
    // before it can show again, and holder must glow before its child moves inside the glow.
    const std::vector<Step> steps = {
        {"nothing changes", [] {}, 0},
        {"the countdown ticks", [&] { text("count")->text = "59"; }, 0.01},
        {"the countdown ticks again", [&] { text("count")->text = "58"; }, 0.01},
        {"a clip moves", [&] { at("disc")->x += 7.3; }, 0.05},
        {"a turned clip turns on", [&] { at("turned")->rotation += 17; }, 0.05},
        {"a clip hides", [&] { at("faded")->visible = false; }, 0.05},
        {"it shows again, fainter", [&] { at("faded")->visible = true; at("faded")->alpha = 0.3; }, 0.05},
        {"a clip comes to the top", [&] { root->raiseToTop(at("disc")); }, 0.05},
        {"a glow around a clip with children", [&] { at("holder")->glow = rt::Glow{}; }, 0.1},
        {"a child of the glowing clip moves", [&] { at("inner")->y += 5; }, 0.1},
        {"the bar pages on behind its window", [&] { at("content")->y -= 80; }, 0.1},
        {"a caption changes", [&] { at("m2")->caption = "Open"; }, 0.05},
        {"a lock is done", [&] { at("m3")->done = true; }, 0.05},
        {"a control turns inert", [&] { at("m1")->buttonMode = false; }, 0.05},
        {"a text changes length", [&] { text("txt1")->text = "A much longer clue that wraps"; }, 0.05},
        {"lines drawn at run time", [&] {
             // The path is in the rod's own coordinates. With the rod at 40, 560 it runs from 40,
             // 540 to 160, 500, so the region to redraw must reach beyond what the rod covered
             // before.
             auto& g = at("rod")->graphics();
             g.lineStyle(3, 0xFF0000, 1);
             g.moveTo(0, -20);
             g.lineTo(120, -60);
         }, 0.1},
        {"a clip is removed", [&] { at("m5")->removeFromParent(); }, 0.05},
        {"an interstitial advert shows", [&] {
             host.banner().setMode(rt::AdMode::Fill);
             host.banner().loadInterstitial("test", true);
             player.advance(2000);
         }, 1},
        {"the advert closes", [&] {
             host.banner().close();
             player.advance(2000);
         }, 1},
    };
    {
        // The margin of 8 pixels to the right and below is compared too, so drawing that strays
        // past the stage counts as a difference. The scaled view gives 819.2 + 37 + 8, cut to 864,
        // by 488.
        const int w = static_cast<int>(1024 * view.scaleX + view.offsetX + 8), h = static_cast<int>(600 * view.scaleY + 8);
        Canvas kept(w, h);
        if (!kept.ok()) GTEST_SKIP() << "no font";
        // This whole draw is the picture drawChanged starts from. The canvas then lives through
        // every step, so a stale pixel left by one step can still be caught in the next.
        kept.stage->draw(player, view);
        for (const Step& step : steps) {
            step.change();
            SDL_Rect drawn = kept.stage->drawChanged(player, view);
            Canvas whole(w, h);
            whole.stage->draw(player, view);
            const std::string where = std::string(step.what) + " (view scale " + std::to_string(view.scaleX) + ")";
            EXPECT_EQ(differing(kept.pixels(), whole.pixels()), 0) << where;
            // The limits are shares of the scaled stage: 0.01 of 1024 by 600 is 6144 pixels. The
            // 1e-9 only absorbs rounding; a single pixel is about 1.6e-6 of the stage, so a limit
            // of 0 still demands an empty rectangle.
            const double area = static_cast<double>(drawn.w) * drawn.h / (std::ceil(1024 * view.scaleX) * std::ceil(600 * view.scaleY));
            EXPECT_LE(area, step.mostArea + 1e-9) << where << ": " << drawn.w << " x " << drawn.h << " drawn";
        }
    }
  }
}

// Game 1's first room with the advert countdown running: each second's tick draws a small
// region, and the picture stays the one a whole draw gives.
TEST_F(PartialRedraw, ACountdownTickOnARoomView) {
    rt::Registry probe;
    app::registerModules(probe);
    if (!probe.has("Ads") || !probe.has("NHouseMc1")) GTEST_SKIP() << "the shell or game 1 is not linked into this build";
    app::HeadlessApp host(options("Ads"), app::registerModules);
    ASSERT_TRUE(host.start());
    std::ostringstream out, err;
    ASSERT_EQ(app::runScript("waitfor shell frame 2 60000\ntap play_btn\ntap next_btns\ntap lmc/m1\n"
                             "waitfor game label playpage 30000\nwait 200\ntap game/play_btn\ntap game/next_btns\n"
                             "expect game label main\nwait 1000\n",
                             host, out, err),
              0)
        << err.str();
    Canvas kept(1024, 600);
    if (!kept.ok()) GTEST_SKIP() << "no font";
    rt::Player& player = host.player();
    kept.stage->draw(player, app::StageView{});
    int small = 0;
    for (int second = 0; second < 4; ++second) {
        player.advance(1000);
        SDL_Rect drawn = kept.stage->drawChanged(player, app::StageView{});
        Canvas whole(1024, 600);
        whole.stage->draw(player, app::StageView{});
        EXPECT_EQ(differing(kept.pixels(), whole.pixels()), 0) << "second " << second;
        // The comparison adds 1 when the region is under a fiftieth of the stage, 12288 pixels.
        // Three of the four ticks must be that small, which leaves room for one larger change in
        // the room.
        small += drawn.w * drawn.h < 1024 * 600 / 50;
    }
    EXPECT_GE(small, 3) << "a tick draws the countdown's corner, not the room";
}

}  // namespace
