// Each game's winning run replayed headless, as its play test plays it: from the shell's
// start-up through the select screen, a new game to the final page, on a fresh data folder.
// Reported per game: the virtual time the run plays, how many times real time the replay
// runs (virtual seconds per wall second) and the peak of the heap memory the pack holds
// while it replays the run (counted by this program's allocation functions). A game that
// becomes slow or greedy shows here at once.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>

#include "app/app_host.h"
#include "app/runner.h"

// ---------------------------------------------------------------- heap counting

namespace {

std::atomic<long long> heapNow{0}, heapPeak{0};

void counted(void* p) {
    const long long now = heapNow.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed) +
                          static_cast<long long>(malloc_usable_size(p));
    long long peak = heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void* allocate(std::size_t n, std::size_t align = 0) {
    if (n == 0) n = 1;
    void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (n + align - 1) / align * align) : std::malloc(n);
    if (p) counted(p);
    return p;
}

void release(void* p) noexcept {
    if (!p) return;
    heapNow.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

void* allocateOrThrow(std::size_t n, std::size_t align = 0) {
    if (void* p = allocate(n, align)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return allocateOrThrow(n); }
void* operator new[](std::size_t n) { return allocateOrThrow(n); }
void* operator new(std::size_t n, std::align_val_t a) { return allocateOrThrow(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocateOrThrow(n, static_cast<std::size_t>(a)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

// ---------------------------------------------------------------- the runs

namespace {

namespace fs = std::filesystem;

// Names built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string at -O2.
std::string numbered(const char* prefix, int n, const char* suffix = "") {
    std::string s(prefix);
    s += std::to_string(n);
    s += suffix;
    return s;
}

fs::path winScript(int game) { return fs::path(ESCAPEPACK_SOURCE_DIR) / "tests" / numbered("game", game, "_play") / "win.script"; }

fs::path freshDir(int game, const char* tag) {
    std::string name = numbered("escapepack-bench-", static_cast<int>(::getpid()), "-");
    name += tag;
    name += std::to_string(game);
    fs::path d = fs::temp_directory_path() / name;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

void BM_WinningRun(benchmark::State& state) {
    const int game = static_cast<int>(state.range(0));
    const fs::path script = winScript(game);
    std::string text;
    {
        std::ifstream in(script);
        std::stringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    if (text.empty()) {
        state.SkipWithError("cannot read the win script");
        return;
    }
    double virtualSeconds = 0;
    long long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path data = freshDir(game, "run");
        app::AppOptions options;
        options.headless = true;
        options.dataDir = data.string();
        options.traceToStderr = false;
        const long long before = heapNow.load();
        heapPeak.store(before);
        state.ResumeTiming();
        {
            app::HeadlessApp host(options, app::registerModules);
            if (!host.start()) state.SkipWithError("the pack does not start");
            std::ostringstream out, err;
            if (app::runScript(text, host, out, err) != 0) state.SkipWithError(("the win script fails: " + err.str()).c_str());
            virtualSeconds = static_cast<double>(host.player().now()) / 1000.0;
        }
        state.PauseTiming();
        peak = std::max(peak, heapPeak.load() - before);
        fs::remove_all(data);
        state.ResumeTiming();
    }
    state.counters["virtual_s"] = virtualSeconds;
    state.counters["x_real_time"] = benchmark::Counter(virtualSeconds, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_heap_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WinningRun)->DenseRange(1, 5)->ArgName("game")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
