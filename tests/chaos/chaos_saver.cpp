// chaos_saver: saves in a loop until it is killed, for the save-kill tests.
//
//   chaos_saver records DIR   the store "saveloop" in DIR, opened (a leftover of a killed
//                             save is removed then), then the records after the one it
//                             holds flushed one after the other, each a self-checking
//                             record (SaveLoop.h) of the same keys
//   chaos_saver game DIR N    the pack on DIR with game N entered the normal way (continue
//                             when it offers it, else a new game), on an ARM device, then
//                             a second of play and the app sent to the background (which
//                             saves the game there) and back, again and again
//
// Each finished save is reported on standard output (see SaveLoop.h), written before the
// next one starts, so the killer knows which record was last whole on disk.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "runtime/sim_services.h"
#include "runtime/trace.h"
#include "tests/chaos/Driver.h"
#include "tests/chaos/SaveLoop.h"
#include "tests/chaos/StoreCheck.h"

namespace {

void say(const std::string& line) {
    std::string l = line + "\n";
    std::size_t done = 0;
    while (done < l.size()) {
        ssize_t n = ::write(1, l.data() + done, l.size() - done);
        if (n <= 0) std::_Exit(7);  // the killer is gone
        done += static_cast<std::size_t>(n);
    }
}

int records(const std::string& dir) {
    rt::Trace trace;
    trace.toStderr(true);
    rt::FileStoreService stores(dir, trace);
    rt::Store& store = stores.open(chaos::kLoopStore);
    rt::Record held;
    for (const auto& key : store.keys()) held.emplace_back(key, *store.get(key));
    auto n = chaos::loopRecordNumber(held);
    if (!n) {
        say("bad the store opened with a record that is not a whole loop record");
        return 3;
    }
    say("start " + std::to_string(*n));
    for (std::int64_t next = *n + 1;; ++next) {
        for (auto& [key, value] : chaos::loopRecord(next)) store.set(key, value);
        if (!store.flush()) return 4;
        say("saved " + std::to_string(next));
    }
}

int game(const std::string& dir, int number) {
    const chaos::Game* g = chaos::gameNumbered(number);
    if (!g || !chaos::registered(*g)) {
        std::fprintf(stderr, "chaos_saver: game %d is not in this build\n", number);
        return 2;
    }
    chaos::Driver driver(dir, "arm64");
    std::string error;
    bool continued = false;
    if (!driver.toPlayPage(*g, error) || !driver.intoGame(continued, error)) {
        std::fprintf(stderr, "chaos_saver: %s\n", error.c_str());
        return 5;
    }
    say("ready");
    std::uint64_t last = 0;
    for (;;) {
        if (!driver.run("wait 1000\ndeactivate\nactivate\n", error)) {
            std::fprintf(stderr, "chaos_saver: %s\n", error.c_str());
            return 5;
        }
        if (driver.exited()) return 6;
        std::ifstream in(chaos::storeFile(dir, *g), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::uint64_t h = chaos::fnv1a(bytes);
        if (h == last) continue;
        last = h;
        rt::Record record;
        if (auto why = chaos::readStoreFile(dir, *g, record); !why.empty()) {
            say("bad " + why);
            return 3;
        }
        say("saved " + std::to_string(h) + " " + std::to_string(record.size()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "records" && argc == 3) return records(argv[2]);
    if (mode == "game" && argc == 4) return game(argv[2], std::atoi(argv[3]));
    std::fprintf(stderr, "usage: chaos_saver records DIR | chaos_saver game DIR N\n");
    return 2;
}
