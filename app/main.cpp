// escapepack: the pack in a window, or headless with the scripted runner.
#include <iostream>

#include "app/app_host.h"
#include "app/runner.h"

#ifdef ESCAPEPACK_WITH_WINDOW
#include "app/window/window.h"
#endif

namespace {

// Reads the script before building the host, so an unreadable one ends the run before a trace file
// is opened or a class registered.
int runHeadless(const app::AppOptions& options) {
    std::string text, error;
    if (!options.scriptPath.empty() && !app::readScript(options.scriptPath, text, error)) {
        std::cerr << "escapepack: " << error << "\n";
        return app::kExitMalformed;
    }
    app::HeadlessApp host(options, app::registerModules);
    host.shotHandler = app::linkedShotHandler();
    if (!host.start()) {
        std::cerr << "escapepack: the root class " << options.rootClass << " is not registered in this build";
        auto names = host.registry().classNames();
        if (!names.empty()) std::cerr << " (" << names.size() << " classes are)";
        std::cerr << "\n";
        return app::kExitMalformed;
    }
    // Tests the path rather than the text: a named script that turns out empty must run as an
    // empty script, not switch to standard input.
    if (options.scriptPath.empty()) return app::runScript(std::cin, host, std::cout, std::cerr);
    return app::runScript(text, host, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    // The test on argc keeps the range valid when argc is 0, where argv + 1 would lie past its
    // end; with argc 3, two arguments are kept.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    app::AppOptions options;
    std::string error;
    if (!app::parseArgs(args, options, error)) {
        std::cerr << "escapepack: " << error << "\n\n" << app::usage();
        return app::kExitMalformed;
    }
    // Parsing has finished by now, so --help wins over --headless, but a bad option beside it is
    // still reported as an error.
    if (options.help) {
        std::cout << app::usage();
        return 0;
    }
    if (options.headless) return runHeadless(options);
#ifdef ESCAPEPACK_WITH_WINDOW
    return app::runWindow(options);
#else
    std::cerr << "escapepack: this build has no window runner; run it headless instead:\n"
                 "  escapepack --headless --script FILE   (or commands on standard input)\n";
    return app::kExitMalformed;
#endif
}
