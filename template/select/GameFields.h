// Fields of a game by name, wherever they live: the document's field table first, then its
// globals'. The select-then-tap parts read counters and close-up numbers through these.
#pragma once

#include <string>

#include "template/DocumentGame.h"

namespace tpl {

inline rt::FieldMap* fieldHolder(const DocumentGame& game, const std::string& name) {
    auto& g = const_cast<DocumentGame&>(game);
    if (name.empty()) return nullptr;
    if (g.fields().has(name)) return &g.fields();
    if (g.player() && g.globals().fields().has(name)) return &g.globals().fields();
    return nullptr;
}

// The whole number held by the field, 0 when there is none.
inline int readNumber(const DocumentGame& game, const std::string& name) {
    rt::FieldMap* f = fieldHolder(game, name);
    auto v = f ? f->get(name) : std::nullopt;
    return v ? static_cast<int>(v->asInt(0)) : 0;
}

inline void writeNumber(DocumentGame& game, const std::string& name, int value) {
    if (rt::FieldMap* f = fieldHolder(game, name)) f->set(name, rt::Value(value));
}

}  // namespace tpl

namespace tpl {

// The clip at `path` below `from` (child names joined by '/'); `from` itself for "".
inline rt::Clip* childPath(rt::Clip* from, const std::string& path) {
    std::size_t start = 0;
    while (from && start < path.size()) {
        const std::size_t end = path.find('/', start);
        from = from->child(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return from;
}

}  // namespace tpl
