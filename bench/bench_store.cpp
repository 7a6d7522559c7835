// Store benchmarks: what a large store file costs on the way to a game (reading the file, the
// store's lookups, the drop of keys no record declares at continue). Each runs on stores of
// 10,000 to 300,000 short keys: a 1 MB file holds some 100,000 of them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app_host.h"
#include "app/runner.h"
#include "runtime/services.h"
#include "runtime/sim_services.h"
#include "runtime/trace.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory of its own, removed afterwards.
class BenchDir {
public:
    explicit BenchDir(const char* what) {
        path_ = fs::temp_directory_path() / ("escapepack-bench-" + std::string(what) + "-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// `n` entries `"k<i>":<i>` after a comma each, as they would stand in a store file.
std::string shortKeys(std::int64_t n) {
    std::string out;
    for (std::int64_t i = 0; i < n; ++i) {
        out += ",\"k";
        out += std::to_string(i);
        out += "\":";
        out += std::to_string(i % 10);
    }
    return out;
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Opening a store reads its file: `{"k0":0,"k1":1,...}`, one repeated key at the end.
void BM_StoreOpen(benchmark::State& state) {
    BenchDir dir("open");
    const std::string keys = shortKeys(state.range(0));
    writeFile(dir.path() / "s.store", "{\"first\":0" + keys + ",\"first\":1}\n");
    for (auto _ : state) {
        rt::Trace trace;
        rt::FileStoreService stores(dir.path(), trace);
        rt::Store& s = stores.open("s");
        if (s.get("first").value_or(rt::Value()).asInt() != 1) state.SkipWithError("the store did not read back");
        benchmark::DoNotOptimize(s.empty());
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(dir.path() / "s.store"));
}
BENCHMARK(BM_StoreOpen)->Arg(10000)->Arg(100000)->Arg(300000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Sets `n` keys, reads each back, overwrites each, and removes each, on a store in memory.
void BM_StoreSetGetRemove(benchmark::State& state) {
    const auto n = state.range(0);
    std::vector<std::string> names;
    for (std::int64_t i = 0; i < n; ++i) names.push_back("k" + std::to_string(i));
    for (auto _ : state) {
        rt::Trace trace;
        rt::FileStoreService stores("", trace);
        rt::Store& s = stores.open("s");
        for (const auto& k : names) s.set(k, rt::Value(1));
        std::int64_t sum = 0;
        for (const auto& k : names) sum += s.get(k)->asInt();
        for (const auto& k : names) s.set(k, rt::Value(2));
        for (const auto& k : names) s.remove(k);
        if (sum != n || !s.empty()) state.SkipWithError("the store lost keys");
    }
}
BENCHMARK(BM_StoreSetGetRemove)->Arg(10000)->Arg(100000)->Arg(300000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The pack from its start-up to game 1's play page and on through continue, on a saved
// record of game 1 that also holds `n` short keys no record declares: the store's read at
// the play page, the record check, and at continue the drop of the keys no record declares.
// `n` 0 is the cost of the walk itself.
void BM_ToPlayPageAndContinue(benchmark::State& state) {
    BenchDir dir("playpage");
    auto makeApp = [&] {
        app::AppOptions o;
        o.headless = true;
        o.dataDir = dir.path().string();
        o.traceToStderr = false;
        auto host = std::make_unique<app::HeadlessApp>(o, app::registerModules);
        if (!host->start()) state.SkipWithError("the pack did not start");
        return host;
    };
    const std::string toPlayPage =
        "waitfor shell frame 2 30000\n"
        "tap shell/play_btn\n"
        "tap shell/next_btns\n"
        "waitfor shell label \"main\" 5000\n"
        "tap shell/lmc/m1\n"
        "waitfor game label \"playpage\" 30000\n"
        "wait 200\n";
    auto run = [&](app::HeadlessApp& host, const std::string& script) {
        std::ostringstream out, err;
        if (app::runScript(script, host, out, err) != 0) state.SkipWithError(("the walk failed: " + err.str()).c_str());
    };
    // A record as game 1 saves it: a new game, go, and the exit button on its first view.
    {
        auto host = makeApp();
        run(*host, toPlayPage +
                       "tap game/play_btn\n"
                       "tap game/next_btns\n"
                       "expect game label \"main\"\n"
                       "tap game/dm\n"
                       "expect game label \"playpage\"\n");
    }
    const fs::path file = dir.path() / "varnholt.store";
    std::string record = readFile(file);
    while (!record.empty() && (record.back() == '\n' || record.back() == '}')) record.pop_back();
    const std::string text = record + shortKeys(state.range(0)) + "}\n";
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(file, text);
        state.ResumeTiming();
        auto host = makeApp();
        run(*host, toPlayPage +
                       "expect game/loadbtn frame 1\n"
                       "tap game/loadbtn\n"
                       "expect game label \"main\"\n");
        state.PauseTiming();
        if (state.range(0) > 0 && !host->trace().contains("dropped " + std::to_string(state.range(0)) + " key(s)"))
            state.SkipWithError("continue did not drop the keys no record declares");
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ToPlayPageAndContinue)->Arg(0)->Arg(10000)->Arg(100000)->Arg(300000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
