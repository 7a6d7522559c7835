#include "template/SaveRecord.h"

#include <cmath>

#include "template/RoomGame.h"

namespace tpl {

namespace {

using K = SaveRecord::Kind;
using S = SaveRecord::Source;

// Does `v` fit a field whose current value is `cur` (the field's type)?
bool fits(const rt::Value& cur, const rt::Value& v) {
    if (cur.isBool()) return v.isBool();
    if (cur.isInt()) return v.isInt() || (v.isDouble() && std::floor(v.asNumber()) == v.asNumber());
    if (cur.isDouble()) return v.isNumber();
    if (cur.isText()) return v.isText();
    if (cur.isList()) {
        if (!v.isList()) return false;
        for (const auto& e : v.asList())
            if (!e.isInt()) return false;
        return true;
    }
    return true;  // a field of no fixed type takes any plain value
}

}  // namespace

rt::Value SaveRecord::placeholder() { return rt::Value(); }

const std::vector<SaveRecord::Key>& SaveRecord::header() {
    static const std::vector<Key> keys = {
        {"lastFrame", "lastFrame", S::Globals, K::Plain, {}},
        {"timeCnt", "timeCnt", S::Game, K::Plain, {}},
        {"gameStatus", "gameStatus", S::Game, K::Plain, {}},
        {"bgSndObj", "bgSndObj", S::Game, K::Handle, {}},
        {"gid", "gid", S::Game, K::Handle, {}},
        {"cleartimer", "cleartimer", S::Game, K::Handle, {}},
        {"backArray", "backArray", S::Game, K::Plain, {}},
        {"sizingMc", "sizingMc", S::Game, K::Handle, {}},
        {"dummymovieclip", "dummymovieclip", S::Game, K::Handle, {}},
        {"min", "min", S::Game, K::Plain, {}},
        {"sec", "sec", S::Game, K::Plain, {}},
        {"ksk", "ksk", S::Game, K::Plain, {}},
        {"objectTaken", "objectTaken", S::Game, K::Plain, {}},
        {"timerunss", "timerunss", S::Game, K::Plain, {}},
        {"subSoundObj", "subSoundObj", S::Game, K::Handle, {}},
        {"score", "score", S::Game, K::Plain, {}},
        {"anothermov", "anothermov", S::Game, K::Handle, {}},
        {"ans", "ans", S::Game, K::Plain, {}},
        {"pFrame", "pFrame", S::Game, K::Plain, {}},
        {"gesec", "gesec", S::Game, K::Plain, {}},
        {"puzzlearry", "puzzlearry", S::Game, K::Plain, {}},
        // `arr` is written twice; the second write, from dummyarry, is the one that stands.
        {"arr", "arr", S::Game, K::WriteOnly, {}},
        {"arr", "dummyarry", S::Game, K::Plain, {"arr"}},
        {"sub", "sub", S::Game, K::Plain, {}},
        {"mm", "mm", S::Game, K::Plain, {}},
        {"array", "array", S::Game, K::Plain, {}},
    };
    return keys;
}

SaveRecord::SaveRecord(RoomGame& game) : game_(game), keys_(header()) {
    for (const auto& name : game.config().saveKeys) keys_.push_back({name, name, S::Game, K::Plain, {}});
}

rt::FieldMap& SaveRecord::sourceOf(const Key& k) {
    return k.source == S::Globals ? game_.globals().fields() : game_.fields();
}

void SaveRecord::write(rt::Store& store) {
    const int counted = game_.config().countedItem;
    for (const auto& k : keys_) {
        if (k.kind == K::Handle) {
            store.set(k.key, placeholder());
            continue;
        }
        rt::Value v = sourceOf(k).get(k.field).value_or(rt::Value());
        // The counted item in hand was taken off the count at the press; it is still held.
        if (k.field == "IconCount1" && counted > 0 && game_.draggedItem() == counted && v.isInt())
            v = rt::Value(v.asInt() + (game_.countedInHand() ? 1 : 0));
        store.set(k.key, std::move(v));
    }
}

std::optional<std::string> SaveRecord::check(const rt::Store& store) {
    auto last = store.get("lastFrame");
    if (!last) return "the record has no lastFrame";
    if (!last->isInt()) return "lastFrame is not an integer: " + last->toString();
    if (!game_.config().resumableFrames().count(static_cast<int>(last->asInt())))
        return "lastFrame " + last->toString() + " is not a view, close-up or escape frame";
    for (const auto& k : keys_) {
        if (k.kind != K::Plain) continue;
        auto v = store.get(k.key);
        if (!v) continue;  // a key the record lacks leaves its field as it stands
        auto cur = sourceOf(k).get(k.field);
        if (!cur) continue;
        if (!fits(*cur, *v)) return "key " + k.key + " holds a value of the wrong type: " + v->toString();
    }
    if (auto t = store.get("total"); t && game_.fields().has("total") && t->asInt(-1) != game_.total)
        return "total " + t->toString() + " is not the game's item count";
    if (auto a = store.get("array")) {
        for (const auto& e : a->asList()) {
            auto n = e.asInt(0);
            if (n < 1 || n > game_.total) return "item number " + e.toString() + " is out of range";
        }
    }
    return std::nullopt;
}

bool SaveRecord::read(const rt::Store& store) {
    if (check(store)) return false;
    for (const auto& k : keys_) {
        if (k.kind != K::Plain) continue;
        auto v = store.get(k.key);
        if (!v) continue;
        sourceOf(k).set(k.field, *v);
        for (const auto& also : k.alsoInto) game_.fields().set(also, *v);
    }
    return true;
}

}  // namespace tpl
