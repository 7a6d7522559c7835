#include "template/SaveRecord.h"

#include <cmath>

#include "template/DocumentConfig.h"
#include "template/DocumentGame.h"

namespace tpl {

namespace {

bool whole(const rt::Value& v) {
    return v.isInt() || (v.isDouble() && std::isfinite(v.asNumber()) && std::floor(v.asNumber()) == v.asNumber());
}

bool listOf(const rt::Value& v, bool (*each)(const rt::Value&)) {
    if (!v.isList()) return false;
    for (const auto& e : v.asList())
        if (!each(e)) return false;
    return true;
}

// Does `v` fit the kind? Null never fits a stored key: every write holds a plain value.
bool fits(KeyKind kind, const rt::Value& v) {
    switch (kind) {
        case KeyKind::Flag: return v.isBool();
        case KeyKind::Marker: return whole(v) && (v.asNumber() == 0 || v.asNumber() == 1);
        case KeyKind::Int: return whole(v);
        case KeyKind::Number: return v.isNumber();
        case KeyKind::Text: return v.isText();
        case KeyKind::IntList: return listOf(v, [](const rt::Value& e) { return whole(e); });
        case KeyKind::TextList: return listOf(v, [](const rt::Value& e) { return e.isText(); });
        case KeyKind::MixedList: return listOf(v, [](const rt::Value& e) { return e.isText() || e.isNumber(); });
        case KeyKind::Any: return !v.isNull();
    }
    return false;
}

const rt::FieldMap* sourceOf(const SaveKey& k, const DocumentGame& game) {
    switch (k.source) {
        case KeySource::Document: return &game.fields();
        case KeySource::Globals: return game.player() ? &game.globals().fields() : nullptr;
        case KeySource::Computed: return nullptr;
    }
    return nullptr;
}

rt::FieldMap* sourceOf(const SaveKey& k, DocumentGame& game) {
    return const_cast<rt::FieldMap*>(sourceOf(k, static_cast<const DocumentGame&>(game)));
}

SaveKey make(std::string name, KeyKind kind, rt::Value def) {
    SaveKey k;
    k.key = std::move(name);
    k.kind = kind;
    k.def = std::move(def);
    return k;
}

std::vector<SaveKey> many(const std::vector<std::string>& names, KeySource source, SaveKey (*one)(std::string)) {
    std::vector<SaveKey> out;
    out.reserve(names.size());
    for (const auto& n : names) {
        SaveKey k = one(n);
        k.source = source;
        out.push_back(std::move(k));
    }
    return out;
}

}  // namespace

// ------------------------------------------------------------------ builders

SaveKey SaveKey::flag(std::string name) { return make(std::move(name), KeyKind::Flag, false); }
SaveKey SaveKey::marker(std::string name) { return make(std::move(name), KeyKind::Marker, 0); }
SaveKey SaveKey::integer(std::string name, int def) { return make(std::move(name), KeyKind::Int, def); }
SaveKey SaveKey::number(std::string name, double def) { return make(std::move(name), KeyKind::Number, def); }
SaveKey SaveKey::text(std::string name, std::string def) { return make(std::move(name), KeyKind::Text, std::move(def)); }
SaveKey SaveKey::intList(std::string name) { return make(std::move(name), KeyKind::IntList, rt::List{}); }
SaveKey SaveKey::list(std::string name, KeyKind kind, rt::List def) { return make(std::move(name), kind, std::move(def)); }

SaveKey SaveKey::handle(std::string name) {
    SaveKey k = make(std::move(name), KeyKind::Any, {});
    k.role = KeyRole::Handle;
    return k;
}

SaveKey SaveKey::computed(std::string name, KeyKind kind, std::function<rt::Value(const DocumentGame&)> get,
                          std::function<void(DocumentGame&, const rt::Value&)> set, rt::Value def) {
    SaveKey k = make(std::move(name), kind, std::move(def));
    k.source = KeySource::Computed;
    k.get = std::move(get);
    k.set = std::move(set);
    return k;
}

SaveKey SaveKey::itemCount() {
    SaveKey k = computed("total", KeyKind::Int, [](const DocumentGame& g) { return rt::Value(g.total); },
                         [](DocumentGame&, const rt::Value&) {});
    k.check = [](const rt::Value& v, const DocumentGame& g) -> std::optional<std::string> {
        if (v.asInt(-1) != g.total) return "total " + v.toString() + " is not the game's item count";
        return std::nullopt;
    };
    return k;
}

std::vector<SaveKey> flagKeys(const std::vector<std::string>& names, KeySource source) {
    return many(names, source, &SaveKey::flag);
}
std::vector<SaveKey> markerKeys(const std::vector<std::string>& names, KeySource source) {
    return many(names, source, &SaveKey::marker);
}
std::vector<SaveKey> integerKeys(const std::vector<std::string>& names, KeySource source) {
    return many(names, source, [](std::string n) { return SaveKey::integer(std::move(n)); });
}

// ------------------------------------------------------------------ the record

rt::Value SaveRecord::placeholder() { return rt::Value(); }

std::vector<SaveKey> SaveRecord::header(const DocumentConfig& config) {
    const std::set<int> resumable = config.resumableFrames();
    SaveKey lastFrame = SaveKey::integer("lastFrame").inGlobals().mustExist();
    lastFrame.check = [resumable](const rt::Value& v, const DocumentGame&) -> std::optional<std::string> {
        if (!v.isInt()) return "lastFrame is not an integer: " + v.toString();
        if (!resumable.count(static_cast<int>(v.asInt())))
            return "lastFrame " + v.toString() + " is not a view, close-up or escape frame";
        return std::nullopt;
    };
    SaveKey array = SaveKey::intList("array");
    array.check = [](const rt::Value& v, const DocumentGame& g) -> std::optional<std::string> {
        for (const auto& e : v.asList()) {
            auto n = e.asInt(0);
            if (n < 1 || n > g.total) return "item number " + e.toString() + " is out of range";
        }
        return std::nullopt;
    };
    return {
        lastFrame,
        // A record without a countdown starts the shell's advert countdown afresh.
        SaveKey::integer("timeCnt", 480),
        SaveKey::flag("gameStatus"),
        SaveKey::handle("bgSndObj"),
        SaveKey::handle("gid"),
        SaveKey::handle("cleartimer"),
        SaveKey::intList("backArray"),
        SaveKey::handle("sizingMc"),
        SaveKey::handle("dummymovieclip"),
        SaveKey::text("min", config.clockText),
        SaveKey::text("sec", config.clockText),
        SaveKey::integer("ksk"),
        SaveKey::integer("objectTaken"),
        SaveKey::integer("timerunss"),
        SaveKey::handle("subSoundObj"),
        SaveKey::integer("score"),
        SaveKey::handle("anothermov"),
        SaveKey::integer("ans"),
        SaveKey::text("pFrame"),
        SaveKey::integer("gesec"),
        SaveKey::intList("puzzlearry"),
        // `arr` is written twice; the second write, from dummyarry, is the one that stands.
        SaveKey::intList("arr").overwritten(),
        SaveKey::intList("arr").from("dummyarry").into("arr"),
        SaveKey::integer("sub"),
        SaveKey::integer("mm"),
        array,
    };
}

SaveRecord::SaveRecord(const DocumentConfig& config) {
    keys_ = config.keysBeforeHeader;
    for (auto& k : header(config)) keys_.push_back(std::move(k));
    for (const auto& k : config.keysAfterHeader) keys_.push_back(k);
}

void SaveRecord::write(const DocumentGame& game, rt::Store& store) const {
    for (const auto& k : keys_) {
        if (k.role == KeyRole::Handle) {
            store.set(k.key, placeholder());
            continue;
        }
        if (k.source == KeySource::Computed) {
            store.set(k.key, k.get ? k.get(game) : rt::Value());
            continue;
        }
        const rt::FieldMap* from = sourceOf(k, game);
        std::optional<rt::Value> v = from ? from->get(k.fieldName()) : std::nullopt;
        // A key whose field is missing still holds its default, so the record keeps its shape.
        if (!v) v = k.def;
        store.set(k.key, std::move(*v));
    }
}

std::optional<std::string> SaveRecord::check(const DocumentGame& game, const rt::Store& store) const {
    for (const auto& k : keys_) {
        if (k.role != KeyRole::Stored) continue;
        auto v = store.get(k.key);
        if (!v) {
            if (k.required) return "the record has no " + k.key;
            continue;
        }
        if (!fits(k.kind, *v)) return "key " + k.key + " holds a value of the wrong type: " + v->toString();
        if (k.check)
            if (auto why = k.check(*v, game)) return why;
    }
    return std::nullopt;
}

bool SaveRecord::read(DocumentGame& game, const rt::Store& store) const {
    if (check(game, store)) return false;
    for (const auto& k : keys_) {
        if (k.role != KeyRole::Stored) continue;
        auto stored = store.get(k.key);
        const rt::Value& v = stored ? *stored : k.def;
        if (k.source == KeySource::Computed) {
            if (k.set && (stored || !k.def.isNull())) k.set(game, v);
            continue;
        }
        rt::FieldMap* into = sourceOf(k, game);
        if (!into || v.isNull()) continue;
        into->set(k.fieldName(), v);
        for (const auto& also : k.alsoInto) game.fields().set(also, v);
    }
    return true;
}

}  // namespace tpl
