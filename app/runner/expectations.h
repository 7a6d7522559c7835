// The runner's expectations: what `expect` and `waitfor` test, built once from a line's
// words and checked against the app as it stands, as often as the command asks.
#pragma once

#include <functional>
#include <string>

#include "app/app_host.h"
#include "app/runner/lexer.h"
#include "app/runner/paths.h"

namespace app::script {

// The result of checking an expectation now.
struct Check {
    bool ok = false;
    std::string got;
};

struct Expectation {
    std::string what;  // as written after "expected"
    std::function<Check()> check;
};

// A value as the runner shows it: texts in double quotes.
std::string show(const rt::Value& v);

class Expectations {
public:
    Expectations(HeadlessApp& app, const ClipPaths& paths) : app_(app), paths_(paths) {}

    // The words after `expect`; malformed for words that form no expectation.
    Expectation parse(const Args& a) const;
    // `PATH frame|label|text VALUE` (`value` given) or `PATH visible|hidden|exists|absent`.
    Expectation path(const std::string& path, const std::string& property, const Word* value) const;
    // `FIELD VALUE`.
    Expectation field(const std::string& desc, const Word& value) const;

private:
    Expectation store(const Args& a) const;
    bool savedRecord(const std::string& name, rt::Record& record, std::string& error) const;
    std::optional<rt::Value> unsaved(const std::string& name, const std::string& key) const;

    HeadlessApp& app_;
    const ClipPaths& paths_;
};

}  // namespace app::script
