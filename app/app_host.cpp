/*
 * Turns command-line arguments into AppOptions and builds from them a player on simulated services
 * that a script can drive. openTrace and dataDirOf turn the options into a trace target and a
 * store folder. The HeadlessApp constructor registers the classes, opens the trace, then creates
 * the services and hands them to the player, keeping plain pointers for its accessors. Services
 * that need the player's clock are added once the player exists. start() comes last: it creates
 * the root class and sends the launch event.
 */
#include "app/app_host.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace app {

namespace {

// from_chars stops at the first character it cannot use, so success also requires that it consumed
// everything: "24" passes, while "24x" stops at the x and fails, leaving 24 in `out`. Empty text,
// a leading plus or space, and a number too large for int fail too.
bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

// Works left to right and stops at the first bad argument, so on failure `options` keeps what
// earlier arguments set. A repeated option overwrites the earlier value.
bool parseArgs(const std::vector<std::string>& args, AppOptions& options, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Options that take a value: "--name VALUE" or "--name=VALUE".
        std::string name = a, value;
        bool inlineValue = false;
        // Only arguments starting with two dashes are split, at the first equals sign:
        // "--trace=a=b" gives the name "--trace" and the value "a=b".
        if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }
        // Captures `i` by reference, so taking the next argument also moves the loop past it. That
        // argument is taken as it stands, even if it begins with dashes. An inline value counts as
        // given even when empty, so branches that refuse an empty one test for it themselves.
        auto takeValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        // A switch written with a value, such as "--headless=1", matches neither switch branch and
        // ends as an unknown option.
        if (name == "--headless" && !inlineValue) {
            options.headless = true;
        } else if ((name == "--help" || name == "-h") && !inlineValue) {
            options.help = true;
        } else if (name == "--script") {
            if (!takeValue()) return false;
            // An empty name would read standard input: a script path left empty by mistake
            // must not pass as a script that ran nothing.
            if (value.empty()) {
                error = "--script needs a file name (without --script the commands come from standard input)";
                return false;
            }
            options.scriptPath = value;
        } else if (name == "--arch") {
            if (!takeValue()) return false;
            if (value.empty()) {
                error = "--arch needs a processor name (for example arm64 or x86_64)";
                return false;
            }
            std::string arch;
            // tolower is undefined for negative values other than EOF, and char may be signed,
            // hence the step through unsigned char.
            for (char c : value) arch += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const auto& known = rt::AppService::knownArchs();
            if (std::find(known.begin(), known.end(), arch) == known.end()) {
                std::string names;
                for (const auto& k : known) names += (names.empty() ? "" : ", ") + k;
                error = "--arch: unknown processor '" + rt::printable(value) + "' (known: " + names + ")";
                return false;
            }
            options.arch = arch;
        } else if (name == "--data-dir") {
            if (!takeValue()) return false;
            options.dataDir = value;
        } else if (name == "--root") {
            if (!takeValue()) return false;
            options.rootClass = value;
        } else if (name == "--fps") {
            if (!takeValue()) return false;
            int fps = 0;
            constexpr int kMaxFps = 240;
            // The range is tested only once parsing has succeeded; 1 and 240 are accepted, 0 and
            // 241 refused.
            if (!parseInt(value, fps) || fps < 1 || fps > kMaxFps) {
                error = "--fps needs a whole number from 1 to " + std::to_string(kMaxFps) + ", got '" + value + "'";
                return false;
            }
            options.fps = fps;
        } else if (name == "--trace") {
            if (!takeValue()) return false;
            options.traceFile = value;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    return true;
}

// The defaults 24 and Ads are written out by hand here, so they must change together with those in
// AppOptions.
std::string usage() {
    return "usage: escapepack [options]\n"
           "\n"
           "Without --headless the pack opens in a window.\n"
           "\n"
           "  --headless         run the scripted runner on the virtual clock (no window)\n"
           "  --script FILE      read runner commands from FILE (default: standard input)\n"
           "  --arch NAME        report NAME as the processor (e.g. arm64, any case) instead of this\n"
           "                     machine's\n"
           "  --data-dir DIR     keep the local stores in DIR (default: $XDG_DATA_HOME/escapepack\n"
           "                     or ~/.local/share/escapepack, the account's home without HOME)\n"
           "  --trace FILE       write trace lines to FILE (default: standard error)\n"
           "  --fps N            frame ticks per second (default: 24)\n"
           "  --root CLASS       root clip class (default: Ads)\n"
           "  --help             show this text\n"
           "\n"
           "Runner exit status: 0 every command ran and every expectation held, 1 a command or\n"
           "expectation failed, 2 a malformed script or an unknown command.\n";
}

bool readScript(const std::string& path, std::string& text, std::string& error) {
    std::string problem;
    if (rt::readRegularFile(path, kMaxScriptBytes, text, problem) == rt::FileRead::Read) return true;
    error = "cannot read script " + rt::printable(path) + ": " + problem;
    return false;
}

void openTrace(rt::Trace& trace, const AppOptions& options) {
    if (!options.traceFile.empty()) {
        // A trace file that cannot be opened falls back to standard error even when traceToStderr
        // is false; that flag counts only when no file was named.
        if (!trace.toFile(options.traceFile)) trace.toStderr(true);
    } else {
        trace.toStderr(options.traceToStderr);
    }
}

std::filesystem::path dataDirOf(const AppOptions& options) {
    return options.dataDir.empty() ? rt::FileStoreService::defaultDir() : std::filesystem::path(options.dataDir);
}

std::string unsavedNotice(const std::filesystem::path& dir, rt::Trace& trace) {
    const std::string why = rt::FileStoreService::unusableReason(dir);
    if (why.empty()) return {};
    trace.line("store: saves will not be kept: " + why + "; --data-dir DIR names a folder for them");
    return "Saves will not be kept: " + why + ".\nStart the pack with --data-dir FOLDER to keep them.";
}

HeadlessApp::HeadlessApp(const AppOptions& options, const std::function<void(rt::Registry&)>& registerClasses)
    : options_(options) {
    if (registerClasses) registerClasses(registry_);
    openTrace(trace_, options_);
    // Called for its trace line alone; the returned notice is dropped. It has to follow openTrace,
    // or the line would miss the chosen target.
    unsavedNotice(dataDirOf(options_), trace_);
    rt::Services services;
    auto stores = std::make_unique<rt::FileStoreService>(dataDirOf(options_), trace_);
    auto network = std::make_unique<rt::SimNetwork>();
    auto appService = std::make_unique<rt::SimApp>(options_.arch.empty() ? rt::SimApp::machineArch() : options_.arch);
    auto browser = std::make_unique<rt::SimBrowser>(trace_);
    auto rating = std::make_unique<rt::SimRating>(*browser);
    // These pointers are taken before the moves below empty the unique_ptrs. Moving a unique_ptr
    // leaves the object at its address, so they stay valid while the services set keeps that
    // object; replacing a service there would leave its pointer here dangling.
    stores_ = stores.get();
    network_ = network.get();
    app_ = appService.get();
    browser_ = browser.get();
    rating_ = rating.get();
    services.store = std::move(stores);
    services.network = std::move(network);
    services.app = std::move(appService);
    services.browser = std::move(browser);
    services.rating = std::move(rating);

    rt::PlayerConfig config;
    config.fps = options_.fps;
    player_ = std::make_unique<rt::Player>(registry_, std::move(services), trace_, config);

    // Sound and the advert services run on the player's clock, so they join the set once
    // the player (which owns the clock) exists and before anything can use them.
    auto sound = std::make_unique<rt::SimSound>(registry_, player_->clock(), trace_);
    auto banner = std::make_unique<rt::SimBanner>(player_->clock(), *network_);
    auto video = std::make_unique<rt::SimVideo>(player_->clock(), *network_);
    sound_ = sound.get();
    banner_ = banner.get();
    video_ = video.get();
    // A reference to the player's own set, so the assignments below reach the services the player
    // already holds.
    rt::Services& set = player_->services();
    set.sound = std::move(sound);
    set.banner = std::move(banner);
    set.video = std::move(video);

    // The runner's starting conditions, stated rather than left to the services' defaults.
    network_->setSupported(true);
    banner_->setSupported(true);
    video_->setSupported(true);
    banner_->setMode(rt::AdMode::NoFill);
    video_->setMode(rt::AdMode::NoFill);
}

// Members are destroyed in reverse order of declaration, so the player goes while the registry_
// and trace_ it was built with still exist.
HeadlessApp::~HeadlessApp() = default;

bool HeadlessApp::start() {
    if (!player_->setRoot(options_.rootClass)) return false;
    // The platform announces the launch after the root is set up.
    app_->invoked.emit(std::vector<std::string>{});
    return true;
}

}  // namespace app
