// The app host: command-line options, the registration of every linked module, and the
// headless app (registry, trace, simulated platform services and the player) that the
// scripted runner and the tests drive on the virtual clock.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/player.h"
#include "runtime/registry.h"
#include "runtime/sim_services.h"
#include "runtime/trace.h"

namespace app {

struct AppOptions {
    bool headless = false;       // --headless: the scripted runner on the virtual clock
    std::string scriptPath;      // --script FILE; empty reads standard input
    std::string arch;            // --arch NAME (one of the known names, in lower case); empty is the machine's processor
    std::string dataDir;         // --data-dir DIR; empty is FileStoreService::defaultDir()
    std::string rootClass = "Ads";  // --root CLASS
    int fps = 24;                // --fps N
    std::string traceFile;       // --trace FILE; empty writes trace lines to standard error
    bool traceToStderr = true;   // when no trace file is given (tests turn it off)
    bool help = false;           // --help
};

// Parses the command line (argv[0] skipped). False, with `error` set, for an unknown option,
// a missing or bad option value.
bool parseArgs(const std::vector<std::string>& args, AppOptions& options, std::string& error);
std::string usage();

// The most a script file may hold.
inline constexpr std::size_t kMaxScriptBytes = 64u << 20;
// Reads the script file of --script: only a readable regular file (a link to one included)
// of at most kMaxScriptBytes; false with `error` set ("cannot read script PATH: a directory"
// ...) for anything else.
bool readScript(const std::string& path, std::string& text, std::string& error);

// Where the options send the trace log: the file of --trace (standard error when it cannot be
// opened), else standard error when the options ask for it.
void openTrace(rt::Trace& trace, const AppOptions& options);
// The data directory of the options: --data-dir, else the user's data directory.
std::filesystem::path dataDirOf(const AppOptions& options);
// When no store can be saved in `dir` (no data folder at all, or one that cannot be made or
// written), says so once in the trace ("saves will not be kept ...; --data-dir DIR names a
// folder for them") and returns the notice the window shows the player; "" when saves are kept.
std::string unsavedNotice(const std::filesystem::path& dir, rt::Trace& trace);

// Registers the classes of every module linked into this binary (the shell and the games).
// Defined by the `app_modules` library, which links whatever modules exist.
void registerModules(rt::Registry& registry);

// Renders the current frame of the player to a PNG file; false with `error` set on failure.
using ShotHandler = std::function<bool(rt::Player&, const std::string& path, std::string& error)>;
// The screenshot renderer linked into this binary, or an empty handler when there is none.
// Defined by the `app_modules` library.
ShotHandler linkedShotHandler();

// One app on simulated services: it starts online (one active interface), on the machine's
// processor unless the options name another, with advert services supported but filling
// nothing, so no advert covers the app unless a script asks for one.
class HeadlessApp {
public:
    HeadlessApp(const AppOptions& options, const std::function<void(rt::Registry&)>& registerClasses);
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    // Creates the root class and sends the application's start-up invoke event. False (with
    // a trace line from the player) when the class is not registered.
    bool start();

    const AppOptions& options() const { return options_; }
    rt::Registry& registry() { return registry_; }
    rt::Trace& trace() { return trace_; }
    rt::Player& player() { return *player_; }

    rt::SimNetwork& network() { return *network_; }
    rt::SimBanner& banner() { return *banner_; }
    rt::SimVideo& video() { return *video_; }
    rt::SimSound& sound() { return *sound_; }
    rt::SimBrowser& browser() { return *browser_; }
    rt::SimApp& appService() { return *app_; }
    rt::SimRating& rating() { return *rating_; }
    rt::FileStoreService& stores() { return *stores_; }

    // Called by the runner's `shot FILE.png`; empty when no renderer is linked.
    ShotHandler shotHandler;

private:
    AppOptions options_;
    rt::Registry registry_;
    rt::Trace trace_;
    rt::SimNetwork* network_ = nullptr;
    rt::SimBanner* banner_ = nullptr;
    rt::SimVideo* video_ = nullptr;
    rt::SimSound* sound_ = nullptr;
    rt::SimBrowser* browser_ = nullptr;
    rt::SimApp* app_ = nullptr;
    rt::SimRating* rating_ = nullptr;
    rt::FileStoreService* stores_ = nullptr;
    std::unique_ptr<rt::Player> player_;  // owns the services; destroyed first
};

}  // namespace app
