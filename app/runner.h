// The headless runner: reads one command per line and drives a HeadlessApp on the virtual
// clock, as a tester would at a console. The commands are listed in README.md.
//
// Exit status: 0 when every command ran and every expectation held (or the app asked to
// exit, which ends the script), 1 at the first command or expectation that failed
// ("line N: expected ..., got ..."), 2 for a malformed line or an unknown command.
#pragma once

#include <iosfwd>
#include <string>

#include "app/app_host.h"

namespace app {

// The exit statuses above; kExitMalformed is also the app's own for a bad command line or a
// root class it cannot start.
constexpr int kExitPassed = 0, kExitFailed = 1, kExitMalformed = 2;

// Runs `script` against `app` (started already). Prints go to `out`, failures to `err`.
int runScript(std::istream& script, HeadlessApp& app, std::ostream& out, std::ostream& err);

// The same for a script held in a string.
int runScript(const std::string& script, HeadlessApp& app, std::ostream& out, std::ostream& err);

}  // namespace app
