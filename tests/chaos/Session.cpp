/*
 * Plays seeded random sessions against one game and checks its store as they go. play() enters the
 * game through startApp(), then loops: nextEvent() looks at the live display tree and the flags
 * deactivated_ and offline_, draws at random and returns runner lines, which the Driver runs. The
 * store is checked every hundred events, when the app exits and at the end; in the last two cases
 * a new app is also started on the saved data. A crash note, renewed before each event runs, tells
 * which event a dying process was on.
 */
#include "tests/chaos/Session.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include <vector>

#include "runtime/clip.h"
#include "runtime/player.h"
#include "tests/chaos/StoreCheck.h"

#if defined(__SANITIZE_ADDRESS__)
#define CHAOS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CHAOS_SANITIZED 1
#endif
#endif
#ifdef CHAOS_SANITIZED
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace chaos {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- crash note

namespace {

// A fixed buffer, so a signal handler can print it without allocating. Until the first
// setCrashNote() it is empty and nothing is written.
char crashNote[1024] = "";

void writeCrashNote() {
    if (crashNote[0]) {
        ssize_t n = ::write(2, crashNote, std::strlen(crashNote));
        (void)n;
    }
}

#ifdef CHAOS_SANITIZED
// GCC links AddressSanitizer and UndefinedBehaviorSanitizer as two libraries, each with its
// own copy of the part that ends the process on a report: the callback goes into each.
int setDeathCallbackIn(dl_phdr_info* info, std::size_t, void*) {
    // Returning 0 lets dl_iterate_phdr go on to the next library. Matching "san" picks names such
    // as libasan and libubsan.
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "san")) return 0;
    // RTLD_NOLOAD yields a handle only for a library already in the process; dlclose gives back
    // that extra reference and leaves the library loaded.
    if (void* lib = ::dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD)) {
        using Set = void (*)(void (*)());
        if (auto set = reinterpret_cast<Set>(::dlsym(lib, "__sanitizer_set_death_callback"))) set(writeCrashNote);
        ::dlclose(lib);
    }
    return 0;
}
#else
// The default action is restored before the raise, so the process ends by the same signal and its
// parent sees the true cause; with the handler still in place the raise would come back here
// without end.
void onFatalSignal(int sig) {
    writeCrashNote();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
#endif

}  // namespace

void setCrashNote(const std::string& note) { std::snprintf(crashNote, sizeof crashNote, "%s\n", note.c_str()); }

void installCrashNote() {
#ifdef CHAOS_SANITIZED
    // The sanitizers keep their own signal handlers (they print the report and the stack);
    // the note follows their report.
    __sanitizer_set_death_callback(writeCrashNote);
    ::dl_iterate_phdr(setDeathCallbackIn, nullptr);
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(sig, onFatalSignal);
#endif
}

// ---------------------------------------------------------------- what a tap can reach

namespace {

// Holds a bare pointer into the display tree, so a list of these is good only until the next
// runner line runs; livePoint() and barIcon() build theirs anew on each call.
struct Control {
    rt::Clip* clip;
    rt::Rect area;  // where a press can reach it, on the stage
    bool inGame;
};

bool takesInput(const rt::Clip& c) {
    return c.buttonMode || c.hasListeners(rt::Event::Press) || c.hasListeners(rt::Event::Click) ||
           c.hasListeners(rt::Event::Release);
}

// Drawn clips (they and every ancestor visible) that listen for the pointer or show the
// hand cursor, with the part of the stage where a press can reach them.
void collectControls(rt::Clip& c, const rt::Rect& stage, const rt::Clip* game, bool inGame, std::vector<Control>& out) {
    if (!c.visible) return;
    inGame = inGame || &c == game;
    if (c.parent() && takesInput(c)) {
        rt::Rect area = c.hitBounds().intersected(stage);
        if (!area.empty()) out.push_back({&c, area, inGame});
    }
    for (auto& k : c.children()) collectControls(*k, stage, game, inGame, out);
}

// Drawn clips of the game with some area on the stage: places a dragged item may be let go.
void collectPlaces(rt::Clip& c, const rt::Rect& stage, std::vector<rt::Rect>& out) {
    if (!c.visible) return;
    rt::Rect area = c.bounds().intersected(stage);
    if (area.w >= 2 && area.h >= 2) out.push_back(area);
    for (auto& k : c.children()) collectPlaces(*k, stage, out);
}

// Takes md followed by digits only: md7 and md12 pass, md and md1a do not.
bool isBarIcon(const std::string& name) {
    if (name.size() < 3 || name.compare(0, 2, "md") != 0) return false;
    for (std::size_t i = 2; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

// Points are kept on a quarter-unit grid, so the runner line names exactly the point probed.
double snap(double v) { return static_cast<double>(static_cast<long long>(v * 4)) / 4; }

// Two decimals write a quarter exactly: 10.3 is snapped to 41 / 4 and printed as 10.25, the very
// point that was probed.
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

// ---------------------------------------------------------------- the session

RandomSession::RandomSession(const Game& game, std::uint64_t seed, fs::path dataDir, fs::path replayDir)
    : game_(game),
      seed_(seed),
      arch_(seed % 2 ? "arm64" : ""),
      rng_(seed),
      dataDir_(std::move(dataDir)),
      replayDir_(std::move(replayDir)) {
    fs::create_directories(replayDir_);
}

RandomSession::~RandomSession() { setCrashNote(""); }

fs::path RandomSession::replayFile(int app) const {
    return replayDir_ / ("game" + std::to_string(game_.number) + "-seed" + std::to_string(seed_) + "-app" +
                         std::to_string(app) + ".script");
}

std::string RandomSession::fail(int event, const std::string& what, const std::string& error) const {
    std::string at = event < 0 ? "before the first event" : "event " + std::to_string(event);
    return "game " + std::to_string(game_.number) + " seed " + std::to_string(seed_) +
           (arch_.empty() ? "" : " (" + arch_ + ")") + " " + at + " (" + what + "): " + error +
           "\nreplay: " + replayFile(stats_.apps).string() + " (app " + std::to_string(stats_.apps) +
           " of the session; apps after the first start on the data the one before left)";
}

std::string RandomSession::startApp() {
    // The store is read before the new app can touch it, so the record is what was left on disk
    // and the app is checked against that. An empty record means no saved game, and intoGame()
    // then leads into the game.
    rt::Record record;
    if (auto e = readStoreFile(dataDir_, game_, record); !e.empty()) return e;
    ++stats_.apps;
    driver_ = std::make_unique<Driver>(dataDir_, arch_, replayFile(stats_.apps));
    traceChecked_ = 0;
    deactivated_ = offline_ = false;  // a new app starts active and online
    if (auto e = checkThroughGame(*driver_, game_, record); !e.empty()) return e;
    if (!record.empty()) {
        ++stats_.continues;
        return "";
    }
    bool continued = false;
    std::string error;
    if (!driver_->intoGame(continued, error)) return "new game: " + error;
    ++stats_.newGames;
    return "";
}

std::string RandomSession::checkNow() {
    // Only trace lines added since the last check are looked at; the mark moves on once they have
    // passed.
    if (auto c = storeComplaints(driver_->app().trace(), traceChecked_, game_); !c.empty())
        return "the app refused its store:\n" + c;
    traceChecked_ = driver_->app().trace().lines().size();
    rt::Record record;
    return readStoreFile(dataDir_, game_, record);
}

std::string RandomSession::endApp(bool carryOn) {
    // Must come before the reset, as it reads the trace of the app that is ending.
    if (auto e = checkNow(); !e.empty()) return e;
    // The old app has to be gone before startApp(): the assignment there builds the new Driver
    // first and drops the old one after, so two apps would share the data directory.
    driver_.reset();
    if (carryOn) return startApp();
    rt::Record record;
    if (auto e = readStoreFile(dataDir_, game_, record); !e.empty()) return e;
    ++stats_.apps;
    Driver fresh(dataDir_, arch_, replayFile(stats_.apps));
    return checkThroughGame(fresh, game_, record);
}

std::string RandomSession::play(int events) {
    auto note = [&](const std::string& what) {
        setCrashNote("chaos: died in a random session of game " + std::to_string(game_.number) + ", seed " +
                     std::to_string(seed_) + ", event " + std::to_string(event_) + " (" + what +
                     "); replay: " + replayFile(stats_.apps).string());
    };
    note("entering the game");
    if (auto e = startApp(); !e.empty()) return fail(-1, "entering the game", e);
    for (event_ = 0; event_ < events; ++event_) {
        std::string what;
        std::string lines = nextEvent(what);
        note(what);
        driver_->comment("event " + std::to_string(event_) + ": " + what);
        std::string error;
        if (!driver_->run(lines, error)) return fail(event_, what, "a runner line failed: " + error);
        if (rt::Clip* g = driver_->app().player().anchor("game")) stats_.labels.insert(g->currentLabel());
        // An exited app reads no more lines, so the session goes on in a new app while the event
        // count carries on.
        if (driver_->exited()) {
            note("checking the store after the app exited");
            if (auto e = endApp(true); !e.empty()) return fail(event_, "after the app exited", e);
        } else if (event_ % 100 == 99) {
            if (auto e = checkNow(); !e.empty()) return fail(event_, what, e);
        }
    }
    note("checking the store at the end");
    if (auto e = endApp(false); !e.empty()) return fail(events, "at the end", e);
    setCrashNote("");
    // Replay files go only after a passed session; the early returns above keep them for
    // replaying. The error code keeps a failed removal from throwing.
    std::error_code ec;
    for (int k = 1; k <= stats_.apps; ++k) fs::remove(replayFile(k), ec);
    return "";
}

// ---------------------------------------------------------------- events

bool RandomSession::livePoint(bool inGame, rt::Point& at) {
    // Lists the drawn controls, keeps those that a press reaches at this moment, and picks one
    // evenly from the side asked for, or from all of them when that side has none. The point is
    // set only when the result is true.
    rt::Player& p = driver_->app().player();
    const rt::Rect stage{0, 0, p.config().stageWidth, p.config().stageHeight};
    std::vector<Control> all;
    collectControls(p.stage(), stage, p.anchor("game"), false, all);
    // The controls a press reaches now (not under a dialog's shade, a loading screen or an
    // advert, not locked), each with a point where it does.
    struct Reached {
        const Control* control;
        rt::Point at;
    };
    std::vector<Reached> reached;
    for (const Control& c : all) {
        // The centre is tried first, then up to four random points, as a control half covered by
        // another may still be reached at its free part.
        for (int probe = 0; probe < 5; ++probe) {
            rt::Point q =
                probe == 0 ? c.area.centre() : rt::Point{c.area.x + unit() * c.area.w, c.area.y + unit() * c.area.h};
            q = {snap(q.x), snap(q.y)};
            const rt::Clip* t = p.inputTarget(q.x, q.y);
            // The target may be a clip inside the control, such as a label on a button; that
            // counts as reaching it.
            if (t && (t == c.clip || c.clip->isAncestorOf(t))) {
                reached.push_back({&c, q});
                break;
            }
        }
    }
    // Pointers are taken into reached, and those into all, only once the vector pointed at has
    // stopped growing; a later push_back could leave them dangling.
    std::vector<const Reached*> pool;
    for (const Reached& r : reached)
        if (r.control->inGame == inGame) pool.push_back(&r);
    if (pool.empty())
        for (const Reached& r : reached) pool.push_back(&r);
    if (pool.empty()) return false;
    at = pool[below(pool.size())]->at;
    return true;
}

bool RandomSession::barIcon(rt::Point& at) {
    rt::Player& p = driver_->app().player();
    rt::Clip* game = p.anchor("game");
    if (!game) return false;
    const rt::Rect stage{0, 0, p.config().stageWidth, p.config().stageHeight};
    std::vector<Control> all, icons;
    collectControls(*game, stage, game, true, all);
    for (auto& c : all)
        if (isBarIcon(c.clip->name())) icons.push_back(c);
    // Draws icons without repeating: one whose centre is covered is erased and another tried,
    // until one is reached or none are left.
    while (!icons.empty()) {
        std::size_t i = below(icons.size());
        rt::Point q{snap(icons[i].area.centre().x), snap(icons[i].area.centre().y)};
        const rt::Clip* t = p.inputTarget(q.x, q.y);
        if (t && (t == icons[i].clip || icons[i].clip->isAncestorOf(t))) {
            at = q;
            return true;
        }
        icons.erase(icons.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return false;
}

// Gives a point without asking whether a press reaches anything there. With places to choose from,
// nine in ten points fall on one of them, half of these at its centre; otherwise it is anywhere on
// the stage.
rt::Point RandomSession::anyPointOn(bool inGame) {
    rt::Player& p = driver_->app().player();
    const rt::Rect stage{0, 0, p.config().stageWidth, p.config().stageHeight};
    rt::Clip* game = p.anchor("game");
    std::vector<rt::Rect> places;
    if (inGame && game) collectPlaces(*game, stage, places);
    if (places.empty() || chance(0.1)) return {snap(unit() * stage.w), snap(unit() * stage.h)};
    const rt::Rect& r = places[below(places.size())];
    rt::Point q = chance(0.5) ? r.centre() : rt::Point{r.x + unit() * r.w, r.y + unit() * r.h};
    return {snap(q.x), snap(q.y)};
}

std::string RandomSession::tapAt(rt::Point p) const { return "tap-at " + number(p.x) + " " + number(p.y) + "\n"; }

// Tests the special states first (advert, deactivated, offline, select screen) and lets each pass
// by chance to the weighted draw, so ordinary events also happen in them. The description for the
// note and the transcript goes out through the argument.
std::string RandomSession::nextEvent(std::string& what) {
    app::HeadlessApp& a = driver_->app();
    rt::Player& p = a.player();
    const bool held = p.anchor("game") != nullptr;

    // An advert over the app takes every tap: a player closes it soon.
    if ((a.banner().interstitialShowing() || a.video().showing()) && chance(0.6)) {
        ++stats_.advertsClosed;
        what = "advert close";
        return "advert close\n";
    }
    // Besides the toggles further down, this step and the next make it likely that the app soon
    // comes back active and online.
    if (deactivated_ && chance(0.3)) {
        deactivated_ = false;
        what = "activate";
        return "activate\n";
    }
    if (offline_ && chance(0.2)) {
        offline_ = false;
        what = "network on";
        return "network on\n";
    }
    // Back on the select screen: the game's own button, as a player who wants it back.
    if (!held && chance(0.3)) {
        if (rt::Clip* lmc = p.stage().find("lmc"))
            if (rt::Clip* m = lmc->child("m" + std::to_string(game_.number)); m && m->visible) {
                rt::Point c = m->hitBounds().centre();
                c = {snap(c.x), snap(c.y)};
                ++stats_.liveTaps;
                what = "tap on the select button at " + number(c.x) + " " + number(c.y);
                return tapAt(c) + "wait " + std::to_string(below(3000)) + "\n";
            }
    }

    // The draw from 0 to 999 sets the shares: 480 to 599 a drag from the bar, the rest below 600 a
    // tap, then 160 for waits, 40 each for the activation and network switches, 50 for advert
    // answers, 40 for blind taps, 35 for presses that slide, 5 for the back key and 30 for plain
    // frames.
    const std::uint64_t r = below(1000);
    rt::Point at;
    // barIcon() is asked only for draws in the drag range; when it finds nothing, the draw falls
    // through to the tap below, as it is still under 600.
    if (r < 600 && r >= 480 && barIcon(at)) {
        ++stats_.drags;
        rt::Point to = anyPointOn(true);
        what = "drag from the bar at " + number(at.x) + " " + number(at.y) + " to " + number(to.x) + " " + number(to.y);
        std::string lines =
            "press-at " + number(at.x) + " " + number(at.y) + "\nmove-to " + number(to.x) + " " + number(to.y) + "\n";
        if (chance(0.3)) lines += "frames " + std::to_string(1 + below(6)) + "\n";
        return lines + "release-at " + number(to.x) + " " + number(to.y) + "\n";
    }
    if (r < 600) {
        if (livePoint(held && chance(0.75), at)) {
            ++stats_.liveTaps;
            const rt::Clip* t = p.inputTarget(at.x, at.y);
            what = "tap on " + (t ? t->path() : std::string("?")) + " at " + number(at.x) + " " + number(at.y);
            return tapAt(at);
        }
        if (chance(0.5)) {
            // Nothing takes a tap now (a loading screen, an advert): a player mostly waits.
            ++stats_.waits;
            std::uint64_t ms = 1 + below(1500);
            what = "wait " + std::to_string(ms) + " (nothing to tap)";
            return "wait " + std::to_string(ms) + "\n";
        }
        at = anyPointOn(held);
        ++stats_.otherTaps;
        what = "tap at " + number(at.x) + " " + number(at.y);
        return tapAt(at);
    }
    if (r < 760) {
        ++stats_.waits;
        // Six waits in ten are up to 600 ms, three last 600 to 4999 ms and one 5 to just under 60
        // seconds: 0.4 x 0.75 gives the three.
        std::uint64_t ms = chance(0.6) ? 1 + below(600) : chance(0.75) ? 600 + below(4400) : 5000 + below(55000);
        what = "wait " + std::to_string(ms);
        return "wait " + std::to_string(ms) + "\n";
    }
    if (r < 800) {
        deactivated_ = !deactivated_;
        if (deactivated_) ++stats_.deactivations;
        what = deactivated_ ? "deactivate" : "activate";
        return what + "\n";
    }
    if (r < 840) {
        offline_ = !offline_;
        if (offline_) ++stats_.networkDrops;
        what = offline_ ? "network off" : "network on";
        return what + "\n";
    }
    if (r < 890) {
        static const char* const kAnswers[] = {"fill", "nofill", "fail"};
        ++stats_.advertAnswers;
        what = std::string("adverts ") + kAnswers[below(3)];
        return what + "\n";
    }
    if (r < 930) {
        at = anyPointOn(held);
        ++stats_.otherTaps;
        what = "tap at " + number(at.x) + " " + number(at.y);
        return tapAt(at);
    }
    if (r < 965) {
        // A press that slides off before the release: no click for what was pressed.
        if (!livePoint(held, at)) at = anyPointOn(held);
        rt::Point to = anyPointOn(held);
        ++stats_.otherTaps;
        what = "press at " + number(at.x) + " " + number(at.y) + ", release at " + number(to.x) + " " + number(to.y);
        return "press-at " + number(at.x) + " " + number(at.y) + "\nrelease-at " + number(to.x) + " " + number(to.y) +
               "\n";
    }
    if (r < 970) {
        // The key can make the app exit; play() then sees exited() and starts the next app.
        ++stats_.backKeys;
        what = "key back";
        return "key back\n";
    }
    what = "frames";
    return "frames " + std::to_string(1 + below(12)) + "\n";
}

}  // namespace chaos
