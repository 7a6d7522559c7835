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
#include "tests/common/OddFiles.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "escapepack-store-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        ASSERT_NE(::mkdtemp(buf.data()), nullptr);
        root_ = buf.data();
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
