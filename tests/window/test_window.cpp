// The window runner: its desktop services, the message without a display, and the app in a
// real window under Xvfb, clicked through with real X input events.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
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
#include "app/window/DesktopServices.h"
#include "app/window/RatingPrompt.h"
#include "app/window/ToneSound.h"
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

// Runs only under the Xvfb test (window_under_xvfb sets ESCAPEPACK_XVFB), never on a
// developer's own desktop.
struct UnderX : ::testing::Test {
    fs::path dir;
    pid_t pid = -1;
    void SetUp() override {
        if (!std::getenv("ESCAPEPACK_XVFB") || !std::getenv("DISPLAY")) GTEST_SKIP() << "runs under xvfb-run (ctest window_under_xvfb)";
        rt::Registry probe;
        app::registerModules(probe);
        if (!probe.has("Ads")) GTEST_SKIP() << "the shell is not linked into this build";
        dir = tempDir("x");
    }
    void TearDown() override {
        if (pid > 0 && waitExit(pid, 0ms) < 0) {
            ::kill(pid, SIGKILL);
            waitExit(pid, 5s);
        }
        if (!dir.empty() && !HasFailure()) fs::remove_all(dir);
    }
    std::string trace() const { return readFile(dir / "trace.log"); }
    bool waitTrace(const std::string& text, std::chrono::seconds limit) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (trace().find(text) != std::string::npos) return true;
            if (waitExit(pid, 0ms) >= 0) return false;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    // Where the title's play button and the instructions' go button stand, in stage units,
    // found by playing the same start headless.
    bool buttons(rt::Point& play, rt::Point& next) const {
        app::AppOptions o;
        o.headless = true;
        o.traceToStderr = false;
        o.dataDir = (dir / "probe").string();
        app::HeadlessApp host(o, app::registerModules);
        if (!host.start()) return false;
        rt::Player& player = host.player();
        rt::Clip* root = player.root();
        for (int i = 0; i < 2000 && root->currentFrame() != 2; ++i) player.advanceFrames(1);
        rt::Clip* p = root->find("play_btn");
        if (!p) return false;
        play = p->bounds().centre();
        player.pointerDown(play.x, play.y);
        player.pointerUp(play.x, play.y);
        player.advanceFrames(1);
        rt::Clip* n = root->currentFrame() == 3 ? root->find("next_btns") : nullptr;
        if (!n) return false;
        next = n->bounds().centre();
        return true;
    }
};

TEST_F(UnderX, ClickThroughTitleAndInstructionsToTheHostScreen) {
    rt::Point play, next;
    ASSERT_TRUE(buttons(play, next)) << "the title screen has play_btn, the instructions next_btns";

    // A faster frame rate shortens the 375-frame splash; everything else is as a player has it.
    // Under the sanitizers, the X, GL and D-Bus client libraries keep allocations to the
    // end of the process; the leak check is left to the tests of our own code.
    pid = spawn({ESCAPEPACK_BIN, "--data-dir", (dir / "data").string(), "--trace", (dir / "trace.log").string(), "--fps", "96"},
                dir / "out", dir / "err", dir, {}, {"ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitTrace("window: Ads shows frame 2", 60s)) << "title screen\n" << trace() << readFile(dir / "err");

    int status = 0;
    std::string wid = capture({"xdotool", "search", "--sync", "--onlyvisible", "--name", "Escape Pack"}, &status);
    ASSERT_EQ(status, 0) << "the window is on the X screen";
    wid = wid.substr(0, wid.find('\n'));
    std::string geometry = capture({"xdotool", "getwindowgeometry", "--shell", wid});
    auto value = [&](const std::string& key) {
        auto at = geometry.find(key + "=");
        return at == std::string::npos ? -1 : std::atoi(geometry.c_str() + at + key.size() + 1);
    };
    int w = value("WIDTH"), h = value("HEIGHT");
    ASSERT_GT(w, 0) << geometry;
    ASSERT_GT(h, 0) << geometry;
    // The stage fills the width and the window's height above the banner strip (50 units).
    double stageH = h * 600.0 / 650.0;
    auto click = [&](rt::Point p) {
        int x = static_cast<int>(p.x * w / 1024.0), y = static_cast<int>(p.y * stageH / 600.0);
        capture({"xdotool", "mousemove", "--window", wid, std::to_string(x), std::to_string(y)});
        std::this_thread::sleep_for(150ms);
        capture({"xdotool", "click", "1"});
    };

    click(play);
    ASSERT_TRUE(waitTrace("window: Ads shows frame 3", 20s)) << "instructions screen\n" << trace();
    click(next);
    ASSERT_TRUE(waitTrace("window: Ads shows frame 4 (main)", 20s)) << "host screen\n" << trace();

    // F12 saves what the window shows; the host screen is drawn in it.
    capture({"xdotool", "windowfocus", "--sync", wid});
    capture({"xdotool", "key", "F12"});
    ASSERT_TRUE(waitTrace("window: screenshot saved to ", 20s)) << trace();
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

    // Escape is the back key; nothing consumes it on this processor, so the app exits.
    capture({"xdotool", "key", "Escape"});
    EXPECT_EQ(waitExit(pid, 20s), 0) << trace();
    pid = -1;
    EXPECT_NE(trace().find("window: closed"), std::string::npos);
}

}  // namespace
