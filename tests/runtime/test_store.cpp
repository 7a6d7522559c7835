// The file-backed local store: what reaches the disk, when, and what a damaged file does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/sim_services.h"
#include "runtime/trace.h"
#include "tests/common/TempDir.h"
#include "tests/common/OddFiles.h"
#include "tests/common/Utf8.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = apptest::makeTempFolder("escapepack-store");
        ASSERT_FALSE(root_.empty());
        dir_ = root_ / "data";  // not there yet: the first flush creates it
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }

    static std::string readAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void writeAll(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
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

    fs::path root_, dir_;
    Trace trace_;
};

}  // namespace

TEST_F(StoreTest, FlushWritesOneJsonFileInKeyOrderAndReopens) {
    {
        FileStoreService svc(dir_, trace_);
        Store& s = svc.open("house1");
        s.set("lastFrame", Value(12));
        s.set("score", Value(3353));
        s.set("array", Value(List{Value(5), Value(2), Value("x"), Value(true)}));
        s.set("ratio", Value(0.5));
        s.set("score", Value(3360));  // keeps its first place
        EXPECT_EQ(&svc.open("house1"), &s);
        EXPECT_EQ(s.keys(), (std::vector<std::string>{"lastFrame", "score", "array", "ratio"}));
        EXPECT_EQ(s.size(), recordToJson({{"lastFrame", Value(12)}, {"score", Value(3360)},
                                          {"array", Value(List{Value(5), Value(2), Value("x"), Value(true)})},
                                          {"ratio", Value(0.5)}})
                                .size());
        ASSERT_TRUE(s.flush());
    }
    EXPECT_EQ(readAll(dir_ / "house1.store"), "{\"lastFrame\":12,\"score\":3360,\"array\":[5,2,\"x\",true],\"ratio\":0.5}\n");
    // Only the store file: the temporary file was renamed over it.
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"house1.store"}));

    FileStoreService again(dir_, trace_);
    Store& s = again.open("house1");
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"lastFrame", "score", "array", "ratio"}));
    EXPECT_TRUE(s.get("score")->isInt());
    EXPECT_EQ(s.get("score")->asInt(), 3360);
    EXPECT_EQ(s.get("array")->toString(), "[5,2,x,true]");
    EXPECT_TRUE(s.get("ratio")->isDouble());
    EXPECT_FALSE(s.get("nothing").has_value());
    EXPECT_TRUE(trace_.lines().empty());
}

TEST_F(StoreTest, ChangesNeverFlushedAreNeverWritten) {
    {
        FileStoreService svc(dir_, trace_);
        Store& s = svc.open("g");
        s.set("kept", Value(1));
        ASSERT_TRUE(s.flush());
        s.set("kept", Value(2));
        s.set("lost", Value(true));
        s.remove("kept");
    }
    FileStoreService again(dir_, trace_);
    Store& s = again.open("g");
    EXPECT_EQ(s.keys(), std::vector<std::string>{"kept"});
    EXPECT_EQ(s.get("kept")->asInt(), 1);

    // A store never flushed leaves no file at all.
    again.open("other").set("a", Value(1));
    EXPECT_FALSE(fs::exists(dir_ / "other.store"));
}

TEST_F(StoreTest, ClearEmptiesTheDiskAtOnce) {
    FileStoreService svc(dir_, trace_);
    Store& s = svc.open("g");
    s.set("a", Value(1));
    ASSERT_TRUE(s.flush());
    ASSERT_TRUE(fs::exists(dir_ / "g.store"));
    s.clear();
    EXPECT_TRUE(s.empty());
    EXPECT_FALSE(fs::exists(dir_ / "g.store"));  // no flush needed
    {
        FileStoreService other(dir_, trace_);
        EXPECT_TRUE(other.open("g").empty());
    }
    // Clearing a store that never reached the disk is harmless, and it can be used again.
    s.clear();
    s.set("b", Value("x"));
    ASSERT_TRUE(s.flush());
    FileStoreService other(dir_, trace_);
    EXPECT_EQ(other.open("g").get("b")->asText(), "x");
}

TEST_F(StoreTest, DamagedFileOpensEmptyAndIsKeptAside) {
    const std::string damaged1 = "{\"lastFrame\":12,\"sco";
    const std::string damaged2 = "\x00\x01garbage";
    writeAll(dir_ / "g.store", damaged1);
    {
        FileStoreService svc(dir_, trace_);
        Store& s = svc.open("g");
        EXPECT_TRUE(s.empty());
        EXPECT_TRUE(trace_.contains("store g"));
        EXPECT_TRUE(trace_.contains("damaged"));
        EXPECT_TRUE(trace_.contains("g.store.damaged"));
        EXPECT_FALSE(fs::exists(dir_ / "g.store"));
        EXPECT_EQ(readAll(dir_ / "g.store.damaged"), damaged1);
        // The store works normally from then on.
        s.set("a", Value(1));
        ASSERT_TRUE(s.flush());
    }
    // A second damaged file does not overwrite the first one kept aside.
    writeAll(dir_ / "g.store", damaged2);
    trace_.clearMemory();
    FileStoreService svc(dir_, trace_);
    EXPECT_TRUE(svc.open("g").empty());
    EXPECT_TRUE(trace_.contains("g.store.damaged.1"));
    EXPECT_EQ(readAll(dir_ / "g.store.damaged"), damaged1);
    EXPECT_EQ(readAll(dir_ / "g.store.damaged.1"), damaged2);
}

TEST_F(StoreTest, WrongShapesAndUnreadableFilesOpenEmpty) {
    // Valid JSON that is not a record, and a directory where the file should be.
    writeAll(dir_ / "list.store", "[1,2,3]");
    writeAll(dir_ / "nested.store", "{\"a\":{\"b\":1}}");
    fs::create_directories(dir_ / "dir.store");
    FileStoreService svc(dir_, trace_);
    for (const char* name : {"list", "nested", "dir"}) {
        EXPECT_TRUE(svc.open(name).empty()) << name;
        EXPECT_TRUE(trace_.contains(std::string("store ") + name)) << name;
        EXPECT_TRUE(fs::exists(dir_ / (std::string(name) + ".store.damaged"))) << name;
    }
    // The store can be written again where the bad file was.
    svc.open("dir").set("k", Value(1));
    EXPECT_TRUE(svc.open("dir").flush());
}

TEST_F(StoreTest, BadStoreNamesStayInMemory) {
    FileStoreService svc(dir_, trace_);
    for (const std::string& name : std::vector<std::string>{"../escape", "a/b", "/etc/passwd", "", ".", "..", "sp ace", "new\nline", "caf\xc3\xa9",
                             std::string(101, 'a')}) {
        trace_.clearMemory();
        Store& s = svc.open(name);
        EXPECT_TRUE(trace_.contains("refused store name")) << name;
        s.set("k", Value(1));
        EXPECT_TRUE(s.flush()) << name;  // memory only: nothing to fail
        EXPECT_EQ(s.get("k")->asInt(), 1);
        EXPECT_EQ(&svc.open(name), &s);
    }
    EXPECT_TRUE(dirEntries().empty());
    EXPECT_FALSE(fs::exists(root_ / "escape.store"));
    EXPECT_TRUE(FileStoreService::validName("Game_5-save"));
}

TEST_F(StoreTest, EmptyDirectoryMeansMemoryOnly) {
    FileStoreService svc("", trace_);
    Store& s = svc.open("g");
    s.set("a", Value(1));
    EXPECT_TRUE(s.flush());
    s.clear();
    EXPECT_TRUE(s.empty());
    EXPECT_FALSE(fs::exists("g.store"));
}

TEST_F(StoreTest, FlushIntoABlockedDirectoryFailsWithATraceLine) {
    writeAll(root_ / "blocker", "a file where a directory should be");
    FileStoreService svc(root_ / "blocker" / "data", trace_);
    Store& s = svc.open("g");
    s.set("a", Value(1));
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(trace_.contains("store g: flush"));
    EXPECT_EQ(s.get("a")->asInt(), 1);  // still there in memory
    s.clear();                           // nothing on disk to clear: harmless
}

TEST_F(StoreTest, FailedFlushKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    FileStoreService svc(dir_, trace_);
    Store& s = svc.open("g");
    s.set("a", Value(1));
    ASSERT_TRUE(s.flush());
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    s.set("a", Value(2));
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(trace_.contains("flush"));
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(readAll(dir_ / "g.store"), "{\"a\":1}\n");
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"g.store"});
}

TEST(StoreDefaults, DefaultDirFollowsXdg) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    std::string savedXdg = oldXdg ? oldXdg : "";
    std::string savedHome = oldHome ? oldHome : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(FileStoreService::defaultDir(), fs::path("/tmp/xdg-test/escapepack"));
    ::setenv("XDG_DATA_HOME", "relative", 1);  // ignored
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(FileStoreService::defaultDir(), fs::path("/home/someone/.local/share/escapepack"));
    if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    if (oldHome) ::setenv("HOME", savedHome.c_str(), 1);
    else ::unsetenv("HOME");
}

TEST_F(StoreTest, UnreadableFileIsKeptAside) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    writeAll(dir_ / "g.store", "{\"a\":1}");
    fs::permissions(dir_ / "g.store", fs::perms::none);
    FileStoreService svc(dir_, trace_);
    EXPECT_TRUE(svc.open("g").empty());
    EXPECT_TRUE(trace_.contains("cannot be read"));
    EXPECT_TRUE(fs::exists(dir_ / "g.store.damaged"));
    EXPECT_FALSE(fs::exists(dir_ / "g.store"));
}

TEST_F(StoreTest, PathsThatAreNotRegularFilesAreNeverOpenedInAWayThatBlocks) {
    fs::create_directories(dir_);
    for (const testutil::OddFile& c : testutil::oddFiles()) {
        fs::path file = dir_ / (std::string(c.name) + ".store");
        ASSERT_TRUE(c.make(file)) << c.name;
        trace_.clearMemory();
        FileStoreService svc(dir_, trace_);
        bool empty = false;
        ASSERT_TRUE(testutil::returnsPromptly([&] { empty = svc.open(c.name).empty(); }, file)) << c.name << " blocked the open";
        EXPECT_TRUE(empty) << c.name;
        EXPECT_TRUE(trace_.contains(std::string("store ") + c.name + ": file " + file.string() + " is not a regular file (" +
                                    c.kind + ")"))
            << c.name << ": " << (trace_.lines().empty() ? "no trace line" : trace_.lines().back());
        EXPECT_TRUE(trace_.contains("kept as " + file.string() + ".damaged")) << c.name;
        // The store can be saved where the odd file was.
        svc.open(c.name).set("k", Value(1));
        EXPECT_TRUE(svc.open(c.name).flush()) << c.name;
        EXPECT_EQ(readAll(file), "{\"k\":1}\n") << c.name;
    }
}

TEST_F(StoreTest, TemporaryFilesLeftByAnInterruptedFlushAreRemovedWhenTheStoreOpens) {
    writeAll(dir_ / "g.store", "{\"a\":1}\n");
    struct Leftover {
        const char* name;
        bool removed;
    };
    const Leftover files[] = {
        {"g.store.tmp.Ab3xYz", true},
        {"g.store.tmp.000000", true},
        {"g.store.tmp.", false},             // not what a flush leaves
        {"g.store.tmp.toolong", false},
        {"g.store.tmpAb3xYz", false},
        {"g.store.tmp.ab-cde", false},
        {"g.store.damaged", false},          // a damaged copy is kept for a person to look at
        {"other.store.tmp.Ab3xYz", false},   // another store's, removed when that one opens
        {"xg.store.tmp.Ab3xYz", false},
    };
    for (const Leftover& f : files) writeAll(dir_ / f.name, "{\"a\":");
    fs::create_directories(dir_ / "g.store.tmp.dir123");  // never what a flush leaves either
    FileStoreService svc(dir_, trace_);
    EXPECT_EQ(svc.open("g").get("a")->asInt(), 1);
    for (const Leftover& f : files) EXPECT_EQ(fs::exists(dir_ / f.name), !f.removed) << f.name;
    EXPECT_TRUE(fs::exists(dir_ / "g.store.tmp.dir123"));
    EXPECT_TRUE(trace_.contains("store g: removed 2 temporary files left by an interrupted save")) << trace_.lines().size();
    // A store without a file of its own tidies up as well, and says nothing when nothing is left.
    svc.open("other");
    EXPECT_FALSE(fs::exists(dir_ / "other.store.tmp.Ab3xYz"));
    trace_.clearMemory();
    FileStoreService again(dir_, trace_);
    again.open("g");
    EXPECT_TRUE(trace_.lines().empty());
}

// A record the game does not trust is kept aside: copied whole beside the store under a name
// no store reads, never over an earlier copy, and the store emptied, so that a new game's
// clear or the next save deletes nothing that was not copied.
TEST_F(StoreTest, KeepAsideCopiesTheRecordBesideTheStoreAndEmptiesIt) {
    struct Case {
        const char* what;
        Record record;
        bool flushed;  // the record is on disk too, not only in memory
    };
    const std::vector<Case> cases = {
        {"a saved record", {{"lastFrame", Value(6)}, {"score", Value("many")}}, true},
        {"a record changed since the last flush", {{"lastFrame", Value(std::int64_t{1} << 32)}}, false},
        {"a large record", {{"junk", Value(std::string(1 << 20, 'j'))}}, true},
    };
    std::vector<std::string> expectedFiles;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        trace_.clearMemory();
        {
            FileStoreService svc(dir_, trace_);
            Store& s = svc.open("g");
            if (!c.flushed) {
                s.set("before", Value(1));
                ASSERT_TRUE(s.flush());
            }
            for (const auto& [k, v] : c.record) s.set(k, v);
            if (c.flushed) {
                ASSERT_TRUE(s.flush());
            }
            if (!c.flushed) s.remove("before");
            ASSERT_TRUE(s.keepAside("failed the check"));
            EXPECT_TRUE(s.empty());
            const std::string name = i == 0 ? "g.store.untrusted" : "g.store.untrusted." + std::to_string(i);
            EXPECT_TRUE(trace_.contains("store g: record failed the check; kept as " + (dir_ / name).string() + "; emptied"))
                << (trace_.lines().empty() ? "no trace line" : trace_.lines().back());
            // The copy holds what the store held (not an older flush), as valid JSON.
            const std::string kept = readAll(dir_ / name);
            EXPECT_TRUE(testutf8::valid(kept));
            auto back = recordFromJson(kept);
            ASSERT_TRUE(back);
            ASSERT_EQ(back->size(), c.record.size());
            for (std::size_t k = 0; k < c.record.size(); ++k) {
                EXPECT_EQ((*back)[k].first, c.record[k].first);
                EXPECT_TRUE((*back)[k].second == c.record[k].second) << c.record[k].first;
            }
            expectedFiles.push_back(name);
            // No store file is left to read it again.
            std::vector<std::string> sorted = expectedFiles;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(dirEntries(), sorted);
        }
        // Opened again, the store is empty and every copy stays: none is read, none removed.
        FileStoreService again(dir_, trace_);
        EXPECT_TRUE(again.open("g").empty());
        std::vector<std::string> sorted = expectedFiles;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(dirEntries(), sorted);
    }
    // A store in memory only has no file to copy: it empties.
    FileStoreService memory("", trace_);
    Store& m = memory.open("g");
    m.set("a", Value(1));
    EXPECT_TRUE(m.keepAside("failed the check"));
    EXPECT_TRUE(m.empty());
    EXPECT_TRUE(trace_.contains("store g: record failed the check; a store in memory only"));
}

// Every store file the app writes is valid JSON, whatever bytes its texts held.
TEST_F(StoreTest, TextsThatAreNotUtf8AreWrittenAsValidJson) {
    {
        FileStoreService svc(dir_, trace_);
        Store& s = svc.open("g");
        s.set("min", Value("\xff\xfe"));
        s.set("k\xc0\xaf", Value(List{Value("\xed\xa0\x80"), Value(1)}));
        ASSERT_TRUE(s.flush());
    }
    const std::string file = readAll(dir_ / "g.store");
    EXPECT_TRUE(testutf8::valid(file)) << file;
    FileStoreService again(dir_, trace_);
    Store& s = again.open("g");
    EXPECT_EQ(s.get("min")->asText(), "\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_EQ(s.keys().size(), 2u);
    EXPECT_TRUE(trace_.lines().empty());
}
