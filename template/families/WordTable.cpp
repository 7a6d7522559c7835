#include "template/families/WordTable.h"

#include "template/document/DocumentConfig.h"

namespace tpl {

WordTable::WordTable(std::string game, std::initializer_list<WordRow> rows) : game_(std::move(game)) {
    for (const WordRow& r : rows) {
        if (!rows_.emplace(std::make_pair(r.clip, r.frame), r.words).second)
            throw ConfigError(game_ + ": words: two rows for " + r.clip + " on frame " + std::to_string(r.frame));
    }
}

const std::string* WordTable::find(std::string_view clip, int frame) const {
    const std::string name(clip);
    if (auto it = rows_.find(std::make_pair(name, frame)); it != rows_.end()) return &it->second;
    if (auto it = rows_.find(std::make_pair(name, 0)); it != rows_.end()) return &it->second;
    return nullptr;
}

bool WordTable::has(std::string_view clip, int frame) const { return find(clip, frame) != nullptr; }

const std::string& WordTable::operator()(std::string_view clip, int frame) const {
    if (const std::string* w = find(clip, frame)) return *w;
    throw ConfigError(game_ + ": words: no row for " + std::string(clip) +
                      (frame > 0 ? " on frame " + std::to_string(frame) : std::string()));
}

std::string WordTable::fill(std::string_view clip, int frame, const std::string& what) const {
    std::string out = (*this)(clip, frame);
    if (const auto at = out.find("{}"); at != std::string::npos) out.replace(at, 2, what);
    return out;
}

std::map<int, std::string> WordTable::frames(std::string_view clip) const {
    std::map<int, std::string> out;
    for (const auto& [key, words] : rows_)
        if (key.first == clip && key.second > 0) out.emplace(key.second, words);
    if (out.empty())
        throw ConfigError(game_ + ": words: no rows by frame for " + std::string(clip));
    return out;
}

}  // namespace tpl
