// Saves killed half-way: a helper process (chaos_saver) saves in a loop and is killed with
// SIGKILL at moments drawn from a fixed seed: after a number of finished saves, either a
// delay of up to a few milliseconds (anywhere in the loop), or a delay of up to 200
// microseconds after the next save created its temporary file (inside a write, however
// fast the disk is). After each kill the store must read back whole, as the record of
// the last save reported finished or of the one after it, never a torn or mixed record;
// once the store has been opened again no temporary file of a save (NAME.store.tmp.*) is
// left, and nothing was kept aside as damaged. The next helper goes on from what it finds.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/sim_services.h"
#include "runtime/trace.h"
#include "tests/chaos/Driver.h"
#include "tests/chaos/Games.h"
#include "tests/chaos/SaveLoop.h"
#include "tests/chaos/StoreCheck.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The helper, started with its standard output on a pipe and its standard error in a file.
class Saver {
public:
    Saver(const std::vector<std::string>& args, const fs::path& errFile) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        std::vector<char*> argv;
        std::vector<std::string> all{CHAOS_SAVER};
        all.insert(all.end(), args.begin(), args.end());
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, CHAOS_SAVER, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~Saver() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
    }
    bool started() const { return pid_ > 0 && out_ >= 0; }

    // The next line the helper wrote; false when it closed its output or `timeoutMs` passed.
    bool nextLine(std::string& line, int timeoutMs = 60000) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            if (auto nl = buf_.find('\n'); nl != std::string::npos) {
                line = buf_.substr(0, nl);
                buf_.erase(0, nl + 1);
                return true;
            }
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
            if (left <= 0) return false;
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
            char chunk[4096];
            ssize_t n = ::read(out_, chunk, sizeof chunk);
            if (n <= 0) return false;
            buf_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // SIGKILL, then every line written before it. True when the kill is what ended it.
    bool kill(std::vector<std::string>& rest) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        std::string line;
        while (nextLine(line, 5000)) rest.push_back(line);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buf_;
};

// Files created in a directory (inotify), so that a kill can be aimed at a save's write.
class CreationWatch {
public:
    explicit CreationWatch(const fs::path& dir) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0 && ::inotify_add_watch(fd_, dir.c_str(), IN_CREATE) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~CreationWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    // Forgets what was created so far.
    void forget() {
        std::string name;
        while (next(name, 0)) {
        }
    }
    // Waits until a file whose name starts with `prefix` is created; false after `timeoutMs`.
    bool waitFor(const std::string& prefix, int timeoutMs) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        std::string name;
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() < 0) return false;
            if (next(name, static_cast<int>(left.count())) && name.rfind(prefix, 0) == 0) return true;
        }
    }

private:
    bool next(std::string& name, int timeoutMs) {
        if (pending_.empty()) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0) return false;
            alignas(inotify_event) char buf[8192];
            ssize_t n = ::read(fd_, buf, sizeof buf);
            for (ssize_t at = 0; at < n;) {
                auto* e = reinterpret_cast<inotify_event*>(buf + at);
                if (e->len > 0) pending_.push_back(e->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
            if (pending_.empty()) return false;
        }
        name = pending_.front();
        pending_.erase(pending_.begin());
        return true;
    }
    int fd_ = -1;
    std::vector<std::string> pending_;
};

// When a kill comes, drawn from the test's generator.
struct KillMoment {
    int saves;               // finished saves to wait for
    bool aimed;              // then wait for the next save's temporary file
    std::uint64_t delayUs;   // then this long
};

KillMoment drawMoment(std::mt19937_64& rng, int maxSaves) {
    KillMoment m;
    m.saves = 1 + static_cast<int>(rng() % static_cast<std::uint64_t>(maxSaves));
    m.aimed = rng() % 2 == 0;
    m.delayUs = rng() % (m.aimed ? 200 : 8000);
    return m;
}

// Waits for the moment after the saves are counted; false when the aimed save never came.
bool waitForMoment(CreationWatch& watch, const KillMoment& m, const std::string& store) {
    if (m.aimed) {
        watch.forget();
        if (!watch.waitFor(store + ".store.tmp.", 30000)) return false;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(m.delayUs));
    return true;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Temporary files of saves of the store `name` in `dir`.
int leftovers(const fs::path& dir, const std::string& name) {
    const std::string prefix = name + ".store.tmp.";
    int n = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
}

bool hasDamagedCopy(const fs::path& dir, const std::string& name) {
    const std::string prefix = name + ".store.damaged";
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) return true;
    return false;
}

class SaveKills : public ::testing::Test {
protected:
    void SetUp() override {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = fs::temp_directory_path() / ("chaos_kills_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(dir_, ec);
    }
    std::string errors() const { return readAll(dir_ / "saver.err"); }

    // Starts the helper with `args`, reads its opening line (`opening`), waits for the
    // moment and kills it. `lastSaved` gets what follows "saved " on the last such line the
    // helper wrote before it died (unchanged when it wrote none).
    void saveAndKill(const std::vector<std::string>& args, const std::string& opening, CreationWatch& watch,
                     const KillMoment& moment, const std::string& store, std::string& lastSaved) {
        Saver saver(args, dir_ / "saver.err");
        ASSERT_TRUE(saver.started());
        std::string line;
        ASSERT_TRUE(saver.nextLine(line)) << errors();
        ASSERT_EQ(line, opening) << "the helper did not start as it should\n" << errors();
        for (int s = 0; s < moment.saves; ++s) {
            ASSERT_TRUE(saver.nextLine(line)) << errors();
            ASSERT_EQ(line.rfind("saved ", 0), 0u) << line;
            lastSaved = line.substr(6);
        }
        ASSERT_TRUE(waitForMoment(watch, moment, store)) << "no save started\n" << errors();
        std::vector<std::string> rest;
        ASSERT_TRUE(saver.kill(rest)) << "the helper ended on its own\n" << errors();
        for (auto& l : rest)
            if (l.rfind("saved ", 0) == 0) lastSaved = l.substr(6);
    }

    fs::path dir_;
};

// Store-level records of up to a megabyte, so that a write takes a while.
TEST_F(SaveKills, RecordsReadBackAsTheOldOrTheNewOne) {
    constexpr std::uint64_t kSeed = 1613;
    constexpr int kKills = 40;
    std::mt19937_64 rng(kSeed);
    const fs::path file = dir_ / (std::string(chaos::kLoopStore) + ".store");
    std::int64_t onDisk = 0;
    int interrupted = 0, newer = 0;
    CreationWatch watch(dir_);
    ASSERT_TRUE(watch.ok());
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + " kill " + std::to_string(kill));
        std::string lastSaved = std::to_string(onDisk);
        // The helper opens the record this test found last (its "start" line says which).
        ASSERT_NO_FATAL_FAILURE(saveAndKill({"records", dir_.string()}, "start " + lastSaved, watch,
                                            drawMoment(rng, 3), chaos::kLoopStore, lastSaved));
        const std::int64_t finished = std::stoll(lastSaved);

        if (leftovers(dir_, chaos::kLoopStore) > 0) ++interrupted;
        auto saved = rt::FileStoreService::readSaved(file);
        ASSERT_EQ(saved.state, rt::FileStoreService::SavedFile::State::Read) << "the store file is not a whole record";
        auto n = chaos::loopRecordNumber(saved.record);
        ASSERT_TRUE(n.has_value()) << "the store holds a torn or mixed record";
        ASSERT_TRUE(*n == finished || *n == finished + 1)
            << "the store holds record " << *n << "; the last save reported finished was " << finished;
        if (*n == finished + 1) ++newer;

        rt::Trace trace;
        rt::FileStoreService stores(dir_, trace);
        rt::Store& store = stores.open(chaos::kLoopStore);
        ASSERT_EQ(store.get("n")->asInt(), *n);
        EXPECT_EQ(leftovers(dir_, chaos::kLoopStore), 0) << "a temporary file is left after the store opened";
        EXPECT_FALSE(hasDamagedCopy(dir_, chaos::kLoopStore));
        onDisk = *n;
    }
    std::cout << kKills << " kills: " << interrupted << " inside a write (a temporary file left), " << newer
              << " after a save finished but before it was reported\n";
    // Half the kills are aimed inside a write: none landing there would mean the kills never
    // tested a torn write.
    EXPECT_GT(interrupted, 0);
}

class GameSaveKills : public SaveKills, public ::testing::WithParamInterface<int> {};

// The pack itself saving a game (sent to the background after each second of play): each
// kill leaves the record of the last finished save or a whole newer one, which the game
// takes (its play page offers continue and continue goes to the saved frame).
TEST_P(GameSaveKills, TheGameContinuesFromTheOldOrTheNewRecord) {
    const chaos::Game* game = chaos::gameNumbered(GetParam());
    ASSERT_NE(game, nullptr);
    if (!chaos::registered(*game))
        GTEST_SKIP() << "game " << game->number << " (" << game->cls << ") is not registered in this build";
    const std::uint64_t seed = 2203 + static_cast<std::uint64_t>(game->number);
    constexpr int kKills = 24;
    std::mt19937_64 rng(seed);
    int newer = 0, interrupted = 0;
    CreationWatch watch(dir_);
    ASSERT_TRUE(watch.ok());
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " kill " + std::to_string(kill));
        std::string lastSaved;
        ASSERT_NO_FATAL_FAILURE(saveAndKill({"game", dir_.string(), std::to_string(game->number)}, "ready", watch,
                                            drawMoment(rng, 4), game->store, lastSaved));
        std::istringstream words(lastSaved);
        std::uint64_t hash = 0;
        std::size_t keys = 0;
        words >> hash >> keys;

        if (leftovers(dir_, game->store) > 0) ++interrupted;
        rt::Record record;
        std::string why = chaos::readStoreFile(dir_, *game, record);
        ASSERT_EQ(why, "");
        if (chaos::fnv1a(readAll(chaos::storeFile(dir_, *game))) != hash) {
            ++newer;
            ASSERT_EQ(record.size(), keys) << "the store holds a record of other keys than the save before it";
        }
        {
            chaos::Driver fresh(dir_, "arm64");
            ASSERT_EQ(chaos::checkThroughGame(fresh, *game, record), "");
        }
        EXPECT_EQ(leftovers(dir_, game->store), 0) << "a temporary file is left after the store opened";
    }
    std::cout << "game " << game->number << ": " << kKills << " kills, " << interrupted << " inside a write, " << newer
              << " left a newer record than the last one reported\n";
    // A game's record is a few kilobytes: on a disk in memory its write is over in
    // microseconds, so how many kills land inside one is not counted on here (the
    // store-level test above is).
}

INSTANTIATE_TEST_SUITE_P(Games, GameSaveKills, ::testing::ValuesIn(chaos::gameNumbers()),
                         [](const auto& info) { return "game" + std::to_string(info.param); });

}  // namespace
