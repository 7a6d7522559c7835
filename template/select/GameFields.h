// Fields of a game by name, wherever they live: the document's field table first, then its
// globals'. The select-then-tap parts read counters and close-up numbers through these.
#pragma once

#include <string>

#include "template/document/DocumentGame.h"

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
