// The window runner: its desktop services, the message without a display, and the app in a
// real window under Xvfb, clicked through with real X input events.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "app/app_host.h"
#include "app/runner.h"
#include "app/window/DesktopServices.h"
#include "app/window/RatingPrompt.h"
#include "app/window/ToneSound.h"
#include "app/window/window.h"
#include "runtime/clip.h"
#include "runtime/sim_services.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path tempDir(const std::string& tag) {
    fs::path d = fs::temp_directory_path() / ("escapepack-window-" + std::to_string(::getpid()) + "-" + tag);
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts a program with its output in files; `unset` names variables removed from its
// environment. Returns the process id, or -1.
pid_t spawn(const std::vector<std::string>& args, const fs::path& out, const fs::path& err, const fs::path& cwd = {},
            const std::vector<std::string>& unset = {}, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        bool drop = false;
        for (auto& u : unset) drop = drop || kv.rfind(u + "=", 0) == 0;
        for (auto& x : extra) drop = drop || kv.rfind(x.substr(0, x.find('=') + 1), 0) == 0;
        if (!drop) env.push_back(kv);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    int rc;
    if (!cwd.empty()) {
        // posix_spawn has no portable working-directory action before glibc 2.29's
        // addchdir_np; go through it where available.
        rc = posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
        if (rc != 0) return -1;
    }
    rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : -1;
}

// Waits for the process; its exit status, or -1 when it is still running after `limit`.
int waitExit(pid_t pid, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(20ms);
    }
    return -1;
}

// Runs a command to its end and gives its standard output.
std::string capture(const std::vector<std::string>& args, int* status = nullptr) {
    fs::path dir = fs::temp_directory_path();
    fs::path out = dir / ("escapepack-cap-" + std::to_string(::getpid()) + ".out");
    fs::path err = dir / ("escapepack-cap-" + std::to_string(::getpid()) + ".err");
    pid_t pid = spawn(args, out, err);
    int rc = pid > 0 ? waitExit(pid, 30s) : -1;
    if (pid > 0 && rc < 0) {
        ::kill(pid, SIGKILL);
        waitExit(pid, 5s);
    }
    if (status) *status = rc;
    std::string text = readFile(out);
    fs::remove(out);
    fs::remove(err);
    return text;
}

// ---------------------------------------------------------------- desktop services

TEST(DesktopNetwork, ListsTheMachinesInterfacesWithoutLoopback) {
    auto list = app::DesktopNetwork::read();
    std::set<std::string> names;
    for (auto& i : list) {
        EXPECT_NE(i.name, "lo");
        EXPECT_TRUE(names.insert(i.name).second) << "one entry per interface: " << i.name;
    }
    app::DesktopNetwork net;
    int changes = 0;
    net.changed.add("test", [&] { ++changes; });
    EXPECT_FALSE(net.poll()) << "nothing changed since the list was read";
    EXPECT_EQ(changes, 0);
}

TEST(DesktopNetwork, APollThatFindsAnotherListNotifiesOnce) {
    std::vector<rt::NetInterface> now{{"eth0", true}};
    app::DesktopNetwork net([&] { return now; });
    int changes = 0;
    net.changed.add("test", [&] { ++changes; });
    struct Step {
        std::vector<rt::NetInterface> list;
        bool change;
    } steps[] = {
        {{{"eth0", true}}, false},
        {{{"eth0", false}}, true},                    // cable out
        {{{"eth0", false}}, false},
        {{{"eth0", false}, {"wlan0", true}}, true},   // another interface comes up
        {{}, true},                                    // none left
        {{}, false},
    };
    int expected = 0;
    for (auto& step : steps) {
        now = step.list;
        EXPECT_EQ(net.poll(), step.change);
        expected += step.change;
        EXPECT_EQ(changes, expected);
        EXPECT_EQ(net.interfaces().size(), step.list.size());
    }
}

TEST(DesktopApp, KeepAwakeTurnsTheScreenSaverOff) {
    // The offscreen video driver needs no display and keeps the screen saver state.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    app::DesktopApp appService("arm64");
    EXPECT_TRUE(appService.isArm());
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    appService.setKeepAwake(true);
    EXPECT_TRUE(appService.keepAwake());
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    appService.setKeepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    int exiting = 0;
    appService.exiting.add("test", [&] { ++exiting; });
    appService.deliverKey("a");
    EXPECT_FALSE(appService.exitRequested());
    appService.deliverKey("back");  // nothing consumes it: the app exits, once
    appService.exit();
    EXPECT_TRUE(appService.exitRequested());
    EXPECT_EQ(exiting, 1);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ::unsetenv("SDL_VIDEODRIVER");
}

struct Browser : ::testing::Test {
    fs::path dir = tempDir("browser");
    rt::Trace trace;
    void TearDown() override { fs::remove_all(dir); }
    // An opener that writes each argument it gets on a line of its own.
    fs::path fakeOpener() {
        fs::path p = dir / "opener";
        std::ofstream(p) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << (dir / "args").string() << "\n";
        fs::permissions(p, fs::perms::owner_all);
        return p;
    }
    std::string waitArgs() {
        for (int i = 0; i < 200 && !fs::exists(dir / "args"); ++i) std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(50ms);
        return readFile(dir / "args");
    }
};

TEST_F(Browser, PassesTheLinkAsOneArgumentWithoutAShell) {
    app::DesktopBrowser browser(trace, fakeOpener().string());
    const std::string url = "https://example.com/a?b=1&c=$(touch${IFS}x);touch${IFS}x|z`touch${IFS}x`";
    EXPECT_TRUE(browser.open(url));
    EXPECT_EQ(waitArgs(), url + "\n");
    EXPECT_TRUE(trace.contains("browser: opening"));
}

TEST_F(Browser, RefusesLinksOtherThanHttpAndHttps) {
    app::DesktopBrowser browser(trace, fakeOpener().string());
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "-h", "ftp://example.com", ""}) {
        EXPECT_FALSE(browser.open(url)) << url;
    }
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(fs::exists(dir / "args")) << "no opener was started";
    EXPECT_TRUE(browser.links().empty());
}

TEST_F(Browser, AMissingOpenerIsATraceLine) {
    app::DesktopBrowser browser(trace, (dir / "no-such-opener").string());
    EXPECT_FALSE(browser.open("https://example.com/"));
    EXPECT_TRUE(trace.contains("cannot start"));
}

TEST(ToneSound, PlaysStopsAndRunsSilentWithoutAudio) {
    // No audio driver of that name exists: the service must fall back to silence.
    ::setenv("SDL_AUDIODRIVER", "escapepack-none", 1);
    rt::Registry reg;
    rt::SoundDef click;
    click.durationMs = 200;
    reg.addSound("Button", click);
    rt::SoundDef music;
    music.durationMs = 1000;
    music.music = true;
    reg.addSound("bgSound", music);
    rt::Trace trace;
    {
        app::ToneSound sound(reg, trace);
        EXPECT_FALSE(sound.audible());
        int lines = 0;
        for (auto& l : trace.lines()) lines += l.find("no audio device") != std::string::npos;
        EXPECT_EQ(lines, 1) << "one trace line says the app runs silent";

        EXPECT_EQ(sound.play("nosuch", false), 0);
        EXPECT_TRUE(trace.contains("unknown sound class 'nosuch'"));

        rt::ChannelId fx = sound.play("Button", false);
        rt::ChannelId loop = sound.play("bgSound", true);
        EXPECT_NE(fx, 0);
        EXPECT_NE(loop, fx);
        EXPECT_TRUE(sound.playing(fx));
        EXPECT_TRUE(sound.playing(loop));
        std::this_thread::sleep_for(300ms);
        EXPECT_FALSE(sound.playing(fx)) << "a one-shot ends after its length";
        EXPECT_TRUE(sound.playing(loop)) << "a loop plays until stopped";
        sound.stop(loop);
        EXPECT_FALSE(sound.playing(loop));
        sound.stop(loop);  // harmless
        sound.stop(12345);
        rt::ChannelId again = sound.play("bgSound", true);
        sound.stopAll();
        EXPECT_FALSE(sound.playing(again));
    }
    ::unsetenv("SDL_AUDIODRIVER");
}

// SDL's disk driver writes what the device would play to a file: the placeholder is heard,
// and stopping it is heard as silence.
TEST(ToneSound, PlaceholderIsHeardAndItsStopIsHeard) {
    fs::path dir = tempDir("audio");
    fs::path out = dir / "audio.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    rt::Registry reg;
    rt::SoundDef music;
    music.durationMs = 800;
    music.music = true;
    reg.addSound("gameSound", music);
    rt::Trace trace;
    {
        app::ToneSound sound(reg, trace);
        ASSERT_TRUE(sound.audible()) << (trace.lines().empty() ? "" : trace.lines().back());
        sound.play("gameSound", true);
        std::this_thread::sleep_for(400ms);
        sound.stopAll();
        std::this_thread::sleep_for(400ms);
    }
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    std::string raw = readFile(out);
    std::vector<float> samples(raw.size() / sizeof(float));
    std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
    ASSERT_GT(samples.size(), 44100u / 2) << "about 0.8 s of output";
    auto loudest = [&](std::size_t from, std::size_t to) {
        float m = 0;
        for (std::size_t i = from; i < to && i < samples.size(); ++i) m = std::max(m, std::abs(samples[i]));
        return m;
    };
    EXPECT_GT(loudest(0, samples.size() / 2), 0.05f) << "the loop is heard";
    EXPECT_EQ(loudest(samples.size() - 44100 / 5, samples.size()), 0.0f) << "after the stop, silence";
    fs::remove_all(dir);
}

TEST(RatingPrompt, ShowsAtTheThirdLaunchAndRemembersTheAnswer) {
    fs::path dir = tempDir("rating");
    rt::Trace trace;
    rt::SimBrowser browser(trace);
    rt::RatingPromptConfig config;
    config.appId = "123456";
    config.condition2 = 3;
    auto launch = [&](std::optional<app::RatingPrompt::Answer> answer) {
        rt::FileStoreService stores(dir, trace);
        app::RatingPrompt prompt(browser, stores, trace);
        int shown = 0, rated = 0, never = 0;
        prompt.promptDisplayed.add("t", [&] { ++shown; });
        prompt.rateSelected.add("t", [&] { ++rated; });
        prompt.neverSelected.add("t", [&] { ++never; });
        prompt.create(config);
        prompt.reportLaunch();
        bool showing = prompt.showing();
        EXPECT_EQ(shown, showing ? 1 : 0);
        if (answer) prompt.answer(*answer);
        EXPECT_FALSE(prompt.showing() && answer);
        return std::make_tuple(showing, rated, never);
    };
    EXPECT_FALSE(std::get<0>(launch(std::nullopt)));
    EXPECT_FALSE(std::get<0>(launch(std::nullopt)));
    EXPECT_TRUE(std::get<0>(launch(app::RatingPrompt::Answer::Later)));
    EXPECT_FALSE(std::get<0>(launch(std::nullopt))) << "later starts the count again";
    EXPECT_FALSE(std::get<0>(launch(std::nullopt)));
    auto [shown, rated, never] = launch(app::RatingPrompt::Answer::Rate);
    EXPECT_TRUE(shown);
    EXPECT_EQ(rated, 1);
    ASSERT_EQ(browser.links().size(), 1u);
    EXPECT_EQ(browser.links()[0], "https://store.invalid/rate?id=123456");
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(std::get<0>(launch(std::nullopt))) << "rated: never asked again";
    fs::remove_all(dir);
}

TEST(RatingPrompt, DialogShowsItsTextsAndItsButtonsAnswer) {
    fs::path dir = tempDir("rating-buttons");
    rt::Trace trace;
    rt::SimBrowser browser(trace);
    rt::FileStoreService stores(dir, trace);
    app::RatingPrompt prompt(browser, stores, trace);
    rt::RatingPromptConfig config;
    config.condition2 = 0;
    prompt.create(config);
    prompt.reportLaunch();
    ASSERT_TRUE(prompt.showing());
    EXPECT_FALSE(prompt.buttonAt({5, 5}, 1024, 600).has_value()) << "outside the dialog";
    // Every part of the look that is a button answers; the dialog shows the configured texts.
    rt::Look look = prompt.look(1024, 600);
    std::set<std::string> texts;
    for (auto& s : look)
        if (s.kind == rt::Shape::Kind::Text) texts.insert(s.text);
    EXPECT_TRUE(texts.count("Rate Now") && texts.count("Ask Me Later") && texts.count("Don't ask again"));
    for (auto& s : look) {
        if (s.kind == rt::Shape::Kind::Text && s.text == "Don't ask again") {
            EXPECT_EQ(prompt.buttonAt(s.box().centre(), 1024, 600), app::RatingPrompt::Answer::Never);
        }
    }
    prompt.answer(app::RatingPrompt::Answer::Never);
    EXPECT_FALSE(prompt.showing());
    fs::remove_all(dir);
}

// ---------------------------------------------------------------- window layout

TEST(WindowLayout, TheStageKeepsItsProportionsWithBarsBesideOrBelow) {
    struct Row {
        int w, h;
        double scale;
        int x, stripY, stripH;
    } rows[] = {
        {1024, 650, 1, 0, 600, 50},      // the window's own size
        {2048, 650, 1, 512, 600, 50},    // wider: bars beside
        {1024, 1300, 1, 0, 600, 50},     // taller: a bar below the strip
        {512, 325, 0.5, 0, 300, 25},     // shrunk
        {1200, 450, 450.0 / 650, 245, 415, 35},
        {700, 820, 700.0 / 1024, 0, 410, 34},
    };
    for (const Row& r : rows) {
        app::WindowLayout l = app::layoutWindow(1024, 600, r.w, r.h);
        const std::string at = std::to_string(r.w) + " x " + std::to_string(r.h);
        EXPECT_NEAR(l.stage.scaleX, r.scale, 0.002) << at;
        EXPECT_NEAR(l.stage.scaleY, l.stage.scaleX, 0.002) << at << ": the proportions kept";
        EXPECT_EQ(l.x, r.x) << at;
        EXPECT_EQ(l.stripY, r.stripY) << at;
        EXPECT_EQ(l.stripHeight, r.stripH) << at;
        EXPECT_LE(l.x + l.stageWidth, r.w) << at;
        EXPECT_LE(l.stripY + l.stripHeight, r.h) << at;
        // The pointer maps back onto what is drawn there.
        for (rt::Point p : {rt::Point{0, 0}, rt::Point{512, 300}, rt::Point{1024, 600}}) {
            rt::Point back = l.stage.toStage(l.stage.toPixel(p));
            EXPECT_NEAR(back.x, p.x, 1e-9) << at;
            EXPECT_NEAR(back.y, p.y, 1e-9) << at;
        }
    }
}

// ---------------------------------------------------------------- no display

TEST(NoDisplay, ClearMessagePointingToHeadless) {
    fs::path dir = tempDir("nodisplay");
    pid_t pid = spawn({ESCAPEPACK_BIN, "--data-dir", (dir / "data").string()}, dir / "out", dir / "err", {},
                      {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    ASSERT_GT(pid, 0);
    int rc = waitExit(pid, 20s);
    if (rc < 0) ::kill(pid, SIGKILL), waitExit(pid, 5s);
    EXPECT_EQ(rc, 1);
    std::string err = readFile(dir / "err");
    EXPECT_NE(err.find("cannot open a window"), std::string::npos) << err;
    EXPECT_NE(err.find("escapepack --headless"), std::string::npos) << err;
    fs::remove_all(dir);
}

// ---------------------------------------------------------------- a real window under X

// Sends the window the WM_DELETE_WINDOW request a window manager sends on a close click.
bool askToClose(unsigned long window) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = window;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    Status ok = XSendEvent(d, window, False, NoEventMask, &ev);
    XCloseDisplay(d);
    return ok != 0;
}

// The cursor the X server shows now, as its hot spot, size and pixels.
std::vector<unsigned long> shownCursor() {
    std::vector<unsigned long> out;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return out;
    if (XFixesCursorImage* c = XFixesGetCursorImage(d)) {
        out = {c->width, c->height, c->xhot, c->yhot};
        out.insert(out.end(), c->pixels, c->pixels + static_cast<std::size_t>(c->width) * c->height);
        XFree(c);
    }
    XCloseDisplay(d);
    return out;
}

// Runs only under the Xvfb test (window_under_xvfb sets ESCAPEPACK_XVFB), never on a
// developer's own desktop.
struct UnderX : ::testing::Test {
    fs::path dir;
    pid_t pid = -1;
    std::string wid;   // the app's X window
    int width = 0, height = 0;

    void SetUp() override {
        if (!std::getenv("ESCAPEPACK_XVFB") || !std::getenv("DISPLAY")) GTEST_SKIP() << "runs under xvfb-run (ctest window_under_xvfb)";
        rt::Registry probe;
        app::registerModules(probe);
        if (!probe.has("Ads")) GTEST_SKIP() << "the shell is not linked into this build";
        dir = tempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override {
        if (pid > 0 && waitExit(pid, 0ms) < 0) {
            ::kill(pid, SIGKILL);
            waitExit(pid, 5s);
        }
        if (!dir.empty() && !HasFailure()) fs::remove_all(dir);
    }
    std::string trace() const { return readFile(dir / "trace.log"); }
    int count(const std::string& text) const {
        std::string t = trace();
        int n = 0;
        for (auto at = t.find(text); at != std::string::npos; at = t.find(text, at + 1)) ++n;
        return n;
    }
    bool waitTrace(const std::string& text, std::chrono::seconds limit, int times = 1) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (count(text) >= times) return true;
            if (waitExit(pid, 0ms) >= 0) return false;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    // Starts the app in its window and waits for the title screen. A faster frame rate
    // shortens the 375-frame splash; everything else is as a player has it. Under the
    // sanitizers, the X, GL and D-Bus client libraries keep allocations to the end of the
    // process; the leak check is left to the tests of our own code.
    void launch() {
        pid = spawn({ESCAPEPACK_BIN, "--data-dir", (dir / "data").string(), "--trace", (dir / "trace.log").string(), "--fps", "96"},
                    dir / "out", dir / "err", dir, {}, {"ASAN_OPTIONS=detect_leaks=0"});
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(waitTrace("window: Ads shows frame 2", 60s)) << "title screen\n" << trace() << readFile(dir / "err");
        int status = 0;
        wid = capture({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Escape Pack$"}, &status);
        ASSERT_EQ(status, 0) << "the window is on the X screen";
        wid = wid.substr(0, wid.find('\n'));
        ASSERT_NO_FATAL_FAILURE(readGeometry());
    }
    void readGeometry() {
        std::string geometry = capture({"xdotool", "getwindowgeometry", "--shell", wid});
        auto value = [&](const std::string& key) {
            auto at = geometry.find(key + "=");
            return at == std::string::npos ? -1 : std::atoi(geometry.c_str() + at + key.size() + 1);
        };
        width = value("WIDTH");
        height = value("HEIGHT");
        ASSERT_GT(width, 0) << geometry;
        ASSERT_GT(height, 0) << geometry;
    }
    // Resizes the window as a player would drag its border.
    void resize(int w, int h) {
        capture({"xdotool", "windowsize", "--sync", wid, std::to_string(w), std::to_string(h)});
        std::this_thread::sleep_for(300ms);
        ASSERT_NO_FATAL_FAILURE(readGeometry());
        ASSERT_EQ(width, w);
        ASSERT_EQ(height, h);
    }

    // A real click at a stage point, where the window draws it: the stage keeps its
    // proportions above the banner strip, with bars beside or below.
    void moveTo(rt::Point p) {
        rt::Point at = app::layoutWindow(1024, 600, width, height).stage.toPixel(p);
        int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        capture({"xdotool", "mousemove", "--window", wid, std::to_string(x), std::to_string(y)});
        std::this_thread::sleep_for(250ms);
    }
    void click(rt::Point p) {
        moveTo(p);
        capture({"xdotool", "click", "1"});
    }

    // The same start played headless, for where the buttons stand (stage units).
    struct Probe {
        app::HeadlessApp host;
        explicit Probe(const fs::path& data) : host(options(data), app::registerModules) { host.start(); }
        static app::AppOptions options(const fs::path& data) {
            app::AppOptions o;
            o.headless = true;
            o.traceToStderr = false;
            o.dataDir = data.string();
            return o;
        }
        bool run(const std::string& script) {
            std::ostringstream out, err;
            return app::runScript(script, host, out, err) == 0;
        }
        rt::Point centre(const std::string& anchor, const std::string& name) {
            rt::Clip* at = host.player().anchor(anchor);
            rt::Clip* c = at ? at->find(name) : nullptr;
            return c ? c->bounds().centre() : rt::Point{-1, -1};
        }
    };

    // F12, as a player saves what the window shows; the picture saved, in ARGB.
    SDL_Surface* takeShot() {
        capture({"xdotool", "windowfocus", "--sync", wid});
        int before = count("window: screenshot saved to ");
        capture({"xdotool", "key", "F12"});
        EXPECT_TRUE(waitTrace("window: screenshot saved to ", 20s, before + 1)) << trace();
        std::string t = trace();
        auto at = t.rfind("window: screenshot saved to ");
        if (at == std::string::npos) return nullptr;
        at += std::string("window: screenshot saved to ").size();
        fs::path shot = dir / t.substr(at, t.find('\n', at) - at);
        SDL_Surface* img = IMG_Load(shot.c_str());
        EXPECT_NE(img, nullptr) << shot;
        if (!img) return nullptr;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(img);
        return argb;
    }
    static std::uint32_t pixel(const SDL_Surface* s, int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x];
    }
    // Whether the exit dialog's plate shows in a screenshot.
    bool exitDialogShown() {
        SDL_Surface* s = takeShot();
        if (!s) return false;
        bool shown = pixel(s, 380, 212) == 0xFFFFFFF0u;
        SDL_FreeSurface(s);
        return shown;
    }

    void checkShot() {
        capture({"xdotool", "windowfocus", "--sync", wid});
        int before = count("window: screenshot saved to ");
        capture({"xdotool", "key", "F12"});
        ASSERT_TRUE(waitTrace("window: screenshot saved to ", 20s, before + 1)) << trace();
        fs::path shot;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".png") shot = e.path();
        ASSERT_FALSE(shot.empty());
        SDL_Surface* img = IMG_Load(shot.c_str());
        ASSERT_NE(img, nullptr);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(img);
        ASSERT_NE(argb, nullptr);
        EXPECT_EQ(argb->w, 1024);
        EXPECT_EQ(argb->h, 600);
        std::set<std::uint32_t> colours;
        for (int y = 0; y < argb->h; y += 3)
            for (int x = 0; x < argb->w; x += 3)
                colours.insert(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch)[x]);
        SDL_FreeSurface(argb);
        EXPECT_GE(colours.size(), 4u) << "not a blank frame";
    }
};

TEST_F(UnderX, ClickThroughTitleAndInstructionsToTheHostScreen) {
    Probe probe(dir / "probe");
    ASSERT_TRUE(probe.run("waitfor shell frame 2 60000\n"));
    rt::Point play = probe.centre("shell", "play_btn");
    ASSERT_TRUE(probe.run("tap play_btn\nexpect shell frame 3\n"));
    rt::Point next = probe.centre("shell", "next_btns");
    ASSERT_TRUE(probe.run("tap next_btns\nexpect shell label main\n"));
    rt::Point exitButton = probe.centre("shell", "okBtn");
    ASSERT_GE(play.x, 0);
    ASSERT_GE(next.x, 0);
    ASSERT_GE(exitButton.x, 0);

    ASSERT_NO_FATAL_FAILURE(launch());
    // The stage keeps its proportions in a window of other proportions (bars below or beside
    // it), and taps land where things are drawn.
    ASSERT_NO_FATAL_FAILURE(resize(700, 820));
    // The hand cursor shows over a button and the arrow elsewhere.
    moveTo({512, 480});
    auto arrow = shownCursor();
    moveTo(play);
    auto hand = shownCursor();
    moveTo({512, 480});
    auto arrowAgain = shownCursor();
    ASSERT_FALSE(arrow.empty());
    EXPECT_NE(hand, arrow);
    EXPECT_EQ(arrowAgain, arrow);

    click(play);
    ASSERT_TRUE(waitTrace("window: Ads shows frame 3", 20s)) << "instructions screen\n" << trace();
    ASSERT_NO_FATAL_FAILURE(resize(1200, 450));
    click(next);
    ASSERT_TRUE(waitTrace("window: Ads shows frame 4 (main)", 20s)) << "host screen\n" << trace();

    // F12 saves what the window shows; the host screen is drawn in it.
    ASSERT_NO_FATAL_FAILURE(checkShot());

    // Escape opens the exit dialog; a tap on its shade closes it, and its button exits.
    EXPECT_FALSE(exitDialogShown());
    capture({"xdotool", "key", "Escape"});
    ASSERT_TRUE(waitTrace("window: Escape: the exit dialog", 20s)) << trace();
    EXPECT_TRUE(exitDialogShown());
    click({100, 300});
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(exitDialogShown()) << "a tap on the shade closes the dialog";
    EXPECT_LT(waitExit(pid, 0ms), 0) << "the app runs on";
    capture({"xdotool", "key", "Escape"});
    ASSERT_TRUE(waitTrace("window: Escape: the exit dialog", 20s, 2)) << trace();
    click(exitButton);
    EXPECT_EQ(waitExit(pid, 20s), 0) << trace();
    pid = -1;
    EXPECT_NE(trace().find("window: closed"), std::string::npos);
}

// Escape from the title screen asks too: the dialog shows over it, and its button exits.
TEST_F(UnderX, EscapeOnTheTitleAsksBeforeExiting) {
    Probe probe(dir / "probe");
    ASSERT_TRUE(probe.run("waitfor shell frame 2 60000\n"));
    rt::Point exitButton = probe.centre("shell", "okBtn");
    ASSERT_GE(exitButton.x, 0);
    ASSERT_NO_FATAL_FAILURE(launch());
    capture({"xdotool", "windowfocus", "--sync", wid});
    capture({"xdotool", "key", "Escape"});
    ASSERT_TRUE(waitTrace("window: Escape: the exit dialog", 20s)) << trace();
    std::this_thread::sleep_for(300ms);
    EXPECT_LT(waitExit(pid, 0ms), 0) << "no exit without the answer";
    EXPECT_TRUE(exitDialogShown());
    click(exitButton);
    EXPECT_EQ(waitExit(pid, 20s), 0) << trace();
    pid = -1;
}

TEST_F(UnderX, FocusLostAndGainedAreDeactivateAndActivate) {
    ASSERT_NO_FATAL_FAILURE(launch());
    // Another window of this test takes the focus away and gives it back.
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    Window other = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 100, 100, 0, 0, 0);
    XStoreName(d, other, "focus taker");
    XMapWindow(d, other);
    XSync(d, False);
    std::string otherId = std::to_string(other);

    capture({"xdotool", "windowfocus", "--sync", wid});
    ASSERT_TRUE(waitTrace("window: focus gained: activate", 10s)) << trace();
    int gained = count("window: focus gained: activate");
    capture({"xdotool", "windowfocus", "--sync", otherId});
    EXPECT_TRUE(waitTrace("window: focus lost: deactivate", 10s)) << trace();
    capture({"xdotool", "windowfocus", "--sync", wid});
    EXPECT_TRUE(waitTrace("window: focus gained: activate", 10s, gained + 1)) << trace();

    XDestroyWindow(d, other);
    XCloseDisplay(d);
    // Closing the window is the application's exit: the close request a window manager
    // sends when the player clicks the title bar's close button.
    ASSERT_TRUE(askToClose(std::stoul(wid)));
    EXPECT_EQ(waitExit(pid, 20s), 0) << trace();
    pid = -1;
}

// The window draws a frame only when what it shows changed: the splash and the title
// screen stand still, so a few seconds of them at 96 frames a second draw a handful of
// frames, not hundreds; a click that changes the screen draws again.
TEST_F(UnderX, AStillScreenIsNotDrawnAgain) {
    ASSERT_NO_FATAL_FAILURE(launch());
    std::this_thread::sleep_for(3s);
    Probe probe(dir / "probe");
    ASSERT_TRUE(probe.run("waitfor shell frame 2 60000\n"));
    click(probe.centre("shell", "play_btn"));
    ASSERT_TRUE(waitTrace("window: Ads shows frame 3", 20s)) << trace();
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(askToClose(std::stoul(wid)));
    EXPECT_EQ(waitExit(pid, 20s), 0) << trace();
    pid = -1;
    std::string t = trace();
    auto at = t.find("window: closed after drawing ");
    ASSERT_NE(at, std::string::npos) << t;
    int drawn = std::atoi(t.c_str() + at + std::string("window: closed after drawing ").size());
    EXPECT_GE(drawn, 2) << "the splash or title, and the instructions screen";
    EXPECT_LE(drawn, 40) << "over some 700 frame ticks";
}

// From the select screen into game 1's first room, with the interstitial advert of the
// loading animation closed by its close button on the way.
TEST_F(UnderX, SelectAGameCloseTheAdvertAndReachTheFirstRoom) {
    bool online = false;
    for (auto& i : app::DesktopNetwork::read()) online = online || i.active;
    if (!online) GTEST_SKIP() << "no active network interface: the host screen shows the network-lost popup";

    Probe probe(dir / "probe");
    ASSERT_TRUE(probe.run("waitfor shell frame 2 60000\n"));
    rt::Point play = probe.centre("shell", "play_btn");
    ASSERT_TRUE(probe.run("tap play_btn\n"));
    rt::Point next = probe.centre("shell", "next_btns");
    ASSERT_TRUE(probe.run("tap next_btns\nexpect shell label main\n"));
    rt::Point m1 = probe.centre("shell", "m1");
    ASSERT_TRUE(probe.run("tap lmc/m1\nwaitfor game frame 2 60000\nwait 200\n"));
    rt::Point gamePlay = probe.centre("game", "play_btn");
    if (gamePlay.x < 0) GTEST_SKIP() << "game 1 is not linked into this build";
    ASSERT_TRUE(probe.run("tap game/play_btn\nexpect game frame 3\n"));
    rt::Point gameNext = probe.centre("game", "next_btns");
    ASSERT_GE(gameNext.x, 0);

    ASSERT_NO_FATAL_FAILURE(launch());
    click(play);
    ASSERT_TRUE(waitTrace("window: Ads shows frame 3", 20s)) << trace();
    click(next);
    ASSERT_TRUE(waitTrace("window: Ads shows frame 4 (main)", 20s)) << trace();
    click(m1);
    // The window's simulated adverts fill while the network is up: the loading animation
    // shows its interstitial, which covers the app until its close button is clicked.
    ASSERT_TRUE(waitTrace("Screen Presented.", 30s)) << trace();
    click({1024 - 76 + 30, 16 + 30});
    ASSERT_TRUE(waitTrace("Screen Dismissed.", 20s)) << trace();
    ASSERT_TRUE(waitTrace("window: NHouseMc1 shows frame 2 (playpage)", 30s)) << trace();
    std::this_thread::sleep_for(400ms);  // the app takes no input for 100 ms after the game shows
    click(gamePlay);
    ASSERT_TRUE(waitTrace("window: NHouseMc1 shows frame 3 (instrcutionpage)", 20s)) << trace();
    click(gameNext);
    ASSERT_TRUE(waitTrace("window: NHouseMc1 shows frame 4 (main)", 20s)) << trace();
    ASSERT_NO_FATAL_FAILURE(checkShot());
}

}  // namespace
