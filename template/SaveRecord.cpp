/*
 * Saves a game's progress as a flat list of keys in a store and puts it back after testing it. One
 * key list, built in the constructor from the config's own keys around a shared header, drives
 * writing, checking and reading, so a key's kind, range, source and role decide its treatment in
 * all three. Writing takes values from the document's fields, the globals or a getter and trims
 * them until they fit; checking goes over the store and leaves the game alone; reading runs the
 * check first and then fills the fields. The list of held items gets extra rules, tying each item
 * to the flags of its taking and to the record of its last use. Both writing and checking ask
 * about last uses through a lookup, which hides whether the values come from the running game or
 * from a store.
 */
#include "template/SaveRecord.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "template/DocumentConfig.h"
#include "template/DocumentGame.h"

namespace tpl {

namespace {

// A value as a trace line shows it: long values (a list of thousands, a text of megabytes)
// are cut short.
std::string shown(const rt::Value& v) {
    std::string text = v.toString();
    constexpr std::size_t kMost = 60;
    if (text.size() > kMost) {
        // The byte at `cut` is the first one dropped. If a two-byte character fills bytes 59 and
        // 60, byte 60 is a UTF-8 continuation byte, so the cut moves back to 59 and the whole
        // character goes.
        std::size_t cut = kMost;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
        text = text.substr(0, cut) + "...";
    }
    return text;
}

std::string rangeText(const KeyRange& r) { return std::to_string(r.lo) + ".." + std::to_string(r.hi); }

// Is the whole number or number `v` inside `r`? Compared without converting a number to an
// integer, so that no value is cut down (2^32 + 20 is not 20).
bool inside(const rt::Value& v, const KeyRange& r) {
    if (v.isInt()) return v.asInt() >= r.lo && v.asInt() <= r.hi;
    const double d = v.asNumber();
    // NaN and the infinities lie in no range, whatever its ends.
    return std::isfinite(d) && d >= static_cast<double>(r.lo) && d <= static_cast<double>(r.hi);
}

// A number stored as a double still counts when it has no fraction: 3.0 passes, 3.5 does not. The
// finite test is needed because floor(infinity) equals infinity.
bool whole(const rt::Value& v) {
    return v.isInt() || (v.isDouble() && std::isfinite(v.asNumber()) && std::floor(v.asNumber()) == v.asNumber());
}

// An empty list fits, whatever its entries should be. `each` is a plain function pointer, so a
// lambda passed here must not capture anything.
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
        // Takes 0, 1 and 1.0 but not true or false, since a boolean is not a whole number here;
        // flags and markers therefore cannot stand in for each other in a record.
        case KeyKind::Marker: return whole(v) && (v.asNumber() == 0 || v.asNumber() == 1);
        case KeyKind::Int: return whole(v);
        case KeyKind::Number: return v.isNumber();
        case KeyKind::Text: return v.isText();
        case KeyKind::IntList: return listOf(v, [](const rt::Value& e) { return whole(e); });
        case KeyKind::TextList: return listOf(v, [](const rt::Value& e) { return e.isText(); });
        case KeyKind::MixedList: return listOf(v, [](const rt::Value& e) { return e.isText() || e.isNumber(); });
        // The entries of a list under such a key get no type test, only the size bounds.
        case KeyKind::Any: return !v.isNull();
    }
    return false;
}

// ---- the bounds of texts and lists (SaveRecord::kMaxTextBytes, kMaxListEntries)

// Why a stored value lies beyond the bounds, or nullopt; lists inside lists are held to them too.
std::optional<std::string> beyondBounds(const std::string& key, const rt::Value& v) {
    // A text of exactly the limit passes.
    if (const auto* text = std::get_if<std::string>(&v.v); text && text->size() > SaveRecord::kMaxTextBytes)
        return "key " + key + " holds a text of " + std::to_string(text->size()) + " bytes, more than " +
               std::to_string(SaveRecord::kMaxTextBytes);
    if (!v.isList()) return std::nullopt;
    const rt::List& list = v.asList();
    if (list.size() > SaveRecord::kMaxListEntries)
        return "key " + key + " holds a list of " + std::to_string(list.size()) + " entries, more than " +
               std::to_string(SaveRecord::kMaxListEntries);
    // A text or list found deeper down is reported under the outer key's name, as inner entries
    // have none. The first breach ends the search.
    for (const auto& e : list)
        if (auto why = beyondBounds(key, e)) return why;
    return std::nullopt;
}

// Cuts a value the game holds to the bounds, texts as they will be stored (valid UTF-8, cut
// between characters); whether anything was cut.
bool cutToBounds(rt::Value& v) {
    if (auto* text = std::get_if<std::string>(&v.v)) {
        // Replacing an invalid byte with U+FFFD turns one byte into three, so a text of up to a
        // third of the limit cannot outgrow it and needs no repaired copy.
        if (text->size() * 3 <= SaveRecord::kMaxTextBytes) return false;  // fits even with every byte replaced
        // The size is measured on the repaired text, because the repair can push a text that looks
        // short enough over the limit.
        std::string stored = rt::validUtf8(*text);
        if (stored.size() <= SaveRecord::kMaxTextBytes) return false;
        std::size_t cut = SaveRecord::kMaxTextBytes;
        while (cut > 0 && (static_cast<unsigned char>(stored[cut]) & 0xC0) == 0x80) --cut;
        stored.resize(cut);
        *text = std::move(stored);
        return true;
    }
    auto* list = std::get_if<rt::List>(&v.v);
    if (!list) return false;
    bool cut = list->size() > SaveRecord::kMaxListEntries;
    // The front entries are kept. Cutting the list before its entries saves work on those that are
    // dropped.
    if (cut) list->resize(SaveRecord::kMaxListEntries);
    // The call stands left of `||` on purpose: with `cut` first, a true value would skip the call,
    // and the entries after the first cut one would stay too long.
    for (auto& e : *list) cut = cutToBounds(e) || cut;
    return cut;
}

// Null means there is no map to use: the globals are left alone while the game has no player, and
// a computed key has no field. With null, writing stores the key's default and reading passes the
// key over.
const rt::FieldMap* sourceOf(const SaveKey& k, const DocumentGame& game) {
    switch (k.source) {
        case KeySource::Document: return &game.fields();
        case KeySource::Globals: return game.player() ? &game.globals().fields() : nullptr;
        case KeySource::Computed: return nullptr;
    }
    return nullptr;
}

rt::FieldMap* sourceOf(const SaveKey& k, DocumentGame& game) {
    // The cast takes back only the const added for the shared overload; the caller already holds a
    // game it may change.
    return const_cast<rt::FieldMap*>(sourceOf(k, static_cast<const DocumentGame&>(game)));
}

// Source, role, range and check keep the defaults of SaveKey; the builders below set what differs.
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
// The default is the number 0 and not false, as a marker refuses booleans.
SaveKey SaveKey::marker(std::string name) { return make(std::move(name), KeyKind::Marker, 0); }
SaveKey SaveKey::integer(std::string name, int def) { return make(std::move(name), KeyKind::Int, def); }
SaveKey SaveKey::number(std::string name, double def) { return make(std::move(name), KeyKind::Number, def); }
SaveKey SaveKey::text(std::string name, std::string def) { return make(std::move(name), KeyKind::Text, std::move(def)); }
SaveKey SaveKey::intList(std::string name) { return make(std::move(name), KeyKind::IntList, rt::List{}); }
SaveKey SaveKey::list(std::string name, KeyKind kind, rt::List def) { return make(std::move(name), kind, std::move(def)); }

// For a reference that means nothing outside the running game. The key stays in the record with a
// placeholder as its value, and neither the check nor the reading looks at it.
SaveKey SaveKey::handle(std::string name) {
    SaveKey k = make(std::move(name), KeyKind::Any, {});
    k.role = KeyRole::Handle;
    return k;
}

// Writing calls `get` and reading calls `set`, in place of access to a field. Either may be empty:
// without `get` a null value is stored, without `set` the stored value is passed over.
SaveKey SaveKey::computed(std::string name, KeyKind kind, std::function<rt::Value(const DocumentGame&)> get,
                          std::function<void(DocumentGame&, const rt::Value&)> set, rt::Value def) {
    SaveKey k = make(std::move(name), kind, std::move(def));
    k.source = KeySource::Computed;
    k.get = std::move(get);
    k.set = std::move(set);
    return k;
}

// The count is stored for comparison only, so the setter does nothing and loading cannot change
// the game's total. In a game of 12 items a record that says 14 is refused.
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
    // A default argument is not part of a function's type, so SaveKey::integer still has two
    // parameters and cannot be passed as `one`; the lambda supplies the second.
    return many(names, source, [](std::string n) { return SaveKey::integer(std::move(n)); });
}

// ------------------------------------------------------------------ the record

rt::Value SaveRecord::placeholder() { return rt::Value(); }

std::vector<SaveKey> SaveRecord::header(const DocumentConfig& config) {
    // The check below captures this set by value, because the key goes on living after this
    // function returns.
    const std::set<int> resumable = config.resumableFrames();
    SaveKey lastFrame = SaveKey::integer("lastFrame").inGlobals().mustExist();
    lastFrame.check = [resumable](const rt::Value& v, const DocumentGame&) -> std::optional<std::string> {
        // An exact integer: 2^32 + 6 names no frame, although its low 32 bits would.
        if (!v.isInt()) return "lastFrame is not an integer: " + shown(v);
        if (!DocumentConfig::resumableIn(resumable, v.asInt()))
            return "lastFrame " + shown(v) + " is not a view, close-up or escape frame";
        return std::nullopt;
    };
    // Items are numbered 1..total; the list as a whole is checked by SaveRecord::check.
    SaveKey array = SaveKey::intList("array").within(1, config.total);
    return {
        lastFrame,
        // A record without a countdown starts the shell's advert countdown afresh.
        SaveKey::integer("timeCnt", static_cast<int>(kMaxTimeCnt)).within(0, kMaxTimeCnt),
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
        SaveKey::integer("score").within(0, kMaxScore),
        SaveKey::handle("anothermov"),
        SaveKey::integer("ans").within(0, config.total),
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

// The order of the keys is the order of writing, so where a key is listed twice the later entry
// stands in the store.
SaveRecord::SaveRecord(const DocumentConfig& config) : itemFlags_(config.itemFlags), lastUses_(config.lastUses()) {
    keys_ = config.keysBeforeHeader;
    for (auto& k : header(config)) keys_.push_back(std::move(k));
    for (const auto& k : config.keysAfterHeader) keys_.push_back(k);
}

// Gathers the problems instead of stopping at the first, so one run shows them all; an empty
// result means none was found.
std::vector<std::string> SaveRecord::configProblems(const DocumentConfig& config) {
    std::vector<std::string> out;
    // Points into the config's own vectors, so nothing here may change them while the pointers are
    // in use. The header's keys are left out.
    std::vector<const SaveKey*> own;
    for (const auto* keys : {&config.keysBeforeHeader, &config.keysAfterHeader})
        for (const auto& k : *keys) own.push_back(&k);
    for (const SaveKey* k : own)
        if (k->range && k->range->lo > k->range->hi)
            out.push_back("save key " + k->key + ": its range " + rangeText(*k->range) + " is empty");
    for (const auto& t : config.itemFlags) {
        const std::string row = "itemFlags: item " + std::to_string(t.item) + " and " + t.flag + ": ";
        if (t.item < 1 || t.item > config.total) out.push_back(row + "no item of that number");
        // The kinds are limited to those that can read as set. A text or list never does, so an
        // item tied to one could never pass as taken.
        const bool saved = std::any_of(own.begin(), own.end(), [&](const SaveKey* k) {
            return k->key == t.flag && k->role == KeyRole::Stored &&
                   (k->kind == KeyKind::Flag || k->kind == KeyKind::Marker || k->kind == KeyKind::Int);
        });
        if (!saved) out.push_back(row + "no flag, marker or integer save key of that name");
    }
    // Last uses may also rest on header keys, so they are looked up in the complete list and not
    // just in the game's own keys.
    const SaveRecord all(config);
    auto stored = [&](const std::string& key, bool list) {
        return std::any_of(all.keys_.begin(), all.keys_.end(), [&](const SaveKey& k) {
            if (k.key != key || k.role != KeyRole::Stored) return false;
            // An Any key is let through because it may hold a list; whether it does is tested when
            // the use is looked up.
            if (list) return k.kind == KeyKind::IntList || k.kind == KeyKind::MixedList || k.kind == KeyKind::Any;
            return k.kind == KeyKind::Flag || k.kind == KeyKind::Marker || k.kind == KeyKind::Int;
        });
    };
    // The rows a game gives; the ones a room game derives from its drop table name the drop
    // rows' flags, which the name check of the drop table covers with its table and row.
    for (const auto& u : config.itemLastUses) {
        const std::string row = "itemLastUses: item " + std::to_string(u.item) + ": ";
        if (u.item < 1 || u.item > config.total) out.push_back(row + "no item of that number");
        // Such a row would be fulfilled at once: no flags means all flags are set, and an empty
        // list name passes too. The item would count as used up from the start of the game.
        if (u.allOf.empty() && u.inList.empty()) out.push_back(row + "no flag and no list records the use");
        for (const auto& f : u.allOf)
            if (!stored(f, false)) out.push_back(row + "no flag, marker or integer save key " + f);
        if (!u.inList.empty() && !stored(u.inList, true)) out.push_back(row + "no list save key " + u.inList);
    }
    return out;
}

bool SaveRecord::declares(const std::string& key) const {
    return std::any_of(keys_.begin(), keys_.end(), [&](const SaveKey& k) { return k.key == key; });
}

// Returns the names it removed, so that the caller can report them. Handles count as declared and
// stay.
std::vector<std::string> SaveRecord::dropUndeclared(rt::Store& store) const {
    std::unordered_set<std::string> declared;
    for (const auto& k : keys_) declared.insert(k.key);
    std::vector<std::string> dropped;
    for (const auto& key : store.keys())
        if (!declared.count(key)) dropped.push_back(key);
    // Removal waits until the walk over the keys has ended, so the store does not change under
    // that loop.
    for (const auto& key : dropped) store.remove(key);
    return dropped;
}

namespace {

// The range a key's value must lie in, with the game resolving what depends on it.
std::optional<KeyRange> rangeOf(const SaveKey& k, const DocumentGame& game, const std::vector<ItemFlag>& ties) {
    // A count of pieces goes before a fixed range on the same key. kCountedItem leaves the choice
    // of item to the game, which is why the range cannot be settled when the key is built.
    if (k.piecesOf != 0) {
        const int item = k.piecesOf == SaveKey::kCountedItem ? game.countedItem() : k.piecesOf;
        if (item <= 0) return KeyRange{0, 0};  // a counter of no item stays 0
        const auto pieces = std::count_if(ties.begin(), ties.end(), [&](const ItemFlag& t) { return t.item == item; });
        // With three flags tied to the item the range is 0..3, one for each piece that can be
        // taken. An item without ties gets the general limit.
        return KeyRange{0, pieces > 0 ? static_cast<std::int64_t>(pieces) : SaveKey::kMaxPieces};
    }
    if (k.range) return k.range;
    switch (k.kind) {
        case KeyKind::Int:
        case KeyKind::IntList: return KeyRange{};  // what the 32-bit field holds
        // Flags, markers, texts and plain numbers have no range unless the key names one; their
        // kind alone limits them.
        default: return std::nullopt;
    }
}

// Is a stored flag set? A marker or an integer flag is set when not 0.
bool isSet(const rt::Value& v) { return v.isBool() ? v.asBool() : (v.isNumber() && v.asNumber() != 0); }

}  // namespace

// The document's fields go before globals of the same name. The lookup keeps a reference to the
// game and must not outlive it.
SaveRecord::Lookup SaveRecord::valuesOf(const DocumentGame& game) {
    return [&game](const std::string& key) -> std::optional<rt::Value> {
        if (auto v = game.fields().get(key)) return v;
        if (game.player()) return game.globals().fields().get(key);
        return std::nullopt;
    };
}

// Holds a reference to the store, so it must not outlive it either.
SaveRecord::Lookup SaveRecord::valuesOf(const rt::Store& store) {
    return [&store](const std::string& key) { return store.get(key); };
}

bool SaveRecord::usedUp(int item, const Lookup& values) const {
    auto set = [&](const std::string& key) {
        auto v = values(key);
        // A missing key counts as not set, so a gap in the values never makes an item used up.
        return v && isSet(*v);
    };
    auto listed = [&](const LastUse& u) {
        // A row without a list rests on its flags alone.
        if (u.inList.empty()) return true;
        auto v = values(u.inList);
        if (!v || !v->isList()) return false;
        const auto& l = v->asList();
        return std::any_of(l.begin(), l.end(), [&](const rt::Value& e) { return e.isNumber() && e.asNumber() == u.listed; });
    };
    // The rows of one item are alternatives, while the conditions within a row must all hold. If a
    // row names flags a and b and only a is set, that row does not count, but another row for the
    // same item still can.
    return std::any_of(lastUses_.begin(), lastUses_.end(), [&](const LastUse& u) {
        return u.item == item && std::all_of(u.allOf.begin(), u.allOf.end(), set) && listed(u);
    });
}

SaveRecord::Written SaveRecord::write(const DocumentGame& game, rt::Store& store) const {
    Written out;
    // Keys of no record (left by another build, or put there by hand) would otherwise be
    // written again with every save, whatever their size.
    out.dropped = dropUndeclared(store);
    for (const auto& k : keys_) {
        if (k.role == KeyRole::Handle) {
            store.set(k.key, placeholder());
            continue;
        }
        std::optional<rt::Value> v;
        if (k.source == KeySource::Computed) {
            v = k.get ? k.get(game) : rt::Value();
        } else {
            const rt::FieldMap* from = sourceOf(k, game);
            // A missing map and a missing field end the same way, with the default, so `v` holds a
            // value from here on.
            if (from) v = from->get(k.fieldName());
            // A key whose field is missing still holds its default, so the record keeps its shape.
            if (!v) v = k.def;
        }
        if (k.key == "array" && v->isList() && !lastUses_.empty()) {
            // A tool whose last use is recorded is gone, though its icon may still be on the
            // bar while that use plays.
            const Lookup values = valuesOf(game);
            // Without this step a save made during a last use would hold both the tool and the
            // sign of its use, and the check would refuse that record on loading. Both sides
            // therefore ask usedUp.
            rt::List held;
            for (const auto& e : v->asList())
                if (!e.isNumber() || !usedUp(static_cast<int>(e.asNumber()), values)) held.push_back(e);
            v = rt::Value(std::move(held));
        }
        if (auto r = rangeOf(k, game, itemFlags_); r && v->isNumber() && !inside(*v, *r)) {
            // Noted before the value is replaced, so the entry shows what the game really held.
            out.limited.push_back(k.key + " " + shown(*v));
            const bool below = v->asNumber() < static_cast<double>(r->lo);
            // The nearer end is stored: with 12 items, an `ans` of 15 becomes 12 and one of -3
            // becomes 0.
            v = rt::Value(below ? r->lo : r->hi);
        }
        // By the time the entry is made the value is already shortened, so it shows the start of
        // what gets stored.
        if (cutToBounds(*v)) out.limited.push_back(k.key + " " + shown(*v));
        store.set(k.key, std::move(*v));
    }
    return out;
}

// Returns the first problem found, or nullopt for a record that may be read. The steps build on
// each other: type, then size, then range, then the key's own check, which can thus count on a
// value of the right kind.
std::optional<std::string> SaveRecord::check(const DocumentGame& game, const rt::Store& store) const {
    for (const auto& k : keys_) {
        if (k.role != KeyRole::Stored) continue;
        auto v = store.get(k.key);
        if (!v) {
            // Other missing keys are no fault; reading gives them their default.
            if (k.required) return "the record has no " + k.key;
            continue;
        }
        if (!fits(k.kind, *v)) return "key " + k.key + " holds a value of the wrong type: " + shown(*v);
        if (auto why = beyondBounds(k.key, *v)) return why;
        if (auto r = rangeOf(k, game, itemFlags_)) {
            if (v->isList()) {
                for (const auto& e : v->asList())
                    if (!inside(e, *r))
                        return "key " + k.key + " holds " + shown(e) + ", outside " + rangeText(*r);
            } else if (v->isNumber() && !inside(*v, *r)) {
                return "key " + k.key + " holds " + shown(*v) + ", outside " + rangeText(*r);
            }
        }
        if (k.check)
            if (auto why = k.check(*v, game)) return why;
    }
    // Comes after the loop because it relies on what the loop proved: that the value is a list and
    // its entries are whole numbers within the key's range.
    if (auto held = store.get("array"); held && declares("array"))
        if (auto why = heldListProblem(*held, game, store)) return why;
    return std::nullopt;
}

std::optional<std::string> SaveRecord::heldListProblem(const rt::Value& held, const DocumentGame& game,
                                                       const rt::Store& store) const {
    const rt::List& items = held.asList();
    // The max keeps a negative total from turning into a huge unsigned limit.
    if (items.size() > static_cast<std::size_t>(std::max(game.total, 0)))
        return "the held list has " + std::to_string(items.size()) + " items, more than the game's " +
               std::to_string(game.total);
    // Entries are item numbers 1..total by now (the key's range).
    std::vector<bool> seen(static_cast<std::size_t>(game.total) + 1, false);
    for (const auto& e : items) {
        const std::int64_t i = e.asInt(0);
        if (i < 1 || i > game.total) return "item number " + shown(e) + " is out of range";
        const auto n = static_cast<std::size_t>(i);
        // One slot more than there are items lets the item number serve as the index; slot 0 stays
        // unused.
        if (seen[n]) return "item " + e.toString() + " is held twice";
        seen[n] = true;
    }
    const Lookup values = valuesOf(store);
    for (const auto& e : items) {
        const int item = static_cast<int>(e.asInt());
        bool tied = false, evidence = false, taken = false;
        std::string flags;
        // An item may have several flags, and one that is set is enough. With flags a and b, a
        // missing and b true passes; a missing and b false means not taken; both missing means no
        // evidence at all. An item tied to no flag skips these tests.
        for (const auto& t : itemFlags_) {
            if (t.item != item) continue;
            tied = true;
            flags += (flags.empty() ? "" : ", ") + t.flag;
            auto f = store.get(t.flag);
            if (!f) continue;
            evidence = true;
            if (isSet(*f)) taken = true;
        }
        if (tied && !evidence) return "item " + e.toString() + " is held, but the record has no flag of its taking (" + flags + ")";
        if (tied && !taken) return "item " + e.toString() + " is held, but not taken (" + flags + ")";
        // Judged by the record's own values, not by the running game, whose state is about to be
        // replaced.
        if (usedUp(item, values)) return "item " + e.toString() + " is held, but the record shows its last use";
    }
    return std::nullopt;
}

bool SaveRecord::read(DocumentGame& game, const rt::Store& store, std::vector<std::string>* refused) const {
    // The whole record is tested before the first field changes, so a refused one leaves the game
    // as it was.
    if (check(game, store)) return false;
    auto put = [&](rt::FieldMap& map, const std::string& field, const std::string& key, const rt::Value& v) {
        // The set comes first in the condition, so the field is written even when the caller
        // passes no list. A field that declines its value is noted, and the rest of the record is
        // still read.
        if (!map.set(field, v) && refused) refused->push_back(key + " (" + shown(v) + ")");
    };
    for (const auto& k : keys_) {
        if (k.role != KeyRole::Stored) continue;
        auto stored = store.get(k.key);
        // An absent key puts its default into the field; otherwise the value of the present run
        // would survive the load. `v` only refers to the value, so `stored` has to live as long as
        // it does.
        const rt::Value& v = stored ? *stored : k.def;
        if (k.source == KeySource::Computed) {
            if (k.set && (stored || !k.def.isNull())) k.set(game, v);
            continue;
        }
        rt::FieldMap* into = sourceOf(k, game);
        // A null here is an absent key without a default, and its field keeps what it holds.
        if (!into || v.isNull()) continue;
        put(*into, k.fieldName(), k.key, v);
        // The extra copies go into the document's fields even when the key itself belongs to the
        // globals.
        for (const auto& also : k.alsoInto) put(game.fields(), also, k.key, v);
    }
    return true;
}

}  // namespace tpl
