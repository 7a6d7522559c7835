// The runner's script lexer: a line split into words, the number words of commands, and the
// failures a line can end with. Also the small text helpers every part of the runner writes
// its messages with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/value.h"

namespace app::script {

// A word of a script line; a text in double quotes is one word.
struct Word {
    std::string text;
    bool quoted = false;
};
using Args = std::vector<Word>;

// A command that could not run or an expectation that did not hold (code 1), or a
// malformed line (code 2). Thrown inside a line, reported with its line number.
struct Failure {
    int code;
    std::string message;
};

[[noreturn]] void fail(std::string message);
[[noreturn]] void malformed(std::string message);

// Splits a line into words. `#` at the start of a word begins a comment; inside double
// quotes, \" and \\ stand for a quote and a backslash. Malformed for an unclosed quote.
Args splitLine(const std::string& line);

// A whole number from 0 to `max` (malformed otherwise; `what` names it in the message, and
// `bound` says what the most means, e.g. "a day").
std::int64_t parseWhole(const Word& w, const char* what, std::int64_t max = INT64_MAX, const char* bound = nullptr);
// A value word (malformed when its lists nest deeper than a stored value's may).
rt::Value parseValue(const Word& w);
// A finite decimal number (malformed otherwise).
double parseNumber(const Word& w, const char* what);

// The word as a script writes it: quoted texts in double quotes.
std::string written(const Word& w);

std::string fmt(double v);  // a number in the dump's short form
std::string quote(const std::string& s);
std::string lower(std::string s);
// Up to `cap` items joined by ", ", then how many more there are.
std::string joinList(const std::vector<std::string>& items, std::size_t cap = 20);

}  // namespace app::script
