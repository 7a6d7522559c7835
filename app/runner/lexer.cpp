/*
 * Turns raw script text into words and words into typed values, and gives the runner its two ways
 * to end a line early. splitLine() only separates words and remembers which were quoted; the parse
 * functions decide later what a word means, and the number parsers refuse quoted ones. Bad input
 * throws a Failure instead of returning a marker, so a caller that gets a value can use it
 * unchecked. Number reading and writing do not depend on the user's locale.
 */
#include "app/runner/lexer.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

#include "app/runner.h"

namespace app::script {

void fail(std::string message) { throw Failure{kExitFailed, std::move(message)}; }
void malformed(std::string message) { throw Failure{kExitMalformed, std::move(message)}; }

// A blank line or one holding only a comment gives an empty list, which the caller must not pass
// on as a command.
Args splitLine(const std::string& line) {
    Args words;
    std::size_t i = 0, n = line.size();
    while (i < n) {
        // isspace() is undefined for negative values, which a plain char may hold for non-ASCII
        // bytes.
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (std::isspace(c)) {
            ++i;
            continue;
        }
        // Reached only at the start of a word, so a#b stays one word.
        if (c == '#') break;
        Word w;
        if (c == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                char d = line[i++];
                // Only these two pairs are escapes; in \n the backslash and the n are both kept.
                if (d == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) {
                    w.text += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    w.text += d;
                }
            }
            if (!closed) malformed("unclosed double quote");
            if (i < n && !std::isspace(static_cast<unsigned char>(line[i])))
                malformed("a quoted text must be followed by a space");
        } else {
            while (i < n && !std::isspace(static_cast<unsigned char>(line[i]))) w.text += line[i++];
        }
        words.push_back(std::move(w));
    }
    return words;
}

std::int64_t parseWhole(const Word& w, const char* what, std::int64_t max, const char* bound) {
    std::int64_t v = 0;
    const char* end = w.text.data() + w.text.size();
    auto [p, ec] = std::from_chars(w.text.data(), end, v);
    // Splits "too large" from "not a number" for a clearer message. Digits beyond 64 bits give
    // result_out_of_range with everything consumed, and count as too large unless they begin with
    // a minus. An empty word gives neither code, so w.text[0] is not read for it.
    bool tooLarge = !w.quoted && p == end && (ec == std::errc::result_out_of_range ? w.text[0] != '-' : ec == std::errc() && v > max);
    if (tooLarge) {
        malformed(std::string(what) + " must be at most " + std::to_string(max) + (bound ? std::string(" (") + bound + ")" : "") +
                  ", got '" + w.text + "'");
    }
    if (w.quoted || ec != std::errc() || p != end || v < 0)
        malformed(std::string(what) + " must be a whole number, got '" + w.text + "'");
    return v;
}

rt::Value parseValue(const Word& w) {
    if (w.quoted) return rt::Value(w.text);
    auto v = rt::parseValueWord(w.text);
    if (!v) malformed("a value nested deeper than " + std::to_string(rt::kMaxListDepth) + " lists");
    return *v;
}

double parseNumber(const Word& w, const char* what) {
    if (!w.quoted && !w.text.empty()) {
        std::istringstream is(w.text);
        is.imbue(std::locale::classic());
        double v = 0;
        // The peek demands that the whole word was used: "1.5x" reads 1.5, then stops at the x and
        // is refused.
        if (is >> v && is.peek() == std::char_traits<char>::eof() && std::isfinite(v)) return v;
    }
    malformed(std::string(what) + " must be a number, got '" + w.text + "'");
}

std::string written(const Word& w) { return w.quoted ? quote(w.text) : w.text; }

std::string fmt(double v) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    // The stream's default of six significant digits: 0.5 gives 0.5 and 1234567 gives 1.23457e+06.
    os << v;
    return os.str();
}

std::string quote(const std::string& s) { return "\"" + s + "\""; }

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string joinList(const std::vector<std::string>& items, std::size_t cap) {
    std::string out;
    for (std::size_t i = 0; i < items.size() && i < cap; ++i) {
        if (i) out += ", ";
        out += items[i];
    }
    // With 25 items and a cap of 20 the text ends in ", ... (5 more)".
    if (items.size() > cap) out += ", ... (" + std::to_string(items.size() - cap) + " more)";
    return out;
}

}  // namespace app::script
