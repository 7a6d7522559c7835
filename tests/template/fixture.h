// A headless app on the test room: runner scripts, the app's services and the game object.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/AppTest.h"
#include "tests/template/TestRoom.h"

namespace tpltest {

class RoomTest : public apptest::AppTest {
protected:
    // The game class the host creates; fixtures of other test games name theirs.
    virtual const char* gameClass() const { return "TestRoom"; }
    // Starts the app (the game stands on its play page).
    void start() {
        TestHost::gameClass = gameClass();
        startApp("TestHost", registerAll);
    }

    // Runs a script; a failing line fails the test with the runner's message.
    void run(const std::string& script) {
        if (!app_) start();
        runScript(script);
    }

    // Writes a store file as the app would find it at start-up.
    void writeStore(const std::string& name, const rt::Record& record) {
        std::ofstream f(dir_ / (name + ".store"));
        f << rt::recordToJson(record);
    }

    // `record` with `key` set to `value` (added when missing).
    static rt::Record with(rt::Record record, const std::string& key, rt::Value value) {
        for (auto& kv : record)
            if (kv.first == key) {
                kv.second = std::move(value);
                return record;
            }
        record.emplace_back(key, std::move(value));
        return record;
    }
    // One value that makes a record untrusted.
    struct BadValue {
        const char* what;
        const char* key;
        rt::Value value;
    };
    // For each bad value, on a fresh app whose store `storeName` holds `valid` with that value:
    // the record is not trusted, so the play page offers the new game only and continue does
    // nothing.
    void expectEachUntrusted(const std::string& storeName, const rt::Record& valid, const std::vector<BadValue>& bad) {
        for (const auto& b : bad) {
            SCOPED_TRACE(b.what);
            expectUntrusted(storeName, with(valid, b.key, b.value));
        }
    }
    void expectUntrusted(const std::string& storeName, const rt::Record& record) {
        TearDown();
        SetUp();
        writeStore(storeName, record);
        run("expect game label \"playpage\"\n"
            "expect game/play_btn visible\n"
            "expect game/loadbtn frame 2\n"
            "expect trace \"saved record ignored\"\n"
            "tap game/loadbtn\n"
            "expect game label \"playpage\"\n");
    }

    TestHost& host() { return *dynamic_cast<TestHost*>(app_->player().root()); }
    TestRoom& game() { return *dynamic_cast<TestRoom*>(host().doc()); }
    rt::Store& store() { return app_->stores().open("testroom"); }

    // Pointer input straight at a clip's centre, without the runner's moving steps (no
    // frame passes), for presses that must come within a few milliseconds.
    rt::Point centre(const std::string& path) {
        rt::Clip* c = game().path(path);
        EXPECT_NE(c, nullptr) << path;
        return c ? c->bounds(nullptr).centre() : rt::Point{};
    }
    void pressAt(rt::Point p) { app_->player().pointerDown(p.x, p.y); }
    void releaseAt(rt::Point p) { app_->player().pointerUp(p.x, p.y); }
    void wait(int ms) { app_->player().advance(ms); }
    int buttonPlays() { return app_->sound().playCount("Button"); }

    // From the play page of a new app to the first room view.
    static constexpr const char* kToMain =
        "tap game/play_btn\n"
        "expect game label \"instrcutionpage\"\n"
        "tap game/next_btns\n"
        "expect game label \"main\"\n";
    // On to close-up f2 through the hotspot h1.
    static constexpr const char* kToF2 =
        "tap game/h1\n"
        "wait 20\n"
        "expect game label \"f2\"\n";
    // Takes a pick-up of f2 and waits for its flight to end.
    static std::string take(const std::string& pickup) { return "tap game/" + pickup + "\nwait 1200\n"; }

};

}  // namespace tpltest
