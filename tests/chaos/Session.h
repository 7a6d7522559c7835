// A random session of one game: the game entered the normal way (its select button, the
// loading, new game, go), then a few thousand events drawn from a seeded generator: taps on
// live controls (clips that listen for pointer events or show the hand cursor, drawn, and
// reached by the player's hit testing at the point tapped), taps anywhere, drags from the
// bar's icons to random places, presses released elsewhere, waits short and long,
// deactivation, network loss, changed advert answers, closed adverts and the back key.
// Every event is a runner line (pointer events go through the player's real hit testing
// and input locks), so a session is one runner script per app it starts.
//
// When the app asks to exit, the store is checked (see StoreCheck.h) on a freshly started
// app, which then carries the session on (continue, or a new game). At the end the store is
// checked the same way. The same seed plays the same session. Odd seeds play on an ARM
// device (--arch arm64), where the pack saves when it is deactivated and hears the back key;
// even seeds on this machine's processor.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "runtime/geometry.h"
#include "tests/chaos/Driver.h"
#include "tests/chaos/Games.h"

namespace chaos {

struct SessionStats {
    int liveTaps = 0, otherTaps = 0, drags = 0, waits = 0, deactivations = 0, networkDrops = 0;
    int advertAnswers = 0, advertsClosed = 0, backKeys = 0, apps = 0, continues = 0, newGames = 0;
    std::set<std::string> labels;  // the game's labels seen after events
};

class RandomSession {
public:
    // `replayDir`: where each app's runner script is written while it plays (kept when the
    // session fails, removed when it passes).
    RandomSession(const Game& game, std::uint64_t seed, std::filesystem::path dataDir, std::filesystem::path replayDir);
    ~RandomSession();

    // Plays the events; "" when the session passed, else the first failure, naming the game,
    // the seed and the event index.
    std::string play(int events);
    const SessionStats& stats() const { return stats_; }

private:
    std::uint64_t below(std::uint64_t n) { return n ? rng_() % n : 0; }
    double unit() { return static_cast<double>(rng_() >> 11) * 0x1.0p-53; }
    bool chance(double p) { return unit() < p; }

    std::string startApp();                    // a new app; the game entered (continue or new game)
    std::string endApp(bool carryOn);          // checks the store; with carryOn, a new app goes on
    std::string nextEvent(std::string& what);  // the runner lines of one random event
    std::string checkNow();                    // the store file and the trace so far
    bool livePoint(bool inGame, rt::Point& at);
    bool barIcon(rt::Point& at);
    rt::Point anyPointOn(bool inGame);
    std::string tapAt(rt::Point p) const;
    std::string fail(int event, const std::string& what, const std::string& error) const;
    std::filesystem::path replayFile(int app) const;  // the runner script of the session's app number `app`

    const Game& game_;
    std::uint64_t seed_;
    std::string arch_;
    std::mt19937_64 rng_;
    std::filesystem::path dataDir_, replayDir_;
    std::unique_ptr<Driver> driver_;
    std::size_t traceChecked_ = 0;
    bool deactivated_ = false, offline_ = false;
    int event_ = -1;
    SessionStats stats_;
};

// A note written to standard error if the process dies (a crash, a sanitizer report) while
// a session plays: the game, the seed and the event, and the replay script.
void setCrashNote(const std::string& note);
void installCrashNote();

}  // namespace chaos
