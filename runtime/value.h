// Plain values: what a store keeps, what a field holds, what the runner compares.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {

struct Value;
using List = std::vector<Value>;

// A plain value: nothing, a Boolean, an integer, a number, a text or a list of values
// (mixed lists included). Integers and numbers are kept apart so that a record written
// with an integer reads back as one.
struct Value {
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List> v;

    Value() = default;
    Value(bool b) : v(b) {}
    Value(int i) : v(static_cast<std::int64_t>(i)) {}
    Value(std::int64_t i) : v(i) {}
    Value(double d) : v(d) {}
    Value(const char* s) : v(std::string(s)) {}
    Value(std::string s) : v(std::move(s)) {}
    Value(List l) : v(std::move(l)) {}

    bool isNull() const { return v.index() == 0; }
    bool isBool() const { return v.index() == 1; }
    bool isInt() const { return v.index() == 2; }
    bool isDouble() const { return v.index() == 3; }
    bool isNumber() const { return isInt() || isDouble(); }  // integer or number
    bool isText() const { return v.index() == 4; }
    bool isList() const { return v.index() == 5; }

    // Readers with a fallback for a value of another type.
    bool asBool(bool fallback = false) const;
    std::int64_t asInt(std::int64_t fallback = 0) const;  // numbers are truncated
    double asNumber(double fallback = 0) const;           // integers are widened
    std::string asText(const std::string& fallback = {}) const;
    const List& asList() const;  // an empty list for a value of another type

    // Runner and dump form: true/false, decimals ("3353", "0.5"), text as it stands,
    // lists as [a,b,c], nothing as "null".
    std::string toString() const;

    // Equality by type and value, except that an integer equals a number of the same value.
    friend bool operator==(const Value& a, const Value& b);
};

// Lists nest at most this deep, in store files and in the runner's value words alike.
inline constexpr int kMaxListDepth = 200;

// Parses the runner's value word: true/false, null (nothing), a decimal (integer when it has no point or
// exponent), a list "[1,2,3]", else text. Nothing for a list nested deeper than kMaxListDepth.
std::optional<Value> parseValueWord(const std::string& word);

// `text` with every byte that starts no well-formed UTF-8 sequence replaced by U+FFFD.
std::string validUtf8(std::string_view text);

// JSON form used by store files (objects keep their key order). Texts and keys are written
// as valid UTF-8 (see validUtf8) and read so too, so every file written is valid JSON.
std::string toJson(const Value& value);
std::optional<Value> fromJson(const std::string& text);  // nullopt for malformed text

using Record = std::vector<std::pair<std::string, Value>>;  // ordered key-value record
std::string recordToJson(const Record& record);
std::optional<Record> recordFromJson(const std::string& text);

}  // namespace rt
