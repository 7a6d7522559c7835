/*
 * Binds names to pairs of closures through which values are read and written. The typed overloads
 * capture a member by reference, so a read gives its current value, and pass their closures to the
 * general overload, which stores them in declaration order. The typed setters check a value before
 * they assign, so a refused one leaves the member as it was. Lookups scan the list from the front.
 */
#include "runtime/fields.h"

#include <cmath>
#include <limits>

namespace rt {

namespace {

// An integer, or a whole finite number, that fits in [lo, hi].
std::optional<std::int64_t> wholeIn(const Value& v, std::int64_t lo, std::int64_t hi) {
    if (v.isInt()) {
        std::int64_t i = v.asInt();
        if (i < lo || i > hi) return std::nullopt;
        return i;
    }
    if (v.isDouble()) {
        double d = v.asNumber();
        // NaN, infinities and fractions stop here: 3.0 goes on, 2.5 does not.
        if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
        // Compare as doubles before converting: an out-of-range cast is undefined.
        if (d < static_cast<double>(lo) || d >= -static_cast<double>(std::numeric_limits<std::int64_t>::min()) ||
            d > static_cast<double>(hi)) {
            // The largest 64-bit integer rounds up to 2^63 as a double, so comparing with `hi`
            // alone would let 2^63 through to the cast. The negated minimum is exactly 2^63, and
            // `>=` refuses it.
            return std::nullopt;
        }
        std::int64_t i = static_cast<std::int64_t>(d);
        // The limits may have been rounded as doubles, so the exact integers are compared again.
        if (i < lo || i > hi) return std::nullopt;
        return i;
    }
    return std::nullopt;
}

}  // namespace

void FieldMap::add(std::string name, bool& ref) {
    add(std::move(name), [&ref] { return Value(ref); },
        [&ref](const Value& v) {
            if (!v.isBool()) return false;
            ref = v.asBool();
            return true;
        });
}

void FieldMap::add(std::string name, int& ref) {
    add(std::move(name), [&ref] { return Value(ref); },
        [&ref](const Value& v) {
            // With these limits the cast below cannot lose anything: 12.0 is stored as 12, while
            // 3000000000 is refused.
            auto i = wholeIn(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            if (!i) return false;
            ref = static_cast<int>(*i);
            return true;
        });
}

void FieldMap::add(std::string name, std::int64_t& ref) {
    add(std::move(name), [&ref] { return Value(ref); },
        [&ref](const Value& v) {
            auto i = wholeIn(v, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
            if (!i) return false;
            ref = *i;
            return true;
        });
}

void FieldMap::add(std::string name, double& ref) {
    add(std::move(name), [&ref] { return Value(ref); },
        [&ref](const Value& v) {
            if (!v.isNumber()) return false;
            ref = v.asNumber();
            return true;
        });
}

void FieldMap::add(std::string name, std::string& ref) {
    add(std::move(name), [&ref] { return Value(ref); },
        [&ref](const Value& v) {
            if (!v.isText()) return false;
            ref = v.asText();
            return true;
        });
}

void FieldMap::add(std::string name, std::vector<int>& ref) {
    add(std::move(name),
        [&ref] {
            // Each read builds a new list, so changing the result does not touch the bound vector.
            List list;
            list.reserve(ref.size());
            for (int i : ref) list.emplace_back(i);
            return Value(std::move(list));
        },
        [&ref](const Value& v) {
            if (!v.isList()) return false;
            // Filled aside and moved in only at the end, so a bad element halfway through leaves
            // the old list whole.
            std::vector<int> out;
            out.reserve(v.asList().size());
            for (const Value& e : v.asList()) {
                // Stricter than a single integer field: an element held as the double 3.0 is
                // refused, though an int field would take it.
                if (!e.isInt()) return false;
                std::int64_t i = e.asInt();
                if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
                out.push_back(static_cast<int>(i));
            }
            ref = std::move(out);
            return true;
        });
}

void FieldMap::add(std::string name, Value& ref) {
    add(std::move(name), [&ref] { return ref; },
        [&ref](const Value& v) {
            ref = v;
            return true;
        });
}

void FieldMap::add(std::string name, std::function<Value()> get, std::function<bool(const Value&)> set) {
    // Declaring a name again rebinds it in its first place.
    for (auto& e : entries_) {
        if (e.name == name) {
            e.get = std::move(get);
            e.set = std::move(set);
            return;
        }
    }
    entries_.push_back(Entry{std::move(name), std::move(get), std::move(set)});
}

// The pointer is good only until the next add, which may move the entries.
const FieldMap::Entry* FieldMap::find(const std::string& name) const {
    for (auto& e : entries_) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

bool FieldMap::has(const std::string& name) const { return find(name) != nullptr; }

std::optional<Value> FieldMap::get(const std::string& name) const {
    const Entry* e = find(name);
    // An empty getter gives the same answer as an unknown name, since calling an empty
    // std::function throws.
    if (!e || !e->get) return std::nullopt;
    return e->get();
}

bool FieldMap::set(const std::string& name, const Value& value) {
    const Entry* e = find(name);
    // False covers three cases: unknown name, read-only field, and a value the setter refuses.
    if (!e || !e->set) return false;
    return e->set(value);
}

std::vector<std::string> FieldMap::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (auto& e : entries_) out.push_back(e.name);
    return out;
}

}  // namespace rt
