// Random sessions of every game this build registers, under whatever sanitizers the build
// has: a crash, a sanitizer report, a runner line the app cannot take, or a store that does
// not load afterwards fails the session. Each session is its own test (so ctest runs them
// in parallel, and a crash names its game and seed); the message of a failure and the note
// written on a crash name the seed and the event, and the runner script that replays it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <tuple>
#include <vector>

#include "tests/chaos/Games.h"
#include "tests/chaos/Session.h"

namespace {

namespace fs = std::filesystem;

// Events per session. A session of game 1 takes about half a second in the plain build and
// three seconds under the sanitizers.
constexpr int kEvents = 4000;

// Seeds played for every game.
const std::vector<std::uint64_t> kSeeds = {1, 2, 3, 4, 5, 6};

// Sessions that find a fault not yet fixed: {game, seed, the fault}. They are skipped, so
// that CI stays green while the fault is open; remove the line with the fix.
struct KnownFault {
    int game;
    std::uint64_t seed;
    const char* fault;
};
const std::vector<KnownFault> kKnownFaults = {};

class RandomSessions : public ::testing::TestWithParam<std::tuple<int, std::uint64_t>> {
protected:
    static void SetUpTestSuite() { chaos::installCrashNote(); }
};

TEST_P(RandomSessions, PlayWithoutCrashAndLeaveAStoreThatLoads) {
    const auto [number, seed] = GetParam();
    const chaos::Game* game = chaos::gameNumbered(number);
    ASSERT_NE(game, nullptr);
    if (!chaos::registered(*game))
        GTEST_SKIP() << "game " << number << " (" << game->cls << ") is not registered in this build";
    for (const auto& k : kKnownFaults)
        if (k.game == number && k.seed == seed) GTEST_SKIP() << "known fault: " << k.fault;

    const fs::path dir = fs::temp_directory_path() / ("chaos_session_" + std::to_string(number) + "_" +
                                                      std::to_string(seed) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    chaos::RandomSession session(*game, seed, dir, CHAOS_REPLAY_DIR);
    const std::string failure = session.play(kEvents);
    EXPECT_EQ(failure, "");

    const auto& s = session.stats();
    std::cout << "game " << number << " seed " << seed << ": " << s.liveTaps << " taps on controls, " << s.otherTaps
              << " other taps, " << s.drags << " drags from the bar, " << s.waits << " waits, " << s.deactivations
              << " deactivations, " << s.networkDrops << " network losses, " << s.advertAnswers
              << " advert answer changes, " << s.advertsClosed << " adverts closed, " << s.backKeys << " back keys; "
              << s.apps << " apps (" << s.newGames << " new games, " << s.continues << " continues); "
              << s.labels.size() << " labels of the game:";
    for (const auto& l : s.labels) std::cout << " " << (l.empty() ? "(none)" : l);
    std::cout << "\n";
    // A session that never gets past the first screens tests little: the taps must find the
    // game's controls and move it through several of its frames.
    if (failure.empty()) {
        EXPECT_GE(s.liveTaps, kEvents / 3);
        EXPECT_GE(s.labels.size(), 4u) << "the session did not get deep into the game";
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

INSTANTIATE_TEST_SUITE_P(Games, RandomSessions,
                         ::testing::Combine(::testing::ValuesIn(chaos::gameNumbers()), ::testing::ValuesIn(kSeeds)),
                         [](const auto& info) {
                             return "game" + std::to_string(std::get<0>(info.param)) + "_seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
