// The store where its surroundings work against it: no home folder, two apps saving in one
// folder, a file-size limit, a full or read-only disk, and a record larger than any store
// file may be. In each the app lives on, says what failed, and loses no record it saved.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "runtime/sim_services.h"
#include "runtime/trace.h"
#include "tests/common/TempDir.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

class StoreSurroundings : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = apptest::makeTempFolder("escapepack-surroundings");
        ASSERT_FALSE(root_.empty());
        dir_ = root_ / "data";
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
        mounted_ = false;
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Puts a small file system of its own (tmpfs, `bytes` large) on the data directory;
    // false where this process may not mount one.
    bool mountSmallDisk(std::size_t bytes) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
        mounted_ = true;
        return true;
    }
    bool remountReadOnly() {
        return ::mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Fills what room is left on the data directory's disk.
    void fillDisk() {
        int fd = ::open((dir_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::write(fd, block.data(), 1);  // the last bytes of a page
        ::close(fd);
        // Not even a small file fits any more.
        int probe = ::open((dir_ / "probe").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (probe >= 0) {
            EXPECT_LT(::write(probe, block.data(), block.size()), 1);
            ::close(probe);
            ::unlink((dir_ / "probe").c_str());
        }
    }

    static std::string readAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void writeAll(const fs::path& p, const std::string& text) {
        std::ofstream out(p, std::ios::binary);
        out << text;
    }
    std::vector<std::string> dirEntries() const {
        std::vector<std::string> out;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(dir_, ec)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    // Runs `body` in a child process; its exit status, or -1 when a signal ended it.
    static int inChild(const std::function<int()>& body) {
        pid_t pid = ::fork();
        if (pid == 0) ::_exit(body());
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -2;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path root_, dir_;
    bool mounted_ = false;
    Trace trace_;
};

}  // namespace

// Without HOME and XDG_DATA_HOME (a service, env -i) the stores go to the account's home
// folder from the user database, not into memory.
TEST(StoreDefaults, DefaultDirWithoutHomeIsTheAccountsHomeFolder) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    std::string savedXdg = oldXdg ? oldXdg : "";
    std::string savedHome = oldHome ? oldHome : "";
    const struct passwd* pw = ::getpwuid(::getuid());
    const std::string account = pw && pw->pw_dir && pw->pw_dir[0] == '/' ? pw->pw_dir : "";
    ::unsetenv("XDG_DATA_HOME");
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(home ? home : "HOME unset");
        if (home) ::setenv("HOME", home, 1);
        else ::unsetenv("HOME");
        EXPECT_EQ(FileStoreService::defaultDir(), account.empty() ? fs::path() : fs::path(account) / ".local" / "share" / "escapepack");
    }
    if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome) ::setenv("HOME", savedHome.c_str(), 1);
    else ::unsetenv("HOME");
}

// Opening a store removes the temporary files interrupted saves left, but not the one a save
// of another app is writing at that moment: that one is locked while it is written.
TEST_F(StoreSurroundings, TemporaryFileALiveSaveHoldsIsLeftAlone) {
    writeAll(dir_ / "g.store", "{\"a\":1}\n");
    const fs::path live = dir_ / "g.store.tmp.Live01", left = dir_ / "g.store.tmp.Left01";
    writeAll(live, "{\"a\":2}");
    writeAll(left, "{\"a\":");
    int fd = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // The other app, here a child process, opens the store while the save holds its file.
    EXPECT_EQ(inChild([&] {
                  Trace trace;
                  FileStoreService svc(dir_, trace);
                  return svc.open("g").get("a")->asInt() == 1 ? 0 : 1;
              }),
              0);
    EXPECT_TRUE(fs::exists(live));
    EXPECT_FALSE(fs::exists(left));
    ::close(fd);
    // Once no save holds it, it is a leftover like any other.
    FileStoreService svc(dir_, trace_);
    svc.open("g");
    EXPECT_FALSE(fs::exists(live));
    EXPECT_TRUE(trace_.contains("store g: removed 1 temporary file left by an interrupted save"));
}

// Two apps on one data directory, one saving over and over while the other starts again and
// again: every save of the first succeeds, and every start of the second reads a whole record.
TEST_F(StoreSurroundings, TwoAppsOnOneFolderNeverBreakEachOthersSaves) {
    {
        FileStoreService svc(dir_, trace_);
        svc.open("g").set("n", Value(0));
        ASSERT_TRUE(svc.open("g").flush());
    }
    constexpr int kSaves = 400;
    const fs::path done = root_ / "done";
    pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        Trace trace;
        FileStoreService svc(dir_, trace);
        Store& s = svc.open("g");
        int failed = 0;
        for (int i = 1; i <= kSaves; ++i) {
            s.set("n", Value(i));
            s.set("pad", Value(std::string(static_cast<std::size_t>(i % 7) * 512, 'p')));
            if (!s.flush()) ++failed;
        }
        writeAll(done, "");
        ::_exit(failed == 0 ? 0 : 1);
    }
    int starts = 0, unread = 0;
    while (!fs::exists(done) || starts < 50) {
        Trace trace;
        FileStoreService svc(dir_, trace);
        if (!svc.open("g").has("n")) ++unread;
        ++starts;
        if (starts > 100000) break;
    }
    int status = 0;
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a save failed while the other app started " << starts << " times";
    EXPECT_EQ(unread, 0);
    FileStoreService svc(dir_, trace_);
    EXPECT_EQ(svc.open("g").get("n")->asInt(), kSaves);
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"g.store"});
}

// Under a file-size limit (ulimit -f) smaller than a record, the save fails as a save does,
// with its trace line; the app is not ended by SIGXFSZ and the record saved before stays.
TEST_F(StoreSurroundings, ASaveBeyondTheFileSizeLimitFailsAndTheOldRecordStays) {
    {
        FileStoreService svc(dir_, trace_);
        svc.open("g").set("a", Value(1));
        ASSERT_TRUE(svc.open("g").flush());
    }
    const int code = inChild([&] {
        Trace trace;
        FileStoreService svc(dir_, trace);
        Store& s = svc.open("g");
        struct rlimit limit {4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        s.set("big", Value(std::string(64 * 1024, 'b')));
        if (s.flush()) return 11;
        if (!trace.contains("store g: flush to " + (dir_ / "g.store").string() + " failed: write")) return 12;
        // A record within the limit still saves.
        s.remove("big");
        s.set("a", Value(2));
        return s.flush() ? 0 : 13;
    });
    EXPECT_EQ(code, 0) << (code == -1 ? "ended by a signal" : "");
    EXPECT_EQ(readAll(dir_ / "g.store"), "{\"a\":2}\n");
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"g.store"});
}

// A record the next start would refuse (larger than a store file may be, or lists nested
// deeper than the file's reader takes) is never written: the save fails with its trace line
// and the record saved before stays. At the bounds the record is written and reads back.
TEST_F(StoreSurroundings, ARecordTheNextStartWouldRefuseIsNeverWritten) {
    auto nested = [](int lists) {
        Value v(1);
        for (int i = 0; i < lists; ++i) v = Value(List{v});
        return v;
    };
    const std::size_t room = FileStoreService::kMaxFileBytes - std::string("{\"a\":1,\"big\":\"\"}\n").size();
    struct Case {
        const char* what;
        Value value;
        const char* refusal;  // "" when it is written
    };
    const Case cases[] = {
        {"a text one byte too large", Value(std::string(room + 1, 'b')),
         "failed: the record takes 67108865 bytes, more than the 64 MiB a store file may hold"},
        {"a text as large as a store file may be", Value(std::string(room, 'b')), ""},
        {"lists nested one deeper than a file holds", nested(kMaxListDepth - 1),
         "failed: key big holds lists nested deeper than a store file holds (200)"},
        {"lists nested as deep as a file holds", nested(kMaxListDepth - 2), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trace_.clearMemory();
        fs::remove(dir_ / "g.store");
        FileStoreService svc(dir_, trace_);
        Store& s = svc.open("g");
        s.set("a", Value(1));
        ASSERT_TRUE(s.flush());
        s.set("big", c.value);
        if (c.refusal[0] != '\0') {
            EXPECT_FALSE(s.flush());
            EXPECT_TRUE(trace_.contains("store g: flush to " + (dir_ / "g.store").string() + " " + c.refusal))
                << (trace_.lines().empty() ? "no trace line" : trace_.lines().back());
            EXPECT_EQ(readAll(dir_ / "g.store"), "{\"a\":1}\n");
            // Written all the same, the file would not have read back.
            if (c.value.isList()) {
                EXPECT_FALSE(recordFromJson(recordToJson({{"a", Value(1)}, {"big", c.value}})));
            }
            continue;
        }
        EXPECT_TRUE(s.flush());
        FileStoreService again(dir_, trace_);
        auto back = again.open("g").get("big");
        ASSERT_TRUE(back);
        EXPECT_TRUE(*back == c.value);
        EXPECT_EQ(dirEntries(), std::vector<std::string>{"g.store"});
    }
}

// On a full disk a record the game does not trust is still kept aside before the store is
// emptied: the file itself is renamed (no room needed). A record changed since it was saved
// cannot be copied there; the record last saved is kept in its place. Where nothing can be
// kept (a read-only disk), the store is left as it is, and neither the new game's clear nor
// its save deletes the file.
TEST_F(StoreSurroundings, UntrustedRecordOnAFullDiskIsKeptAsideWithoutRoom) {
    struct Case {
        const char* what;
        bool changedSinceSaved;
        bool readOnly;
        bool kept;
    };
    const Case cases[] = {
        {"a saved record", false, false, true},
        {"a record changed since it was saved", true, false, true},
        {"a read-only disk", false, true, false},
    };
    const std::string saved = "{\"lastFrame\":6,\"score\":\"many\",\"pad\":\"" + std::string(20000, 'p') + "\"}\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (!mountSmallDisk(64 * 1024)) GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
        writeAll(dir_ / "g.store", saved);
        fillDisk();
        trace_.clearMemory();
        FileStoreService svc(dir_, trace_);
        Store& s = svc.open("g");
        ASSERT_EQ(s.get("score")->asText(), "many");
        if (c.changedSinceSaved) s.set("score", Value("more"));
        if (c.readOnly) {
            ASSERT_TRUE(remountReadOnly());
        }
        EXPECT_EQ(s.keepAside("failed the check"), c.kept);
        const fs::path aside = dir_ / "g.store.untrusted";
        if (c.kept) {
            EXPECT_TRUE(s.empty());
            EXPECT_EQ(readAll(aside), saved);
            EXPECT_FALSE(fs::exists(dir_ / "g.store"));
            EXPECT_TRUE(trace_.contains(c.changedSinceSaved ? "the record last saved kept as " + aside.string()
                                                            : "kept as " + aside.string() + "; emptied"))
                << trace_.lines().back();
        } else {
            EXPECT_FALSE(s.empty());
            EXPECT_TRUE(trace_.contains("could not be kept aside")) << trace_.lines().back();
            // The new game clears the store and saves: the file stays as it was.
            s.clear();
            EXPECT_TRUE(s.empty());
            s.set("lastFrame", Value(3));
            EXPECT_FALSE(s.flush());
            EXPECT_EQ(readAll(dir_ / "g.store"), saved);
            EXPECT_FALSE(fs::exists(aside));
            // Writable again, the record is kept aside before the next save writes the store.
            ASSERT_EQ(::mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT, nullptr), 0);
            fs::remove(dir_ / "filler");
            EXPECT_TRUE(s.flush());
            EXPECT_EQ(readAll(aside), saved);
            EXPECT_EQ(readAll(dir_ / "g.store"), "{\"lastFrame\":3}\n");
        }
    }
}
