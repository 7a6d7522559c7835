#include "app/runner.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "app/runner/commands.h"
#include "app/runner/lexer.h"
#include "runtime/trace.h"

namespace app {

int runScript(std::istream& script, HeadlessApp& app, std::ostream& out, std::ostream& err) {
    script::Commands commands(app, out);
    std::string line;
    int number = 0;
    while (!app.appService().exitRequested() && std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            script::Args words = script::splitLine(line);
            if (words.empty()) continue;
            commands.execute(words);
        } catch (const script::Failure& f) {
            // Messages quote script words: control characters in them are escaped, so that a
            // script can neither drive the terminal nor forge a line of the log.
            err << "line " << number << ": " << rt::printable(f.message) << "\n";
            err.flush();
            return f.code;
        }
    }
    return kExitPassed;
}

int runScript(const std::string& script, HeadlessApp& app, std::ostream& out, std::ostream& err) {
    std::istringstream in(script);
    return runScript(in, app, out, err);
}

}  // namespace app
