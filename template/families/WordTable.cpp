/*
 * Answers caption lookups from one map keyed by clip and frame, and remembers which rows were
 * given. `operator()`, `fill` and `frames` mark rows as used while `has` does not, so `unused` is
 * meaningful once the lookups have run.
 */
#include "template/families/WordTable.h"

#include "template/document/DocumentConfig.h"

namespace tpl {

WordTable::WordTable(std::string game, std::initializer_list<WordRow> rows) : game_(std::move(game)) {
    for (const WordRow& r : rows) {
        // `emplace` refuses a repeated key, so a duplicate row throws instead of being dropped
        // silently.
        if (!rows_.emplace(std::make_pair(r.clip, r.frame), Row{r.words}).second)
            throw ConfigError(game_ + ": words: two rows for " + r.clip + " on frame " + std::to_string(r.frame));
    }
}

const WordTable::Row* WordTable::find(std::string_view clip, int frame) const {
    const std::string name(clip);
    auto it = rows_.find(std::make_pair(name, frame));
    // With rows for frames 0 and 3, frame 3 gets its own and frame 5 falls back to the row for 0.
    if (it == rows_.end()) it = rows_.find(std::make_pair(name, 0));
    return it == rows_.end() ? nullptr : &it->second;
}

bool WordTable::has(std::string_view clip, int frame) const { return find(clip, frame) != nullptr; }

const std::string& WordTable::operator()(std::string_view clip, int frame) const {
    if (const Row* row = find(clip, frame)) {
        row->used = true;
        return row->words;
    }
    throw ConfigError(game_ + ": words: no row for " + std::string(clip) +
                      (frame > 0 ? " on frame " + std::to_string(frame) : std::string()));
}

std::string WordTable::fill(std::string_view clip, int frame, const std::string& what) const {
    std::string out = (*this)(clip, frame);
    // Replaces the first pair of braces; words without one come back unchanged.
    if (const auto at = out.find("{}"); at != std::string::npos) out.replace(at, 2, what);
    return out;
}

std::map<int, std::string> WordTable::frames(std::string_view clip) const {
    std::map<int, std::string> out;
    // The row for frame 0 is left out and not marked; a clip with that row alone throws.
    for (const auto& [key, row] : rows_)
        if (key.first == clip && key.second > 0) {
            row.used = true;
            out.emplace(key.second, row.words);
        }
    if (out.empty())
        throw ConfigError(game_ + ": words: no rows by frame for " + std::string(clip));
    return out;
}

std::vector<std::string> WordTable::unused() const {
    std::vector<std::string> out;
    for (const auto& [key, row] : rows_)
        if (!row.used) out.push_back(key.first + " on frame " + std::to_string(key.second));
    return out;
}

}  // namespace tpl
