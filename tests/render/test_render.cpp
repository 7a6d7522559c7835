// Offscreen screenshots: known looks land on known pixels, and the app's own screens are
// neither blank nor broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "app/app_host.h"
#include "app/render/StageRenderer.h"
#include "app/render/render.h"
#include "app/runner.h"
#include "image.h"
#include "screens.h"
#include "runtime/clip.h"

namespace {

namespace fs = std::filesystem;
using rendertest::Image;
using rendertest::distance;

// Colours are ARGB with the alpha in the top byte, so these are all opaque, while a fill of plain
// 0 further down is fully transparent.
constexpr std::uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00AA00,
                        kMagenta = 0xFFFF00FF, kYellow = 0xFFFFFF00;

using rendertest::plain;

// One still frame with a clip for every kind of drawing.
void registerTestRoot(rt::Registry& r) {
    rt::Timeline tl;
    // Holds the clip on its frame, so advancing the clock moves nothing by itself.
    tl.autoplay = false;
    tl.placements.push_back(plain("red", 50, 50, {rt::box(0, 0, 100, 80, kRed, 0)}));
    // Covers x 120 to 160 and so overlaps the red box, which ends at 150. The point 125, 65 lies
    // in both and shows which of the two is drawn last.
    tl.placements.push_back(plain("over", 120, 60, {rt::box(0, 0, 40, 40, kYellow, 0)}));
    tl.placements.push_back(plain("blue", 250, 50, {rt::ellipse(0, 0, 120, 120, kBlue, 0)}));
    // Turned by 45 degrees, the square reaches 50 * 1.414 = 70.7 from its centre along the axes,
    // but its sides pull in at the old corners. The point 545, 155 is 45 off both ways, and 45 +
    // 45 = 90 exceeds 70.7, so it must be white.
    auto turned = plain("turned", 500, 110, {rt::box(-50, -50, 100, 100, kGreen, 0)});
    turned.rotation = 45;
    tl.placements.push_back(turned);
    auto faded = plain("faded", 650, 50, {rt::box(0, 0, 100, 100, 0xFF000000, 0)});
    // Half of black over the white background gives about 127 in each channel, hence the expected
    // 0xFF808080.
    faded.alpha = 0.5;
    tl.placements.push_back(faded);
    auto hidden = plain("hidden", 800, 50, {rt::box(0, 0, 100, 100, 0xFF000000, 0)});
    hidden.visible = false;
    tl.placements.push_back(hidden);
    // The 10 by 10 box grows to 100 by 50 and covers 50 to 150 across and 250 to 300 down, so x
    // 140 is inside and x 160 outside.
    auto scaled = plain("scaled", 50, 250, {rt::box(0, 0, 10, 10, kMagenta, 0)});
    scaled.scaleX = 10;
    scaled.scaleY = 5;
    tl.placements.push_back(scaled);
    // The box only gives the field its size. Its fill is transparent, so dark pixels found there
    // come from the text.
    auto words = rt::place("TextField", "words", 1, 1, 250, 250);
    words.look = {rt::box(0, 0, 200, 40, 0)};
    words.text = "Hello";
    tl.placements.push_back(words);
    tl.placements.push_back(plain("glowbox", 500, 260, {rt::box(0, 0, 60, 60, kWhite, 0xFF000000)}));
    // Transparent inside a grey outline and without a caption. The test looks for dark pixels only
    // in the middle, 740 to 820 by 270 to 290, well clear of the outline, so they must come from
    // the writing.
    tl.placements.push_back(plain("hotspot", 700, 250, {rt::box(0, 0, 160, 60, 0, 0xFF909090)}));
    tl.placements.push_back(plain("", 50, 400, {rt::line(0, 0, 300, 0, 0xFF000000, 6)}));
    r.addPlain("RenderRoot", tl);
}

struct Shots : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // The process id and the test's name together keep tests apart, also when several test
        // processes run at the same time.
        dir = fs::temp_directory_path() / ("escapepack-render-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Setting the variable to whatever value keeps the pictures for a look after the run.
        if (!std::getenv("ESCAPEPACK_KEEP_SHOTS")) fs::remove_all(dir);
    }

    app::AppOptions options(const std::string& root) { return rendertest::headlessOptions(root, dir / "data"); }
    // The picture goes through a file and back, so writing the image is tested along with drawing
    // it. A failed expectation here does not stop the test, so a caller that reads pixels should
    // first assert that the image is ok. Shots under the same name overwrite each other on disk.
    Image shot(rt::Player& player, const std::string& name = "shot.png") {
        std::string error;
        std::string path = (dir / name).string();
        EXPECT_TRUE(app::renderShot(player, path, error)) << error;
        Image img = rendertest::load(path);
        EXPECT_EQ(img.w, 1024);
        EXPECT_EQ(img.h, 600);
        return img;
    }
};

TEST_F(Shots, KnownLooksLandOnTheirPixels) {
    app::HeadlessApp host(options("RenderRoot"), registerTestRoot);
    ASSERT_TRUE(host.start());
    Image img = shot(host.player());
    ASSERT_TRUE(img.ok());

    // Each point is chosen to tell a right drawing from a nearly right one. The ellipse has its
    // centre at 310, 110 and a radius of 60: the point 253, 53 is 57 off both ways, about 80 from
    // the centre, so it is white although it lies inside the bounding box.
    struct Case {
        const char* what;
        int x, y;
        std::uint32_t expected;
    } cases[] = {
        {"background", 2, 2, kWhite},
        {"filled rectangle", 60, 120, kRed},
        {"later sibling above", 125, 65, kYellow},
        {"inside the ellipse", 310, 70, kBlue},
        {"outside the ellipse, inside its box", 253, 53, kWhite},
        {"inside the rotated square", 500, 75, kGreen},
        {"rotated square: a corner of the unrotated box", 545, 155, kWhite},
        {"half transparent black", 670, 60, 0xFF808080},
        {"hidden clip", 850, 100, kWhite},
        {"scaled child inside", 140, 270, kMagenta},
        {"scaled child outside", 160, 260, kWhite},
        {"thick line", 200, 401, 0xFF000000},
        {"beside the line", 200, 410, kWhite},
        {"inside an outlined box", 505, 265, kWhite},
    };
    // The small tolerance lets blending and rounding differ slightly, such as 127 against 128 in
    // the half transparent box, yet is far less than the distance between the colours used.
    for (const Case& c : cases)
        EXPECT_LE(distance(img.at(c.x, c.y), c.expected), 12) << c.what << " at " << c.x << "," << c.y << ": got " << std::hex
                                                              << img.at(c.x, c.y);

    // Counts of dark pixels are compared with a low threshold instead of exact pixels, since the
    // shapes of the letters depend on the font found.
    EXPECT_GT(img.darkIn(250, 250, 450, 290), 20) << "the text field draws its text";
    EXPECT_GT(img.darkIn(740, 270, 820, 290), 10) << "a clip with no look of its own shows its name";
}

TEST_F(Shots, GlowDrawsAHaloOutsideTheShape) {
    app::HeadlessApp host(options("RenderRoot"), registerTestRoot);
    ASSERT_TRUE(host.start());
    // The box covers x 500 to 560 and y 260 to 320. The samples at y 290 therefore lie 5, 4 and 30
    // pixels left of its edge, and 505, 265 lies inside it, clear of the outline.
    rt::Clip* box = host.player().root()->find("glowbox");
    ASSERT_NE(box, nullptr);
    Image before = shot(host.player(), "before.png");
    EXPECT_LE(distance(before.at(495, 290), kWhite), 3);

    rt::Glow glow;
    glow.colour = 0xFFFF0000;
    box->glow = glow;
    Image after = shot(host.player(), "after.png");
    std::uint32_t halo = after.at(496, 290);
    EXPECT_GT(distance(halo, kWhite), 60) << std::hex << halo;
    // Red over white keeps the red channel high while blue drops. A grey shadow would have the two
    // equal, so the gap of 40 shows the colour and not just a darkening.
    EXPECT_GT((halo >> 16) & 0xFF, (halo & 0xFF) + 40) << "the halo takes the glow colour";
    EXPECT_LE(distance(after.at(505, 265), kWhite), 3) << "the box itself is drawn over its glow";
    EXPECT_LE(distance(after.at(470, 290), kWhite), 3) << "the halo fades out";
}

TEST_F(Shots, ShownAdvertCoversTheStageWithAPlaceholder) {
    app::HeadlessApp host(options("RenderRoot"), registerTestRoot);
    ASSERT_TRUE(host.start());
    host.banner().setMode(rt::AdMode::Fill);
    ASSERT_TRUE(host.banner().loadInterstitial("test", true));
    // A successful load is not yet an advert on screen: the virtual clock has to run on before the
    // banner reports it as showing.
    host.player().advance(2000);
    ASSERT_TRUE(host.banner().interstitialShowing());
    Image img = shot(host.player());
    // This point lies in the red box, so any colour far from red means that something is drawn
    // over the game.
    EXPECT_GT(distance(img.at(60, 120), kRed), 200) << "the advert covers the game";
    // The rectangle is in stage units. A shot is 1024 by 600, the size of the stage, so the same
    // numbers serve as pixel positions.
    rt::Rect close = app::advertCloseButton(host.player());
    EXPECT_GT(img.darkIn(static_cast<int>(close.x), static_cast<int>(close.y), static_cast<int>(close.right()),
                         static_cast<int>(close.bottom()), 60),
              30)
        << "the close cross";
    // Near the left edge at half height the arms of the cross are far away, so the plain face of
    // the button must show there.
    EXPECT_LE(distance(img.at(static_cast<int>(close.x) + 8, static_cast<int>(close.centre().y)), 0xFFE8E8E8), 10);

    host.banner().close();
    host.player().advance(2000);
    Image back = shot(host.player(), "back.png");
    EXPECT_LE(distance(back.at(60, 120), kRed), 12);
}

TEST(StageView, ExactFitStretchesOtherModesKeepTheProportions) {
    rt::Registry reg;
    rt::Trace trace;
    rt::Player player(reg, rt::Services{}, trace);
    player.scaleMode = "exactFit";
    // The two axes scale independently: 2048 / 1024 = 2 across and 300 / 600 = 0.5 down.
    app::StageView v = app::fitStage(player, 0, 0, 2048, 300);
    EXPECT_DOUBLE_EQ(v.scaleX, 2);
    EXPECT_DOUBLE_EQ(v.scaleY, 0.5);
    rt::Point corner = v.toPixel({1024, 600});
    EXPECT_DOUBLE_EQ(corner.x, 2048);
    EXPECT_DOUBLE_EQ(corner.y, 300);
    // The way back divides by the same scales, 1024 / 2 = 512 and 150 / 0.5 = 300, so a pointer
    // position lands on the stage point drawn under it.
    rt::Point back = v.toStage({1024, 150});
    EXPECT_DOUBLE_EQ(back.x, 512);
    EXPECT_DOUBLE_EQ(back.y, 300);

    player.scaleMode = "showAll";
    player.align = "TL";
    // One scale serves both axes, the smaller of 2 and 0.5, so that the whole stage fits. It is
    // then 512 pixels wide, and aligned to the left it starts at 0.
    v = app::fitStage(player, 0, 0, 2048, 300);
    EXPECT_DOUBLE_EQ(v.scaleX, 0.5);
    EXPECT_DOUBLE_EQ(v.offsetX, 0);
    player.align = "";
    // Without an alignment the 2048 - 512 = 1536 spare pixels are split evenly, which starts the
    // stage at 768.
    v = app::fitStage(player, 0, 0, 2048, 300);
    EXPECT_DOUBLE_EQ(v.offsetX, (2048 - 512) / 2.0);
}

TEST_F(Shots, UnwritablePathIsAnErrorNotACrash) {
    app::HeadlessApp host(options("RenderRoot"), registerTestRoot);
    ASSERT_TRUE(host.start());
    std::string error;
    // Neither folder on this path exists, and renderShot is expected to report that through its
    // result and the error text instead of creating them.
    EXPECT_FALSE(app::renderShot(host.player(), (dir / "missing" / "dir" / "x.png").string(), error));
    EXPECT_FALSE(error.empty());
}

// ---------------------------------------------------------------- looks for the player

constexpr std::uint32_t kSlate = 0xFF4060C0;

// A bar showing a strip through its window (the second icon lies below the window, over a
// button), two controls alike but for being armed, a solved lock and a captioned hotspot.
void registerLooksRoot(rt::Registry& r) {
    // With the bar at 100, 300 and content at 0, md1 covers stage y 310 to 390 and md2 would cover
    // 410 to 490. The window ends at 400, where the clip named below begins.
    rt::Timeline strip;
    strip.placements.push_back(plain("md1", 10, 10, {rt::box(0, 0, 80, 80, kRed, 0)}));
    strip.placements.push_back(plain("md2", 10, 110, {rt::box(0, 0, 80, 80, kBlue, 0)}));
    r.addPlain("LooksStrip", strip);
    rt::Timeline bar;
    bar.look = {rt::box(0, 0, 100, 100, kYellow, 0)};
    bar.placements.push_back(rt::place("LooksStrip", "content", 1, 1));
    r.addPlain("LooksBar", bar);

    rt::Timeline tl;
    tl.autoplay = false;
    tl.placements.push_back(plain("below", 100, 400, {rt::box(0, 0, 100, 100, kGreen, 0)}));
    auto b = rt::place("LooksBar", "pannals", 1, 1, 100, 300);
    // The window is given in the bar's own coordinates; on the stage it is the area from 100, 300
    // to 200, 400.
    b.window = rt::Rect{0, 0, 100, 100};
    tl.placements.push_back(b);
    // All three start unarmed and not done. The tests set buttonMode and done themselves, so a
    // difference between them comes from that state alone.
    for (auto [name, x] : {std::pair{"inert", 300.0}, std::pair{"live", 420.0}, std::pair{"solved", 540.0}}) {
        auto c = plain(name, x, 300, {rt::box(0, 0, 100, 60, kSlate, 0)});
        c.control = true;
        tl.placements.push_back(c);
    }
    auto sofa = plain("m7", 700, 300, {rt::box(0, 0, 160, 80, kWhite, 0xFF000000)});
    sofa.caption = "Sofa";
    tl.placements.push_back(sofa);
    r.addPlain("LooksRoot", tl);
}

TEST_F(Shots, AClipOutsideItsAncestorsWindowIsNeitherDrawnNorPressable) {
    app::HeadlessApp host(options("LooksRoot"), registerLooksRoot);
    ASSERT_TRUE(host.start());
    rt::Player& player = host.player();
    rt::Clip* md2 = player.root()->find("md2");
    ASSERT_NE(md2, nullptr);
    Image img = shot(player);
    EXPECT_LE(distance(img.at(115, 315), kRed), 12) << "the icon in the window";
    EXPECT_LE(distance(img.at(115, 480), kGreen), 12) << "the icon below the window is not drawn over what lies there";
    // The point is the middle of where md2 would be drawn. Input, hit test and bounds must all
    // respect the window as the picture does, or a press would reach a clip the player can't see.
    EXPECT_EQ(player.inputTarget(150, 450), player.root()->find("below"));
    EXPECT_FALSE(md2->hitTestPoint(150, 450));
    EXPECT_TRUE(md2->bounds().empty());

    // Paged up by half a slot: each icon shows the part inside the window, no more.
    player.root()->find("content")->y = -50;
    // With content at -50, md1 covers y 260 to 340 and md2 360 to 440, so the window from 300 to
    // 400 cuts md1 at the top and md2 at the bottom. The samples at 297 and 402 lie just past
    // those cuts.
    Image paged = shot(player, "paged.png");
    EXPECT_LE(distance(paged.at(115, 310), kRed), 12);
    EXPECT_LE(distance(paged.at(115, 390), kBlue), 12);
    EXPECT_LE(distance(paged.at(115, 402), kGreen), 12) << "just below the window";
    EXPECT_LE(distance(paged.at(115, 297), kWhite), 12) << "just above the window";
    EXPECT_EQ(player.inputTarget(150, 390), md2);
    EXPECT_EQ(player.inputTarget(150, 402), player.root()->find("below"));

    // The runner's tap agrees with the picture: a tap, press or drag aimed at the icon
    // outside the window fails as covered and presses nothing, the clip drawn there
    // included; paged into the window, the icon gets it.
    std::vector<std::string> pressed;
    // Each handler keeps its own copy of name but shares the list, so pressed records which clips
    // were hit and in what order across all the scripts that follow.
    for (const char* name : {"md1", "md2", "below"})
        player.root()->find(name)->on(rt::Event::Press, "t", [&pressed, name](const rt::PointerEvent&) { pressed.push_back(name); });
    // Puts md2 wholly below the window again before the runner's commands are aimed at it.
    player.root()->find("content")->y = 0;
    for (const char* line : {"tap md2\n", "press md2\n", "drag md2 below\n"}) {
        std::ostringstream out, err;
        EXPECT_EQ(app::runScript(line, host, out, err), 1) << line;
        EXPECT_NE(err.str().find("covered: it lies outside the window of LooksRoot/pannals"), std::string::npos)
            << line << err.str();
    }
    EXPECT_TRUE(pressed.empty());
    std::ostringstream out, err;
    EXPECT_EQ(app::runScript("tap below\n", host, out, err), 0) << err.str();
    EXPECT_EQ(pressed, (std::vector<std::string>{"below"}));
    // At -100 md2 covers stage y 310 to 390, entirely inside the window.
    player.root()->find("content")->y = -100;
    EXPECT_EQ(app::runScript("tap md2\n", host, out, err), 0) << err.str();
    EXPECT_EQ(pressed, (std::vector<std::string>{"below", "md2"}));
    // Half inside the window, the tap lands on the part shown.
    player.root()->find("content")->y = -50;
    // At -50 the middle of md2 falls at y 400, right on the window's lower edge. The tap has to
    // aim within the part shown, 360 to 400, to reach the icon.
    EXPECT_EQ(app::runScript("tap md2\n", host, out, err), 0) << err.str();
    EXPECT_EQ(pressed, (std::vector<std::string>{"below", "md2", "md2"}));
}

TEST_F(Shots, InertControlsAreDimmedDoneOnesMarkedCaptionsWritten) {
    app::HeadlessApp host(options("LooksRoot"), registerLooksRoot);
    ASSERT_TRUE(host.start());
    rt::Player& player = host.player();
    player.root()->find("live")->buttonMode = true;
    player.root()->find("solved")->done = true;
    Image img = shot(player);
    std::uint32_t inert = img.at(310, 310), live = img.at(430, 310);
    EXPECT_LE(distance(live, kSlate), 12) << std::hex << live;
    EXPECT_GT(distance(inert, kSlate), 150) << "an inert control is drawn faded: " << std::hex << inert;
    // Fading lets the white beneath through, which lifts blue from slate's 0xC0 towards 0xFF.
    // Dimming by darkening would lower it.
    EXPECT_GT(inert & 0xFF, live & 0xFF) << "towards the white beneath";
    // The solved box covers 540 to 640 by 300 to 360, and the scan adds 4 pixels on each side to
    // take in a frame around it. Slate fails the test with its green of 96 and blue of 192, and
    // white with its red of 255, so neither the box nor the background is counted.
    int green = 0;
    for (int y = 296; y < 364; ++y)
        for (int x = 536; x < 644; ++x) {
            std::uint32_t p = img.at(x, y);
            green += ((p >> 8) & 0xFF) > 120 && ((p >> 16) & 0xFF) < 90 && (p & 0xFF) < 110;
        }
    EXPECT_GT(green, 100) << "the done clip's frame and check mark";
    EXPECT_LE(distance(img.at(555, 345), kSlate), 12) << "a done clip is not dimmed";
    EXPECT_GT(img.darkIn(760, 330, 800, 350), 20) << "the caption";
    // The caption replaces only what is written on the clip; code and scripts still find it by its
    // name.
    EXPECT_EQ(player.root()->find("m7")->name(), "m7");

    // Arming the inert one brings it to full colour.
    player.root()->find("inert")->buttonMode = true;
    Image armed = shot(player, "armed.png");
    EXPECT_LE(distance(armed.at(310, 310), kSlate), 12);
}

TEST(SceneDigest, ChangesWithThePictureOnly) {
    app::AppOptions o;
    o.headless = true;
    o.rootClass = "LooksRoot";
    o.traceToStderr = false;
    // This test doesn't use the Shots fixture, so it names its own folder and removes it at the
    // end.
    o.dataDir = (fs::temp_directory_path() / ("escapepack-digest-" + std::to_string(::getpid()))).string();
    app::HeadlessApp host(o, registerLooksRoot);
    ASSERT_TRUE(host.start());
    rt::Player& player = host.player();
    std::uint64_t still = app::sceneDigest(player);
    player.advanceFrames(5);
    player.pointerMove(10, 10);
    EXPECT_EQ(app::sceneDigest(player), still) << "frames and pointer moves that change nothing drawn";
    rt::Clip* live = player.root()->find("live");
    // All the cases share one clip and one starting digest, so each undo must restore the clip
    // exactly; anything left behind would upset the cases after it.
    struct Change {
        const char* what;
        std::function<void(rt::Clip&)> apply, undo;
    } changes[] = {
        {"a move", [](rt::Clip& c) { c.x += 1; }, [](rt::Clip& c) { c.x -= 1; }},
        {"arming a control", [](rt::Clip& c) { c.buttonMode = true; }, [](rt::Clip& c) { c.buttonMode = false; }},
        {"done", [](rt::Clip& c) { c.done = true; }, [](rt::Clip& c) { c.done = false; }},
        {"a caption", [](rt::Clip& c) { c.caption = "Door"; }, [](rt::Clip& c) { c.caption.clear(); }},
        {"hiding", [](rt::Clip& c) { c.visible = false; }, [](rt::Clip& c) { c.visible = true; }},
        {"a look drawn by code", [](rt::Clip& c) { c.look.push_back(rt::box(0, 0, 5, 5, kRed)); }, [](rt::Clip& c) { c.look.clear(); }},
        {"a window", [](rt::Clip& c) { c.window = rt::Rect{0, 0, 5, 5}; }, [](rt::Clip& c) { c.window.reset(); }},
    };
    for (auto& ch : changes) {
        ch.apply(*live);
        EXPECT_NE(app::sceneDigest(player), still) << ch.what;
        ch.undo(*live);
        EXPECT_EQ(app::sceneDigest(player), still) << ch.what << " undone";
    }
    live->visible = false;
    std::uint64_t hidden = app::sceneDigest(player);
    // The first digest was taken with the clip already hidden, so the two differ only in its
    // position.
    live->x += 30;
    EXPECT_EQ(app::sceneDigest(player), hidden) << "a hidden clip moving changes no picture";
    // An overlay is drawn on top without belonging to the clip tree, so the digest has to take it
    // in as well for a change in it to count as a new picture.
    rt::Look overlay{rt::box(0, 0, 10, 10, kRed)};
    EXPECT_NE(app::sceneDigest(player, &overlay), hidden);
    fs::remove_all(o.dataDir);
}

// ---------------------------------------------------------------- the app's own screens

struct AppScreens : Shots {
    void SetUp() override {
        // The base sets up the folder first, because its TearDown removes that folder even when
        // this set-up ends in a skip.
        Shots::SetUp();
        rt::Registry probe;
        app::registerModules(probe);
        if (!probe.has("Ads")) GTEST_SKIP() << "the shell is not linked into this build";
    }
};

// A frame that is blank, or drawn in one or two colours only, is broken.
void expectDrawn(const Image& img, const char* what) {
    // An assertion in a helper ends only the helper; the test that called it goes on with its next
    // line.
    ASSERT_TRUE(img.ok()) << what;
    EXPECT_GE(img.colours(), 4u) << what;
    // The pixel at the top middle is taken as the background colour. A share of 0.003 is about
    // 1843 of the 614400 pixels.
    EXPECT_GT(img.coverage(img.at(img.w / 2, 2)), 0.003) << what << ": something stands out from the background";
}

TEST_F(AppScreens, SplashTitleInstructionsAndHostScreenAreDrawn) {
    app::HeadlessApp host(options("Ads"), app::registerModules);
    // Set before the script runs, since its shot lines need a handler to write their pictures.
    host.shotHandler = app::linkedShotHandler();
    ASSERT_TRUE(host.start());
    rt::Player& player = host.player();
    Image splash = shot(player, "splash.png");
    expectDrawn(splash, "splash");

    std::ostringstream out, err;
    std::string title = (dir / "title.png").string();
    std::string instructions = (dir / "instructions.png").string();
    std::string main = (dir / "main.png").string();
    std::string exitDialog = (dir / "exit.png").string();
    // The waits and expects between the taps pin down the page before its picture is taken, so a
    // shot of the wrong page fails in the script instead of in the pixel checks.
    std::string script = "waitfor shell frame 2 60000\n"
                         "shot " + title + "\n"
                         "tap play_btn\n"
                         "expect shell frame 3\n"
                         "shot " + instructions + "\n"
                         "tap next_btns\n"
                         "expect shell label main\n"
                         "frames 2\n"
                         "shot " + main + "\n"
                         "tap exit_btn\n"
                         "shot " + exitDialog + "\n";
    ASSERT_EQ(app::runScript(script, host, out, err), 0) << err.str();
    Image t = rendertest::load(title), i = rendertest::load(instructions), m = rendertest::load(main);
    expectDrawn(t, "title");
    expectDrawn(i, "instructions");
    expectDrawn(m, "host screen");

    // The screens differ from one another: a shot that ignores the tree would not.
    auto differing = [](const Image& a, const Image& b) {
        // Only pixels clearly apart are counted, and the result is a share of the picture: a limit
        // of 0.01 asks for more than 6144 pixels.
        std::size_t n = 0;
        for (std::size_t k = 0; k < a.px.size() && k < b.px.size(); ++k) n += distance(a.px[k], b.px[k]) > 30;
        return static_cast<double>(n) / static_cast<double>(a.px.size());
    };
    EXPECT_GT(differing(splash, t), 0.01);
    EXPECT_GT(differing(t, m), 0.01);
    // A dialog shades the whole screen beneath it.
    Image x = rendertest::load(exitDialog);
    expectDrawn(x, "exit dialog");
    EXPECT_GT(differing(m, x), 0.9);
    EXPECT_LT(differing(m, x), 1.0) << "the select screen shows through the shade";
}

// Game 1's screens as a player sees them: the play, instructions and final pages carry
// words, the room view and a close-up are drawn, and the bar shows the icons of its page
// only: the fifth item is drawn once the bar is paged on, never below the bar before.
TEST_F(AppScreens, Game1PagesRoomsAndTheBarsOnePage) {
    app::HeadlessApp host(options("Ads"), app::registerModules);
    host.shotHandler = app::linkedShotHandler();
    ASSERT_TRUE(host.start());
    rt::Registry probe;
    app::registerModules(probe);
    if (!probe.has("NHouseMc1")) GTEST_SKIP() << "game 1 is not linked into this build";
    auto file = [&](const char* name) { return (dir / name).string(); };
    // Writes the script lines that take one item and step back out. The hotspot opens its
    // close-up; with a reveal clip, that clip's w1 is tapped before its pt, and without one pt is
    // tapped directly in the game. The wait of 1200 comes before Down_btn, so the take has time to
    // finish before the close-up is left.
    auto take = [](const std::string& hotspot, const std::string& reveal) {
        std::string s = "tap game/" + hotspot + "\nwait 50\n";
        if (!reveal.empty()) s += "tap game/" + reveal + "/w1\ntap game/" + reveal + "/pt\n";
        else s += "tap game/pt\n";
        return s + "wait 1200\ntap game/Down_btn\nwait 50\n";
    };
    // The expected arrays show that a new item goes in front: 12 joins [6,1,8,7] as [12,6,1,8,7].
    // Checking them before each bar picture makes sure that the bar holds five items, one more
    // than its first page shows.
    std::string script = "waitfor shell frame 2 60000\ntap play_btn\ntap next_btns\ntap lmc/m1\n"
                         "waitfor game label playpage 30000\nwait 200\n"
                         "shot " + file("play.png") + "\n"
                         "tap game/play_btn\nshot " + file("instructions.png") + "\n"
                         "tap game/next_btns\nwait 50\nshot " + file("room.png") + "\n" +
                         take("m7", "plimiukj_284") + take("m4", "plimu7tkyjki_285") +
                         "tap game/Right_btn\nwait 50\n" + take("m17", "") + take("m16", "plimukmyji_283") +
                         "tap game/m11\nwait 50\nshot " + file("closeup.png") + "\ntap game/Down_btn\nwait 50\n" +
                         "expect game.array [6,1,8,7]\n"
                         "tap game/m13\nwait 50\ntap game/bt\nwait 1200\nexpect game.array [12,6,1,8,7]\n"
                         "shot " + file("bar.png") + "\n"
                         "tap game/Up_Arr\nwait 700\nshot " + file("paged.png") + "\n";
    std::ostringstream out, err;
    ASSERT_EQ(app::runScript(script, host, out, err), 0) << err.str();
    Image play = rendertest::load(file("play.png")), instructions = rendertest::load(file("instructions.png")),
          room = rendertest::load(file("room.png")), closeup = rendertest::load(file("closeup.png"));
    expectDrawn(play, "play page");
    expectDrawn(instructions, "instructions page");
    expectDrawn(room, "room view");
    expectDrawn(closeup, "close-up");
    EXPECT_GT(play.darkIn(300, 130, 724, 200), 200) << "the game's name";
    EXPECT_GT(instructions.darkIn(120, 190, 900, 450), 1000) << "how to play, line by line";

    // Four items on the bar's first page, the fifth on its second: below the bar there is
    // the room, not the fifth icon.
    constexpr std::uint32_t kItem = 0xFFF0E0A0, kBar = 0xFF604020;
    Image bar = rendertest::load(file("bar.png")), paged = rendertest::load(file("paged.png"));
    EXPECT_LE(distance(bar.at(50, 100), kItem), 12) << "the first icon";
    // Several heights are tried, so a fifth icon drawn here can't go unnoticed because one sample
    // happened to fall on its writing.
    for (int y : {455, 470, 480}) EXPECT_GT(distance(bar.at(30, y), kItem), 40) << "below the bar at " << y;
    EXPECT_LE(distance(paged.at(50, 100), kItem), 12) << "paged on: the fifth icon at the top";
    EXPECT_LE(distance(paged.at(50, 200), kBar), 12) << "and nothing under it";

    // The final page: its words and the score after "Score:".
    rt::Clip* game = host.player().anchor("game");
    ASSERT_NE(game, nullptr);
    // Jumps straight to the page instead of playing the game out. The score is whatever this
    // unfinished run has, so the check asks only for enough dark pixels where the words stand and
    // not for a number.
    game->gotoAndStop("finalpages");
    Image final = shot(host.player(), "final.png");
    expectDrawn(final, "final page");
    EXPECT_GT(final.darkIn(380, 210, 640, 270), 150) << "Score: N";
}

}  // namespace
