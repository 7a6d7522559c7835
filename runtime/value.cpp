#include "runtime/value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unordered_map>

namespace rt {

namespace {

// Shortest text that reads back as the same double.
std::string formatDouble(double d) {
    // appendJson filters out these values before it calls, so the spellings appear only through
    // toString.
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d < 0 ? "-inf" : "inf";
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308.
    // to_chars writes no terminator, so the length comes from res.ptr.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, res.ptr);
}

// Length of the canonical decimal at the start of `s` (-?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?),
// 0 when there is none; `integral` says whether it had neither point nor exponent.
std::size_t scanNumber(std::string_view s, bool& integral) {
    // Stops at the first character that does not fit, so callers must check what follows: "12ab"
    // gives 2 and "007" gives 1. A point or exponent without digits spoils the whole number: "1."
    // and "2e" give 0.
    std::size_t i = 0;
    integral = true;
    auto digit = [&](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    if (i < s.size() && s[i] == '-') ++i;
    if (!digit(i)) return 0;
    if (s[i] == '0') {
        ++i;
    } else {
        while (digit(i)) ++i;
    }
    if (i < s.size() && s[i] == '.') {
        if (!digit(i + 1)) return 0;
        integral = false;
        ++i;
        while (digit(i)) ++i;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        if (!digit(k)) return 0;
        integral = false;
        i = k;
        while (digit(i)) ++i;
    }
    return i;
}

// Converts a scanned decimal; an integer too large for 64 bits becomes a number.
std::optional<Value> convertNumber(std::string_view s, bool integral) {
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // An integer out of range fails here and falls through to the double below:
    // 9223372036854775807 stays an integer, 9223372036854775808 becomes a double.
    if (integral) {
        std::int64_t i = 0;
        auto res = std::from_chars(first, last, i);
        if (res.ec == std::errc() && res.ptr == last) return Value(i);
    }
    double d = 0;
    auto res = std::from_chars(first, last, d);
    // Text such as 1e999 has no finite double and is refused. The JSON reader then fails as a
    // whole, while parseValueWord goes on to treat the word as text.
    if (res.ec != std::errc() || res.ptr != last || !std::isfinite(d)) return std::nullopt;
    return Value(d);
}

// U+FFFD, the replacement character, in UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence that starts at s[i] (shortest form, no
// surrogates, nothing above U+10FFFF), or 0 when none starts there.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    // The caller must make sure that i is inside the text.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms; 0x80 to 0xBF are
    // continuation bytes and start nothing.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;  // no overlong forms
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        // A smaller second byte would encode something below U+10000, which belongs in three
        // bytes.
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, and this test keeps the reads
    // below in bounds.
    if (i + n > s.size()) return 0;
    const auto c1 = static_cast<unsigned char>(s[i + 1]);
    if (c1 < lo || c1 > hi) return 0;
    for (std::size_t k = 2; k < n; ++k) {
        const auto ck = static_cast<unsigned char>(s[i + k]);
        if (ck < 0x80 || ck > 0xBF) return 0;
    }
    return n;
}

void appendJsonString(std::string& out, const std::string& s) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            // Texts are written as valid UTF-8, so that every file stays valid JSON: a byte
            // that starts no well-formed sequence is written as U+FFFD.
            const std::size_t n = utf8Length(s, i);
            if (n == 0) {
                out += kReplacement;
            } else {
                out.append(s, i, n);
                // The loop's own step covers the last byte of the sequence.
                i += n - 1;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

// Appends to one shared string, so nested lists need no temporary text for each level. The last
// branch takes whatever is left of the variant, the list, and calls back here for its items.
void appendJson(std::string& out, const Value& value) {
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += x ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                out += std::to_string(x);
            } else if constexpr (std::is_same_v<T, double>) {
                if (!std::isfinite(x)) {
                    out += "null";  // JSON has no form for these
                    return;
                }
                // A double of 3 comes out as "3" and gets ".0" added, while 1e+30 already has its
                // exponent and is left alone.
                std::string s = formatDouble(x);
                // Keep a whole number a number: without a point it would read back as integer.
                if (s.find_first_of(".eE") == std::string::npos) s += ".0";
                out += s;
            } else if constexpr (std::is_same_v<T, std::string>) {
                appendJsonString(out, x);
            } else {
                out += '[';
                for (std::size_t i = 0; i < x.size(); ++i) {
                    if (i) out += ',';
                    appendJson(out, x[i]);
                }
                out += ']';
            }
        },
        value.v);
}

// Recursive-descent reader over the whole text; every failure yields nullopt, and nesting is
// bounded so that hostile text cannot exhaust the stack.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : s_(text) {}

    // The text must hold one value and nothing else but white space: "1 2" reads the 1 and then
    // fails on the rest.
    std::optional<Value> document() {
        auto v = value(0);
        if (!v) return std::nullopt;
        skipSpace();
        if (pos_ != s_.size()) return std::nullopt;
        return v;
    }

    std::optional<Record> recordDocument() {
        skipSpace();
        if (!consume('{')) return std::nullopt;
        Record rec;
        // Where each key stands in `rec`, so that a repeated key is found at once.
        std::unordered_map<std::string, std::size_t> at;
        skipSpace();
        if (!consume('}')) {
            for (;;) {
                skipSpace();
                auto key = string();
                if (!key) return std::nullopt;
                skipSpace();
                if (!consume(':')) return std::nullopt;
                auto v = value(1);
                if (!v) return std::nullopt;
                // A repeated key keeps its first place and takes the later value.
                auto [it, added] = at.try_emplace(*key, rec.size());
                if (added) {
                    rec.emplace_back(std::move(*key), std::move(*v));
                } else {
                    rec[it->second].second = std::move(*v);
                }
                skipSpace();
                if (consume(',')) continue;
                if (consume('}')) break;
                return std::nullopt;
            }
        }
        skipSpace();
        if (pos_ != s_.size()) return std::nullopt;
        return rec;
    }

private:
    void skipSpace() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) ++pos_;
    }
    bool consume(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // Moves on only when the whole word matches. It does not look at what follows: in "nullx" the
    // null is taken, and the caller then fails on the x.
    bool literal(std::string_view word) {
        if (s_.substr(pos_, word.size()) == word) {
            pos_ += word.size();
            return true;
        }
        return false;
    }

    // Reads one value from pos_ and leaves pos_ just behind it. After a failure pos_ can stand
    // anywhere, so callers give up at once instead of trying another reading.
    std::optional<Value> value(int depth) {
        if (depth >= kMaxListDepth) return std::nullopt;  // at most kMaxListDepth nested lists
        skipSpace();
        if (pos_ >= s_.size()) return std::nullopt;
        char c = s_[pos_];
        if (c == 'n') return literal("null") ? std::optional<Value>(Value()) : std::nullopt;
        if (c == 't') return literal("true") ? std::optional<Value>(Value(true)) : std::nullopt;
        if (c == 'f') return literal("false") ? std::optional<Value>(Value(false)) : std::nullopt;
        if (c == '"') {
            auto str = string();
            if (!str) return std::nullopt;
            return Value(std::move(*str));
        }
        if (c == '[') {
            ++pos_;
            List list;
            skipSpace();
            // The empty list is accepted only here; after a comma value() must find an item, so
            // "[1,]" fails.
            if (consume(']')) return Value(std::move(list));
            for (;;) {
                auto v = value(depth + 1);
                if (!v) return std::nullopt;
                list.push_back(std::move(*v));
                skipSpace();
                if (consume(',')) continue;
                if (consume(']')) return Value(std::move(list));
                return std::nullopt;
            }
        }
        // Objects are not plain values; anything else must be a number.
        bool integral = true;
        // The scan may stop early, as at the comma in "12,5"; the caller judges what comes next,
        // so "007" reads a 0 and then fails on the second 0.
        std::size_t n = scanNumber(s_.substr(pos_), integral);
        if (n == 0) return std::nullopt;
        auto v = convertNumber(s_.substr(pos_, n), integral);
        pos_ += n;
        return v;
    }

    // Spreads the code point over one to four bytes, six bits in each byte after the first: U+20AC
    // becomes E2 82 AC. The caller passes no surrogates, which string() has joined or refused by
    // then.
    static void appendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::optional<std::uint32_t> hex4() {
        // Checked once up front, so the four reads below stay inside the text.
        if (pos_ + 4 > s_.size()) return std::nullopt;
        std::uint32_t cp = 0;
        for (int i = 0; i < 4; ++i) {
            char h = s_[pos_++];
            cp <<= 4;
            if (h >= '0' && h <= '9') cp |= static_cast<std::uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f') cp |= static_cast<std::uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') cp |= static_cast<std::uint32_t>(h - 'A' + 10);
            else return std::nullopt;
        }
        return cp;
    }

    // Reads a quoted string with its escapes decoded, both quotes consumed. A missing end quote,
    // an unknown escape or a half pair of surrogates fails the string, and with it the whole
    // document.
    std::optional<std::string> string() {
        if (!consume('"')) return std::nullopt;
        std::string out;
        for (;;) {
            if (pos_ >= s_.size()) return std::nullopt;
            unsigned char c = static_cast<unsigned char>(s_[pos_++]);
            if (c == '"') return out;
            // JSON wants control characters escaped, so a raw newline or tab inside a string is
            // refused.
            if (c < 0x20) return std::nullopt;
            if (c >= 0x80) {
                // Bytes that are not UTF-8 are read as U+FFFD (a file written by hand or by
                // another program), so nothing read can make a later write invalid.
                const std::size_t n = utf8Length(s_, pos_ - 1);
                if (n == 0) {
                    out += kReplacement;
                } else {
                    out.append(s_.substr(pos_ - 1, n));
                    // The first byte was consumed when c was read, so only the others are skipped.
                    pos_ += n - 1;
                }
                continue;
            }
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (pos_ >= s_.size()) return std::nullopt;
            char e = s_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    auto cp = hex4();
                    if (!cp) return std::nullopt;
                    if (*cp >= 0xDC00 && *cp <= 0xDFFF) return std::nullopt;  // lone low surrogate
                    if (*cp >= 0xD800 && *cp <= 0xDBFF) {
                        if (!literal("\\u")) return std::nullopt;
                        auto lo = hex4();
                        if (!lo || *lo < 0xDC00 || *lo > 0xDFFF) return std::nullopt;
                        *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*lo - 0xDC00);
                    }
                    appendUtf8(out, *cp);
                    break;
                }
                default: return std::nullopt;
            }
        }
    }

    // Only a view, so the text must outlive the reader; the values returned hold their own
    // strings.
    std::string_view s_;
    // Next unread character; it stays at or below the size, which substr() needs in order not to
    // throw.
    std::size_t pos_ = 0;
};

// Splits the inside of "[...]" at commas outside nested brackets and quotes; false when the
// brackets or quotes do not balance.
bool splitListWord(std::string_view inner, std::vector<std::string_view>& parts) {
    // For 1,[2,3],"a,b" the parts are 1, then [2,3], then "a,b" with its quotes. Brackets inside
    // quotes do not count, and a backslash does not protect a quote.
    int depth = 0;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        char c = inner[i];
        if (quoted) {
            if (c == '"') quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            if (--depth < 0) return false;
        } else if (c == ',' && depth == 0) {
            parts.push_back(inner.substr(start, i - start));
            start = i + 1;
        }
    }
    if (depth != 0 || quoted) return false;
    // The last part has no comma behind it. It is added even when empty, so the caller handles an
    // empty list before calling.
    parts.push_back(inner.substr(start));
    return true;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

bool Value::asBool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    return fallback;
}

std::int64_t Value::asInt(std::int64_t fallback) const {
    if (auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) {
        // Casting a value outside the range is undefined, so those take the fallback.
        if (!std::isfinite(*d)) return fallback;
        // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
        double t = std::trunc(*d);
        // The limits are -2^63 and 2^63, both exact as doubles. The largest 64-bit integer is not,
        // so the upper test is against 2^63 with >=.
        if (t < -9223372036854775808.0 || t >= 9223372036854775808.0) return fallback;
        return static_cast<std::int64_t>(t);
    }
    return fallback;
}

double Value::asNumber(double fallback) const {
    if (auto* d = std::get_if<double>(&v)) return *d;
    // Integers beyond 2^53 in size may be rounded here.
    if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    return fallback;
}

std::string Value::asText(const std::string& fallback) const {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return fallback;
}

const List& Value::asList() const {
    // Static, so the reference returned for a value that is no list stays valid; otherwise the
    // reference points into this value and lives no longer than it does.
    static const List empty;
    if (auto* l = std::get_if<List>(&v)) return *l;
    return empty;
}

// Display text, not meant to be read back: strings appear without quotes or escapes, and a double
// of 3 shows as "3", just like the integer.
std::string Value::toString() const {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                return x ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return std::to_string(x);
            } else if constexpr (std::is_same_v<T, double>) {
                return formatDouble(x);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return x;
            } else {
                std::string out = "[";
                for (std::size_t i = 0; i < x.size(); ++i) {
                    if (i) out += ',';
                    out += x[i].toString();
                }
                return out + "]";
            }
        },
        v);
}

bool operator==(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) {
        // Two integers are compared as integers, because large neighbours such as 2^53 and 2^53 +
        // 1 would become equal as doubles.
        if (a.isInt() && b.isInt()) return std::get<std::int64_t>(a.v) == std::get<std::int64_t>(b.v);
        // An integer and a double are equal when their numbers are, so 3 equals 3.0; NaN equals
        // nothing, itself included.
        return a.asNumber() == b.asNumber();
    }
    if (a.v.index() != b.v.index()) return false;
    if (a.isList()) {
        const List& x = a.asList();
        const List& y = b.asList();
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            // Items go through this same operator, so the number rule holds inside lists too: [1]
            // equals [1.0].
            if (!(x[i] == y[i])) return false;
        }
        return true;
    }
    return a.v == b.v;
}

namespace {

// A value word at `depth` lists inside the word the runner wrote; nothing once the lists
// nest deeper than kMaxListDepth.
std::optional<Value> parseValueWord(std::string_view word, int depth) {
    // The fixed words and numbers are tried first, and text is what remains, so a bare true or 12
    // cannot be given as text; inside a list, quotes do that.
    if (word == "true") return Value(true);
    if (word == "false") return Value(false);
    if (word == "null") return Value();
    bool integral = true;
    std::size_t n = scanNumber(word, integral);
    // The number must fill the whole word: "12ab" and "007" go on to become text.
    if (n != 0 && n == word.size()) {
        if (auto v = convertNumber(word, integral)) return *v;
    }
    if (word.size() >= 2 && word.front() == '[' && word.back() == ']') {
        std::string_view inner = trim(word.substr(1, word.size() - 2));
        std::vector<std::string_view> parts;
        // Brackets or quotes that do not balance make the word text instead of an error: "[1]]"
        // stays a string. "[]" and "[ ]" give an empty list, since parts is left empty.
        if (inner.empty() || splitListWord(inner, parts)) {
            // Tested only for words that really are lists; the nullopt passes up through each
            // level, so one list nested too deep fails the whole word.
            if (depth >= kMaxListDepth) return std::nullopt;
            List list;
            for (auto part : parts) {
                part = trim(part);
                // Quotes mark an item as text and are taken off, so "5" in a list is a string.
                // What is inside is kept as it stands, with no escapes decoded.
                if (part.size() >= 2 && part.front() == '"' && part.back() == '"') {
                    list.emplace_back(std::string(part.substr(1, part.size() - 2)));
                } else {
                    auto item = parseValueWord(part, depth + 1);
                    if (!item) return std::nullopt;
                    list.push_back(std::move(*item));
                }
            }
            return Value(std::move(list));
        }
    }
    // A quoted word that is not a list item arrives here too and keeps its quotes. An empty item,
    // as between the commas of [1,,2], becomes an empty string.
    return Value(std::string(word));
}

}  // namespace

std::optional<Value> parseValueWord(const std::string& word) { return parseValueWord(std::string_view(word), 0); }

std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8Length(text, i);
        if (n == 0) {
            out += kReplacement;
            // Moves on by one byte only, so a good character right after a broken sequence is
            // kept: E2 82 41 gives two replacement characters and then A.
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string toJson(const Value& value) {
    std::string out;
    appendJson(out, value);
    return out;
}

std::optional<Value> fromJson(const std::string& text) {
    // Objects are refused here; recordFromJson reads those.
    return JsonReader(text).document();
}

// Writes the entries in their stored order and without looking for repeated keys; reading the text
// back would merge such entries into one.
std::string recordToJson(const Record& record) {
    std::string out = "{";
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i) out += ',';
        appendJsonString(out, record[i].first);
        out += ':';
        appendJson(out, record[i].second);
    }
    out += '}';
    return out;
}

// Gives nullopt unless the whole text is one object; no partly read record is returned.
std::optional<Record> recordFromJson(const std::string& text) {
    return JsonReader(text).recordDocument();
}

}  // namespace rt
