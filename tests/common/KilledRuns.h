// A game's winning run ended as by a kill (no exit save, the app gone) at many points along
// it, then continued in a new app on the store file exactly as it is on disk.
//
// The run is played once, line by line. The points: every `every`-th line, and each line
// after which the held list changed (a take, a use). At each point the run is ended twice:
// as it stands (the store file holds the game's last write, a pick-up's flush or nothing),
// and just after a save the game makes at that moment (as a key press or a deactivation
// would). Each time a new app continues from the file: the continued game must be in the
// state of that last write (its held items in order, its counters of pieces, the flags of
// the items' taking and uses, its view), and every item whose taking is set must be held or
// have a use recorded. A file without a record must offer no continue; a record of a won run
// must lead to the final page, with at least the score written.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_host.h"
#include "app/runner.h"
#include "runtime/sim_services.h"
#include "template/DocumentGame.h"
#include "template/RoomGame.h"
#include "tests/common/PlayScript.h"

namespace apptest {

struct KilledRun {
    std::filesystem::path script;  // the game's win script
    std::string store;             // the game's store name ("tollimer")
    int every = 10;                // a point every this many lines besides takes and uses
    // Uses that send an item off the bar before its last use (arrows shot, to be taken
    // again): any flag of a row set counts as a use recorded.
    std::vector<tpl::LastUse> earlierUses = {};
};

// The way from start-up to a game's play page: the script's lines up to the game's select
// button (without its expectations), then the wait for the play page.
inline std::string toPlayPageOf(const std::filesystem::path& script) {
    std::ifstream in(script);
    std::string out;
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("expect ", 0) == 0) continue;
        out += l + "\n";
        if (l.rfind("tap ", 0) == 0 && l.find("lmc/m") != std::string::npos) break;
    }
    return out + "waitfor game label \"playpage\" 30000\nwait 200\n";
}

namespace killed {

namespace fs = std::filesystem;

// The record the game would write now, key by key.
inline rt::Record recordOf(const tpl::DocumentGame& game) {
    rt::Trace trace;
    rt::FileStoreService scratch("", trace);
    rt::Store& s = scratch.open("scratch");
    game.record().write(game, s);
    rt::Record out;
    for (const auto& k : s.keys()) out.emplace_back(k, *s.get(k));
    return out;
}

inline std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The keys that make the state of a run: the held list, the view, the counters of pieces,
// the flags of the items' taking and of their uses, the lists that record uses.
inline std::set<std::string> stateKeys(const tpl::DocumentGame& game) {
    const tpl::SaveRecord& record = game.record();
    std::set<std::string> keys = {"array", "lastFrame", "IconCount1"};
    for (const auto& k : record.keys())
        if (k.piecesOf != 0) keys.insert(k.key);
    for (const auto& t : record.itemFlags()) keys.insert(t.flag);
    for (const auto& u : record.lastUses()) {
        keys.insert(u.allOf.begin(), u.allOf.end());
        if (!u.inList.empty()) keys.insert(u.inList);
    }
    return keys;
}

inline const rt::Value* valueIn(const rt::Record& r, const std::string& key) {
    for (const auto& kv : r)
        if (kv.first == key) return &kv.second;
    return nullptr;
}

// How the continued run's state differs from the state of the last write. A game's first
// view makes up for what the save came too early for (a room game's page hand-outs, a tool
// given back after its first use, arrows to shoot again): items it hands out come before the
// held items written, their counters and latches may differ, and no counter holds fewer
// pieces than written. Everything written must be there as written.
inline std::string differences(const tpl::DocumentGame& game, const rt::Record& expected, rt::Record continued) {
    auto isSet = [](const rt::Value* v) { return v && (v->isBool() ? v->asBool() : v->isNumber() && v->asNumber() != 0); };
    std::set<std::string> keys = stateKeys(game);
    if (const auto* room = dynamic_cast<const tpl::RoomGame*>(&game)) {
        for (const auto& h : room->config().handOuts) {
            if (h.latch.empty() || isSet(valueIn(expected, h.latch)) || !isSet(valueIn(continued, h.latch))) continue;
            keys.erase(h.latch);
            for (auto& kv : continued)
                if (kv.first == "array" && kv.second.isList()) {
                    rt::List held;
                    for (const auto& e : kv.second.asList())
                        if (e.asInt(0) != h.item) held.push_back(e);
                    kv.second = rt::Value(std::move(held));
                }
        }
    }
    std::string out;
    const rt::Value* wantHeld = valueIn(expected, "array");
    const rt::Value* gotHeld = valueIn(continued, "array");
    if (wantHeld && gotHeld && wantHeld->isList() && gotHeld->isList() && gotHeld->asList().size() > wantHeld->asList().size()) {
        const rt::List& want = wantHeld->asList();
        const rt::List& got = gotHeld->asList();
        const std::size_t extra = got.size() - want.size();
        if (std::equal(want.begin(), want.end(), got.begin() + static_cast<std::ptrdiff_t>(extra))) {
            keys.erase("array");
            for (std::size_t i = 0; i < extra; ++i)
                for (const auto& k : game.record().keys())
                    if (k.piecesOf == got[i].asInt(0) || (k.piecesOf == tpl::SaveKey::kCountedItem && game.countedItem() == got[i].asInt(0)))
                        keys.erase(k.key);
        }
    }
    std::set<std::string> counters;
    for (const auto& k : game.record().keys())
        if (k.piecesOf != 0) counters.insert(k.key);
    for (const auto& key : keys) {
        const rt::Value* want = valueIn(expected, key);
        if (!want) continue;
        const rt::Value* got = valueIn(continued, key);
        if (!got) out += " " + key + " missing;";
        else if (counters.count(key) && got->isNumber() && want->isNumber() && got->asNumber() >= want->asNumber()) continue;
        else if (*got != *want) out += " " + key + ": " + want->toString() + " -> " + got->toString() + ";";
    }
    return out;
}

// Items whose taking is set while they are neither held nor have any use recorded.
inline std::string lostItems(const tpl::DocumentGame& game, const std::vector<tpl::LastUse>& earlier) {
    const tpl::SaveRecord& record = game.record();
    const auto values = tpl::SaveRecord::valuesOf(game);
    auto set = [&](const std::string& key) {
        auto v = values(key);
        return v && (v->isBool() ? v->asBool() : v->isNumber() && v->asNumber() != 0);
    };
    std::string out;
    for (int item = 1; item <= game.total; ++item) {
        if (std::find(game.array.begin(), game.array.end(), item) != game.array.end()) continue;
        bool taken = false, used = false;
        for (const auto& t : record.itemFlags())
            if (t.item == item && set(t.flag)) taken = true;
        for (const auto* rows : {&record.lastUses(), &earlier})
            for (const auto& u : *rows)
                if (u.item == item && (std::any_of(u.allOf.begin(), u.allOf.end(), set) || record.usedUp(item, values)))
                    used = true;
        if (taken && !used) out += " " + std::to_string(item);
    }
    return out;
}

}  // namespace killed

// Plays `run` and ends it at its points; returns how many continues were checked.
inline int expectKilledRunsContinue(const KilledRun& run) {
    namespace fs = std::filesystem;
    std::vector<std::string> lines;
    {
        std::ifstream in(run.script);
        EXPECT_TRUE(in.good()) << "cannot read " << run.script;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }
    const std::string toPlayPage = toPlayPageOf(run.script);
    const fs::path root = fs::temp_directory_path() / ("killed_" + std::to_string(::getpid()) + "_" + run.store);
    fs::remove_all(root);
    fs::create_directories(root / "run");
    const fs::path file = root / "run" / (run.store + ".store");
    app::AppOptions options;
    options.headless = true;
    options.traceToStderr = false;
    int checked = 0;
    rt::Record lastWrite;        // the state at the last write that reached the file
    std::string lastFile;        // the file as it was then

    // A new app on a copy of the file: continue, and compare.
    auto continueFrom = [&](const std::string& where) {
        const fs::path data = root / "again";
        fs::remove_all(data);
        fs::create_directories(data);
        if (fs::exists(file)) fs::copy_file(file, data / file.filename());
        app::AppOptions o = options;
        o.dataDir = data.string();
        app::HeadlessApp again(o, app::registerModules);
        ASSERT_TRUE(again.start());
        std::ostringstream out, err;
        const bool saved = fs::exists(file) && !killed::fileText(file).empty();
        std::string script = toPlayPage + (saved ? "expect game/loadbtn frame 1\ntap game/loadbtn\n" : "expect game/loadbtn frame 2\n");
        ASSERT_EQ(app::runScript(script, again, out, err), 0) << where << ": " << err.str();
        ++checked;
        if (!saved) return;
        auto* game = dynamic_cast<tpl::DocumentGame*>(again.player().anchor("game"));
        ASSERT_NE(game, nullptr) << where;
        const auto& won = game->documentConfig().wonFlags;
        const bool wasWon = std::any_of(won.begin(), won.end(), [&](const std::string& f) {
            const rt::Value* v = killed::valueIn(lastWrite, f);
            return v && (v->isBool() ? v->asBool() : v->isNumber() && v->asNumber() != 0);
        });
        if (wasWon) {
            // A won run is never played on: its final page, with at least the score written.
            const rt::Value* score = killed::valueIn(lastWrite, "score");
            ASSERT_EQ(app::runScript("waitfor game label \"finalpages\" 8000\n", again, out, err), 0) << where << ": " << err.str();
            auto* total = dynamic_cast<rt::TextField*>(game->child("total_txt"));
            ASSERT_NE(total, nullptr) << where;
            EXPECT_GE(std::stoll(total->text), score ? score->asInt(0) : 0) << where << ": the final page's score";
            return;
        }
        // The view of the record, then settled (a close-up opened again, the first view's hand-outs).
        const int frame = game->currentFrame();
        ASSERT_EQ(app::runScript("wait 500\n", again, out, err), 0) << where;
        rt::Record continued = killed::recordOf(*game);
        for (auto& kv : continued)
            if (kv.first == "lastFrame") kv.second = rt::Value(frame);
        const std::string diff = killed::differences(*game, lastWrite, continued);
        EXPECT_TRUE(diff.empty()) << where << ": continued unlike the last write:" << diff;
        const std::string lost = killed::lostItems(*game, run.earlierUses);
        EXPECT_TRUE(lost.empty()) << where << ": taken, neither held nor used:" << lost;
        // The game's own next save is trusted again.
        game->saveFun();
        EXPECT_EQ(game->record().check(*game, again.stores().open(run.store)), std::nullopt) << where << ": its next save";
    };

    options.dataDir = (root / "run").string();
    app::HeadlessApp host(options, app::registerModules);
    EXPECT_TRUE(host.start());
    std::ostringstream out, err;
    std::vector<int> held;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (app::runScript(lines[i] + "\n", host, out, err) != 0) {
            ADD_FAILURE() << run.script.filename() << " line " << number << " failed: " << err.str();
            break;
        }
        auto* game = dynamic_cast<tpl::DocumentGame*>(host.player().anchor("game"));
        const std::string now = fs::exists(file) ? killed::fileText(file) : std::string();
        if (now != lastFile) {
            lastFile = now;
            lastWrite = game ? killed::recordOf(*game) : rt::Record{};
        }
        if (!game || !game->once) continue;
        const bool changed = game->array != held;
        held = game->array;
        if (!changed && number % run.every != 0) continue;
        const std::string where = run.script.filename().string() + " line " + std::to_string(number) + " (" + lines[i] + ")";
        continueFrom(where + ", as it stands");
        // The save a key press or a deactivation makes; a store the clean-up had emptied is
        // emptied again afterwards, so the run goes on as it was.
        rt::Store& store = host.stores().open(run.store);
        const bool wasEmpty = store.empty();
        game->saveFun();
        lastFile = killed::fileText(file);
        lastWrite = killed::recordOf(*game);
        continueFrom(where + ", after a save");
        if (wasEmpty) {
            store.clear();
            lastFile.clear();
        }
    }
    fs::remove_all(root);
    return checked;
}

// A won run saved at every line from its winning action (one of the config's wonFlags set)
// to its final page, as a key press or a deactivation saves, then continued in a new app on
// that file: the continue must end on the final page with at least the score saved, stay
// there, and leave no record to continue. Returns how many saves were continued.
inline int expectWonRunsEndOnTheFinalPage(const std::filesystem::path& script, const std::string& store) {
    namespace fs = std::filesystem;
    const std::string toPlayPage = toPlayPageOf(script);
    const fs::path root = fs::temp_directory_path() / ("won_" + std::to_string(::getpid()) + "_" + store);
    fs::remove_all(root);
    fs::create_directories(root / "run");
    const fs::path file = root / "run" / (store + ".store");
    app::AppOptions o;
    o.headless = true;
    o.traceToStderr = false;
    o.dataDir = (root / "run").string();
    app::HeadlessApp host(o, app::registerModules);
    EXPECT_TRUE(host.start());
    std::ifstream in(script);
    std::ostringstream out, err;
    int checked = 0, number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (app::runScript(line + "\n", host, out, err) != 0) {
            ADD_FAILURE() << script.filename() << " line " << number << " failed: " << err.str();
            break;
        }
        auto* game = dynamic_cast<tpl::DocumentGame*>(host.player().anchor("game"));
        if (!game || !game->once || game->currentLabel() == "finalpages") continue;
        const auto& won = game->documentConfig().wonFlags;
        if (!std::any_of(won.begin(), won.end(), [&](const std::string& f) { return game->flag(f); })) continue;
        rt::Store& st = host.stores().open(store);
        const bool wasEmpty = st.empty();
        game->saveFun();
        const std::int64_t score = st.get("score").value_or(rt::Value(0)).asInt(0);
        const fs::path data = root / "again";
        fs::remove_all(data);
        fs::create_directories(data);
        fs::copy_file(file, data / file.filename());
        if (wasEmpty) st.clear();
        app::AppOptions a = o;
        a.dataDir = data.string();
        app::HeadlessApp again(a, app::registerModules);
        EXPECT_TRUE(again.start());
        const std::string where = script.filename().string() + " line " + std::to_string(number) + " (" + line + ")";
        std::ostringstream aout, aerr;
        EXPECT_EQ(app::runScript(toPlayPage + "expect game/loadbtn frame 1\ntap game/loadbtn\n"
                                 "waitfor game label \"finalpages\" 8000\n",
                                 again, aout, aerr), 0)
            << where << ": " << aerr.str();
        ++checked;
        auto* ended = dynamic_cast<tpl::DocumentGame*>(again.player().anchor("game"));
        auto* total = ended ? dynamic_cast<rt::TextField*>(ended->child("total_txt")) : nullptr;
        if (!total) {
            ADD_FAILURE() << where << ": no final page";
            continue;
        }
        EXPECT_GE(std::stoll("0" + total->text), score) << where << ": the final page's score";
        EXPECT_EQ(app::runScript("wait 3000\nexpect game label \"finalpages\"\nexpect game.gametimeStart false\n"
                                 "expect store " + store + " empty\ntap game/again_btn\nexpect game/loadbtn frame 2\n",
                                 again, aout, aerr), 0)
            << where << ": " << aerr.str();
    }
    fs::remove_all(root);
    return checked;
}

// The record a game saves part-way through its win script (the lines up to `line`, or when
// it is below 0 up to the script's lines divided by -line; then a save as a key press makes one).
inline rt::Record recordPartWay(const std::filesystem::path& script, const std::string& store, int line) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("partway_" + std::to_string(::getpid()) + "_" + store);
    fs::remove_all(data);
    fs::create_directories(data);
    app::AppOptions o;
    o.headless = true;
    o.traceToStderr = false;
    o.dataDir = data.string();
    rt::Record out;
    {
        app::HeadlessApp host(o, app::registerModules);
        EXPECT_TRUE(host.start());
        std::vector<std::string> all;
        {
            std::ifstream in(script);
            for (std::string l; std::getline(in, l);) all.push_back(l);
        }
        const std::size_t upTo = line < 0 ? all.size() / static_cast<std::size_t>(-line) : static_cast<std::size_t>(line);
        std::string text;
        for (std::size_t n = 0; n < upTo && n < all.size(); ++n) text += all[n] + "\n";
        std::ostringstream sout, serr;
        EXPECT_EQ(app::runScript(text, host, sout, serr), 0) << serr.str();
        if (auto* game = dynamic_cast<tpl::DocumentGame*>(host.player().anchor("game"))) game->saveFun();
        out = rt::FileStoreService::readSaved(data / (store + ".store")).record;
    }
    fs::remove_all(data);
    return out;
}

struct RecordCase {
    std::string what;
    rt::Record record;
};

// Each record on a fresh app: a record the play page trusts is continued, saved by the game
// at once, and opened again by a fresh app, whose play page must trust it again. Returns how
// many were trusted.
inline int expectTrustedRecordsStayTrusted(const std::string& toPlayPage, const std::string& store,
                                          const std::vector<RecordCase>& cases) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("trusted_" + std::to_string(::getpid()) + "_" + store);
    app::AppOptions o;
    o.headless = true;
    o.traceToStderr = false;
    o.dataDir = data.string();
    auto offered = [&](app::HeadlessApp& host) {
        std::ostringstream out, err;
        EXPECT_EQ(app::runScript(toPlayPage, host, out, err), 0) << err.str();
        const rt::Clip* game = host.player().anchor("game");
        const rt::Clip* load = game ? game->child("loadbtn") : nullptr;
        return load && load->currentFrame() == 1;
    };
    int trusted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data / (store + ".store")) << rt::recordToJson(c.record);
        {
            app::HeadlessApp host(o, app::registerModules);
            EXPECT_TRUE(host.start());
            if (!offered(host)) continue;
            ++trusted;
            std::ostringstream out, err;
            EXPECT_EQ(app::runScript("tap game/loadbtn\nwait 500\n", host, out, err), 0) << err.str();
            auto* game = dynamic_cast<tpl::DocumentGame*>(host.player().anchor("game"));
            if (!game) {
                ADD_FAILURE() << "no game after continue";
                continue;
            }
            game->saveFun();
        }
        app::HeadlessApp again(o, app::registerModules);
        EXPECT_TRUE(again.start());
        EXPECT_TRUE(offered(again)) << "its own save is not trusted: " << rt::recordToJson(rt::FileStoreService::readSaved(data / (store + ".store")).record).substr(0, 300);
    }
    fs::remove_all(data);
    return trusted;
}

// The edge records of a game, made from a record it saved part-way (`saved`): as saved; the
// view and the held items with their taking alone (what an older build wrote); the held
// items without the flags of their taking; nothing held;
// the score and the countdown at their ends; a key no record declares; and the records the
// other games saved, copied under this game's name (`others`).
inline std::vector<RecordCase> edgeRecords(const rt::Record& saved, const tpl::DocumentConfig& config,
                                           const std::vector<RecordCase>& others) {
    auto with = [](rt::Record r, const std::string& key, rt::Value v) {
        bool found = false;
        for (auto& kv : r)
            if (kv.first == key) kv.second = v, found = true;
        if (!found) r.emplace_back(key, std::move(v));
        return r;
    };
    std::set<std::int64_t> held;
    for (const auto& [k, v] : saved)
        if (k == "array" && v.isList())
            for (const auto& e : v.asList()) held.insert(e.asInt(0));
    rt::Record least, untaken;
    for (const auto& kv : saved) {
        bool keep = kv.first == "lastFrame" || kv.first == "array" || kv.first == "clueArr", taking = false;
        for (const auto& t : config.itemFlags)
            if (t.flag == kv.first && held.count(t.item)) keep = taking = true;
        if (keep) least.push_back(kv);
        if (!taking) untaken.push_back(kv);
    }
    std::vector<RecordCase> out = {
        {"as saved", saved},
        {"the view and the held items with their taking alone", least},
        // Read, their taking would be cleared and the next save refused: refused at once.
        {"the held items without their taking", untaken},
        {"nothing held", with(saved, "array", rt::List{})},
        {"the score at the most a record holds", with(saved, "score", tpl::SaveRecord::kMaxScore)},
        {"the countdown at 0", with(saved, "timeCnt", 0)},
        {"a key of another build", with(saved, "keyOfAnotherBuild", 7)},
    };
    for (const auto& o : others) out.push_back(o);
    return out;
}

// The pack's games as their play tests find them: the folder of each one's play scripts
// beside `playDir` (any game's), and its store.
struct PackGame {
    const char* folder;
    const char* store;
};
inline constexpr PackGame kPackGames[] = {{"game1_play", "varnholt"}, {"game2_play", "quennard"}, {"game3_play", "morvadine"},
                                          {"game4_play", "tollimer"}, {"game5_play", "brisquel"}};

// The records the other games save halfway through their winning runs, each as this game's.
inline std::vector<RecordCase> otherGamesRecords(const std::filesystem::path& playDir, const std::string& store) {
    std::vector<RecordCase> out;
    for (const auto& g : kPackGames) {
        if (g.store == store) continue;
        const std::filesystem::path script = playDir / ".." / g.folder / "win.script";
        out.push_back({std::string("the record of ") + g.store + " halfway", recordPartWay(script, g.store, -2)});
    }
    return out;
}

// The records a game's trust is tried on: the edge records made from the one it saves
// halfway through its win script, the other games' records, and `more` (a game's fixtures).
// Returns how many were trusted (each of them is trusted again after the game's next save).
inline int expectEveryTrustedRecordStaysTrusted(const std::filesystem::path& playDir, const std::string& store,
                                                const tpl::DocumentConfig& config, std::vector<RecordCase> more = {}) {
    const std::filesystem::path script = playDir / "win.script";
    std::vector<RecordCase> cases = edgeRecords(recordPartWay(script, store, -2), config, otherGamesRecords(playDir, store));
    for (auto& c : more) cases.push_back(std::move(c));
    return expectTrustedRecordsStayTrusted(toPlayPageOf(script), store, cases);
}

}  // namespace apptest
