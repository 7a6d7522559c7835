// The saving loop of the save-kill tests, shared by the helper that saves (chaos_saver) and
// the test that kills it. The helper prints one line per event on its standard output:
//   "start N"       (records) the store opened holding record N (0: empty)
//   "saved N"       (records) record N is flushed
//   "ready"         (game) the game is entered
//   "saved H K"     (game) a save left a new store file: FNV-1a hash H of its bytes, K keys
//   "bad WHY"       the store held something that is not a whole record
// Records are self-checking: record N has a text of a length and content given by N, and a
// sum over it, so a record put together from two saves (or cut short) is found out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/value.h"

namespace chaos {

inline constexpr const char* kLoopStore = "saveloop";

inline std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

inline std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

// Record N: 4 KiB to 1 MiB of text, so that saves take long enough to be killed half-way.
inline rt::Record loopRecord(std::int64_t n) {
    const std::size_t size = 4096 + mix(static_cast<std::uint64_t>(n)) % (1u << 20);
    std::string text(size, ' ');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + (static_cast<std::uint64_t>(n) + i * 7) % 26);
    rt::Record r;
    r.emplace_back("n", n);
    r.emplace_back("text", std::move(text));
    r.emplace_back("size", static_cast<std::int64_t>(size));
    r.emplace_back("sum", static_cast<std::int64_t>(fnv1a(r[1].second.asText()) >> 1));
    r.emplace_back("half", static_cast<double>(n) / 2);
    r.emplace_back("odd", n % 2 == 1);
    return r;
}

// The N of a whole loop record (0 for an empty one), or nothing when the record is not one.
inline std::optional<std::int64_t> loopRecordNumber(const rt::Record& record) {
    if (record.empty()) return 0;
    if (record.size() != 6 || record[0].first != "n" || !record[0].second.isInt()) return std::nullopt;
    const std::int64_t n = record[0].second.asInt();
    if (n < 1) return std::nullopt;
    rt::Record want = loopRecord(n);
    for (std::size_t i = 0; i < want.size(); ++i)
        if (record[i].first != want[i].first || !(record[i].second == want[i].second)) return std::nullopt;
    return n;
}

}  // namespace chaos
