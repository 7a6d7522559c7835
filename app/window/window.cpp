#include "app/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <iostream>
#include <memory>

#include "app/render/StageRenderer.h"
#include "app/render/render.h"
#include "app/window/DesktopServices.h"
#include "app/window/RatingPrompt.h"
#include "app/window/ToneSound.h"
#include "contract/AppRoot.h"
#include "runtime/clip.h"
#include "runtime/sim_services.h"

namespace app {

namespace {

constexpr std::uint64_t kNetworkPollMs = 2000;
// A stall longer than this (a dragged window, a suspended machine) is not caught up at once.
constexpr std::int64_t kMaxCatchUpMs = 250;

// Keys outside the switch use SDL's own name in lower case with dashes for spaces, so "Left Shift"
// becomes "left-shift". A key SDL has no name for gives an empty string. The cast to unsigned char
// is needed because tolower is undefined for negative values, which bytes of non-ASCII names can
// be.
std::string keyName(SDL_Keycode key) {
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "enter";
    case SDLK_SPACE: return "space";
    case SDLK_BACKSPACE: return "backspace";
    case SDLK_TAB: return "tab";
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    default: break;
    }
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The counter keeps two shots within the same second apart. If the local time can't be had, the
// stamp stays empty and the name is still usable.
std::string shotName(int n) {
    std::time_t t = std::time(nullptr);
    char stamp[32] = "";
    if (std::tm tmv{}; localtime_r(&t, &tmv)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tmv);
    return std::string("escapepack-") + stamp + "-" + std::to_string(n) + ".png";
}

// Ties SDL to a scope. It has to be constructed before the WindowApp and so outlive it, because
// SDL_Quit() must come after the window, renderer and audio device are released. The hints go
// ahead of SDL_Init() so that they hold from the start.
struct SdlSession {
    bool ok = false;
    SdlSession() {
        // The screen saver stays the desktop's business until the app asks to keep awake.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // The first click on a window that is not focused is still a tap.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    ~SdlSession() { SDL_Quit(); }
};

// The whole window app: desktop services where the desktop has them, simulated adverts, the
// player, and the SDL window it is shown in.
class WindowApp {
public:
    explicit WindowApp(const AppOptions& options) : options_(options) {
        registerModules(registry_);
        openTrace(trace_, options_);
        unsaved_ = unsavedNotice(dataDirOf(options_), trace_);
        rt::Services services;
        auto stores = std::make_unique<rt::FileStoreService>(dataDirOf(options_), trace_);
        auto network = std::make_unique<DesktopNetwork>();
        auto appService = std::make_unique<DesktopApp>(options_.arch.empty() ? rt::SimApp::machineArch() : options_.arch);
        auto browser = std::make_unique<DesktopBrowser>(trace_);
        auto rating = std::make_unique<RatingPrompt>(*browser, *stores, trace_);
        network_ = network.get();
        app_ = appService.get();
        browser_ = browser.get();
        rating_ = rating.get();
        services.store = std::move(stores);
        services.network = std::move(network);
        services.app = std::move(appService);
        services.browser = std::move(browser);
        services.rating = std::move(rating);
        services.sound = std::make_unique<ToneSound>(registry_, trace_);

        rt::PlayerConfig config;
        config.fps = options_.fps;
        player_ = std::make_unique<rt::Player>(registry_, std::move(services), trace_, config);

        // The simulated adverts answer by the state of the real network, mirrored here, and
        // fill while it is up, so that a player sees where each advert would show.
        adNetwork_.setInterfaces(network_->interfaces());
        network_->changed.add("window.adverts", [this] { adNetwork_.setInterfaces(network_->interfaces()); });
        auto banner = std::make_unique<rt::SimBanner>(player_->clock(), adNetwork_);
        auto video = std::make_unique<rt::SimVideo>(player_->clock(), adNetwork_);
        banner->setMode(rt::AdMode::Fill);
        video->setMode(rt::AdMode::Fill);
        banner_ = banner.get();
        video_ = video.get();
        player_->services().banner = std::move(banner);
        player_->services().video = std::move(video);

        std::string names;
        for (auto& i : network_->interfaces()) names += " " + i.name + (i.active ? "(up)" : "(down)");
        trace_.line("window: network interfaces:" + (names.empty() ? std::string(" none") : names));
    }

    ~WindowApp() {
        player_.reset();  // the services (the audio device among them) go before the window
        stage_.reset();
        if (canvas_) SDL_DestroyTexture(canvas_);
        if (handCursor_) SDL_FreeCursor(handCursor_);
        if (arrowCursor_) SDL_FreeCursor(arrowCursor_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool openWindow(std::string& error) {
        int w = static_cast<int>(player_->config().stageWidth);
        int h = static_cast<int>(player_->config().stageHeight + kBannerStripUnits);
        window_ = SDL_CreateWindow("Escape Pack", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
        if (!window_) {
            error = SDL_GetError();
            return false;
        }
        SDL_SetWindowMinimumSize(window_, 256, 160);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            error = SDL_GetError();
            return false;
        }
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer_, &info) == 0) trace_.line(std::string("window: drawing with the ") + info.name + " renderer");
        stage_ = std::make_unique<StageRenderer>(renderer_, &trace_);
        handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        arrowCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        return true;
    }

    // False means the root class could not be set, and then `invoked` is not sent. Otherwise it
    // goes out once the root is in place, with an empty argument list.
    bool start() {
        if (!player_->setRoot(options_.rootClass)) return false;
        app_->invoked.emit(std::vector<std::string>{});
        return true;
    }

    // Draws only when the picture changes: what the stage shows (its digest), the window's
    // size, or the window was uncovered. A still screen then costs a walk of the tree per
    // frame tick and no drawing; a change draws the stage again where it changed.
    int run() {
        std::uint64_t start = SDL_GetTicks64();
        std::int64_t behind = 0;  // wall time not caught up after stalls
        std::uint64_t lastPoll = start;
        while (!app_->exitRequested()) {
            SDL_Event ev;
            int timeout = waitMs(start, behind);
            if (SDL_WaitEventTimeout(&ev, timeout)) {
                // The first event ends the wait; the inner loop then empties the queue, so a burst
                // of mouse moves costs one advance and at most one drawing. An exit request stops
                // it early.
                handle(ev);
                while (!app_->exitRequested() && SDL_PollEvent(&ev)) handle(ev);
            }
            if (app_->exitRequested()) break;

            std::uint64_t now = SDL_GetTicks64();
            if (now - lastPoll >= kNetworkPollMs) {
                lastPoll = now;
                network_->poll();
                browser_->reap();
            }
            // The player should stand at wall time less what was written off. After a stall with
            // the player at 1000 and the wall at 6000, step is 5000: 4750 goes into `behind` and
            // the player advances 250. The next target is again 6000 - 4750 = 1250, so the lost
            // time is never made up later.
            std::int64_t target = static_cast<std::int64_t>(now - start) - behind;
            std::int64_t step = target - player_->now();
            if (step > kMaxCatchUpMs) {
                behind += step - kMaxCatchUpMs;
                step = kMaxCatchUpMs;
            }
            if (step > 0) player_->advance(step);
            traceScreens();
            updateCursor();
            // The advance above can itself request the exit, and then there is no point in another
            // picture.
            if (!app_->exitRequested()) drawIfChanged();
        }
        trace_.line("window: closed after drawing " + std::to_string(draws_) + " frames");
        return 0;
    }

private:
    // Time until the next event of the virtual clock, in wall milliseconds.
    int waitMs(std::uint64_t start, std::int64_t behind) const {
        std::int64_t due = player_->clock().nextDue();
        std::int64_t now = static_cast<std::int64_t>(SDL_GetTicks64() - start) - behind;
        constexpr std::int64_t kLongestWaitMs = 50;  // the loop comes round at least this often
        std::int64_t wait = due < 0 ? kLongestWaitMs : due - now;
        return static_cast<int>(std::clamp<std::int64_t>(wait, 1, kLongestWaitMs));
    }

    WindowLayout layout() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return layoutWindow(player_->config().stageWidth, player_->config().stageHeight, w, h);
    }

    rt::Point toStage(int x, int y) const {
        // Mouse coordinates are in window points; the output may have more pixels.
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
        double fx = ww > 0 ? static_cast<double>(pw) / ww : 1, fy = wh > 0 ? static_cast<double>(ph) / wh : 1;
        return layout().stage.toStage({x * fx, y * fy});
    }

    // Takes stage units, as toStage() returns them, and counts the edges as inside.
    bool onStage(rt::Point p) const {
        return p.x >= 0 && p.y >= 0 && p.x <= player_->config().stageWidth && p.y <= player_->config().stageHeight;
    }

    void handle(const SDL_Event& ev) {
        double sw = player_->config().stageWidth, sh = player_->config().stageHeight;
        switch (ev.type) {
        case SDL_QUIT:
            app_->exit();
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused_) {
                focused_ = false;
                trace_.line("window: focus lost: deactivate");
                app_->deactivated.emit();
                player_->deactivateStage();
            } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) {
                focused_ = true;
                trace_.line("window: focus gained: activate");
                app_->activated.emit();
                player_->activateStage();
            } else if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
                app_->exit();
            } else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       ev.window.event == SDL_WINDOWEVENT_SHOWN || ev.window.event == SDL_WINDOWEVENT_RESTORED) {
                redraw_ = true;  // the window's pixels are gone or stale
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
            canvasLost_ = true;
            redraw_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN: {
            if (ev.button.button != SDL_BUTTON_LEFT) break;
            rt::Point p = toStage(ev.button.x, ev.button.y);
            if (!unsaved_.empty()) {  // the notice is modal: the tap closes it
                unsaved_.clear();
                redraw_ = true;
                break;
            }
            if (rating_->showing()) {
                if (auto a = rating_->buttonAt(p, sw, sh)) rating_->answer(*a);
                break;
            }
            if (player_->covered()) {
                if (advertCloseButton(*player_).contains(p)) {
                    if (banner_->interstitialShowing()) banner_->close();
                    if (video_->showing()) video_->close();
                }
                break;
            }
            if (!onStage(p)) break;  // the banner strip takes no taps
            pressed_ = true;
            player_->pointerDown(p.x, p.y);
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.button != SDL_BUTTON_LEFT || !pressed_) break;
            pressed_ = false;
            rt::Point p = toStage(ev.button.x, ev.button.y);
            player_->pointerUp(p.x, p.y);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (rating_->showing()) break;
            rt::Point p = toStage(ev.motion.x, ev.motion.y);
            player_->pointerMove(p.x, p.y);
            break;
        }
        case SDL_KEYDOWN:
            if (ev.key.repeat) break;
            if (ev.key.keysym.sym == SDLK_F12) {
                saveShot();
            } else if (ev.key.keysym.sym == SDLK_ESCAPE) {
                escape();
            } else {
                app_->deliverKey(keyName(ev.key.keysym.sym));
            }
            break;
        default:
            break;
        }
    }

    // A desktop has no back key: Escape asks the root to show its exit dialog, and is the
    // back key only for a root that has none to show.
    void escape() {
        auto* root = dynamic_cast<contract::AppRoot*>(player_->root());
        if (root && root->askToExit()) {
            trace_.line("window: Escape: the exit dialog");
            return;
        }
        app_->deliverKey("back");
    }

    void saveShot() {
        std::string path = shotName(++shots_);
        std::string error;
        if (renderShot(*player_, path, error))
            trace_.line("window: screenshot saved to " + path);
        else
            trace_.line("window: screenshot failed: " + error);
    }

    // One line per screen of the root and of the held game, so that a log shows where the
    // app stands.
    void traceScreens() {
        traceFrame(player_->root(), rootShown_);
        // When the anchor is the root itself, its line was already written above. Without a game
        // the pointer is null and traceFrame() returns at once.
        if (rt::Clip* game = player_->anchor("game"); game != player_->root()) traceFrame(game, gameShown_);
    }
    void traceFrame(const rt::Clip* clip, std::pair<const rt::Clip*, int>& shown) {
        if (!clip) return;
        // `shown` holds what was traced last, so a line appears only on a change. Its clip pointer
        // is compared but never followed, so it may outlast the clip.
        if (shown.first == clip && shown.second == clip->currentFrame()) return;
        shown = {clip, clip->currentFrame()};
        std::string label = clip->currentLabel();
        trace_.line("window: " + clip->className() + " shows frame " + std::to_string(shown.second) +
                    (label.empty() ? std::string() : " (" + label + ")"));
    }

    void updateCursor() {
        // 0 is hidden, 1 the arrow and 2 the hand; hiding wins over the hand. cursorState_ starts
        // at -1, which matches none of them, so the first call sets the cursor.
        int state = (player_->pointerHidden() || player_->dragged()) ? 0 : player_->handCursor() ? 2 : 1;
        if (state == cursorState_) return;
        cursorState_ = state;
        if (state == 0) {
            SDL_ShowCursor(SDL_DISABLE);
        } else {
            SDL_ShowCursor(SDL_ENABLE);
            SDL_Cursor* c = state == 2 ? handCursor_ : arrowCursor_;
            if (c) SDL_SetCursor(c);
        }
    }

    // Draws when the picture changed. The stage is kept on a canvas texture of its own, on
    // which only the region that changed is drawn again; the window shows the canvas, the
    // rating prompt over it and the banner strip below it.
    void drawIfChanged() {
        WindowLayout at = layout();
        rt::Look overlay;
        if (rating_->showing()) overlay = rating_->look(player_->config().stageWidth, player_->config().stageHeight);
        std::uint64_t digest = sceneDigest(*player_, &overlay) ^ (static_cast<std::uint64_t>(at.stageWidth) << 40) ^
                               (static_cast<std::uint64_t>(at.stageHeight) << 20) ^ static_cast<std::uint64_t>(rating_->showing());
        if (!redraw_ && digest == drawn_) return;
        redraw_ = false;
        drawn_ = digest;
        ++draws_;
        draw(at);
    }

    // A canvas of the stage's size in pixels; false when the renderer cannot draw on one.
    // `fresh` tells that it holds no picture yet.
    bool canvas(const WindowLayout& at, bool& fresh) {
        fresh = canvasLost_;
        canvasLost_ = false;
        if (canvas_ && canvasWidth_ == at.stageWidth && canvasHeight_ == at.stageHeight) return true;
        if (canvas_) SDL_DestroyTexture(canvas_);
        canvas_ = nullptr;
        if (!SDL_RenderTargetSupported(renderer_)) return false;
        canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, at.stageWidth, at.stageHeight);
        if (!canvas_) return false;
        SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
        canvasWidth_ = at.stageWidth;
        canvasHeight_ = at.stageHeight;
        fresh = true;
        return true;
    }

    void draw(const WindowLayout& at) {
        bool fresh = false;
        if (canvas(at, fresh) && SDL_SetRenderTarget(renderer_, canvas_) == 0) {
            StageView onCanvas = at.stage;
            onCanvas.offsetX = 0;
            if (fresh) stage_->draw(*player_, onCanvas);
            else stage_->drawChanged(*player_, onCanvas);
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            SDL_Rect dst{at.x, 0, at.stageWidth, at.stageHeight};
            SDL_RenderCopy(renderer_, canvas_, nullptr, &dst);
        } else {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            stage_->draw(*player_, at.stage);
        }
        if (rating_->showing()) stage_->drawLook(rating_->look(player_->config().stageWidth, player_->config().stageHeight), at.stage);
        stage_->drawBannerStrip(*player_, at.x, at.stripY, at.stageWidth, at.stripHeight);
        if (!unsaved_.empty()) stage_->drawLook(unsavedLook(), at.stage);
        SDL_RenderPresent(renderer_);
    }

    // The notice that saves will not be kept, over the top of the stage until a tap closes it.
    rt::Look unsavedLook() const {
        const double w = player_->config().stageWidth;
        rt::Look look;
        look.push_back(rt::box(0, 0, w, player_->config().stageHeight, 0x60000000u, 0));
        look.push_back(rt::box(w / 2 - 400, 24, 800, 132, 0xFFFFF4D8u, 0xFF806020u, 3));
        look.push_back(rt::label(unsaved_, w / 2 - 380, 34, 760, 84, 18, 0xFF402800u));
        look.push_back(rt::label("Tap to close", w / 2 - 380, 120, 760, 28, 14, 0xFF705020u));
        return look;
    }

    AppOptions options_;
    rt::Registry registry_;
    rt::Trace trace_;
    rt::SimNetwork adNetwork_;
    std::unique_ptr<rt::Player> player_;
    DesktopNetwork* network_ = nullptr;
    DesktopApp* app_ = nullptr;
    DesktopBrowser* browser_ = nullptr;
    RatingPrompt* rating_ = nullptr;
    rt::SimBanner* banner_ = nullptr;
    rt::SimVideo* video_ = nullptr;
    std::string unsaved_;  // the notice that saves will not be kept, while it shows

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<StageRenderer> stage_;
    SDL_Texture* canvas_ = nullptr;  // the stage's picture, kept between frames
    int canvasWidth_ = 0, canvasHeight_ = 0;
    bool canvasLost_ = false;        // the renderer dropped what its textures held
    SDL_Cursor* handCursor_ = nullptr;
    SDL_Cursor* arrowCursor_ = nullptr;
    int cursorState_ = -1;
    bool focused_ = false;
    bool pressed_ = false;
    std::pair<const rt::Clip*, int> rootShown_{nullptr, 0}, gameShown_{nullptr, 0};
    int shots_ = 0;
    bool redraw_ = true;        // draw the next frame whatever it shows
    std::uint64_t drawn_ = 0;   // digest of the picture drawn last
    std::uint64_t draws_ = 0;   // frames drawn so far (traced when the window closes)
};

void noDisplay(const std::string& why) {
    std::cerr << "escapepack: cannot open a window (" << why << ").\n"
              << "No display is available here. Run the pack headless instead:\n"
              << "  escapepack --headless --script FILE   (or runner commands on standard input)\n";
}

}  // namespace

WindowLayout layoutWindow(double stageWidth, double stageHeight, int width, int height) {
    WindowLayout l;
    if (stageWidth <= 0 || stageHeight <= 0 || width <= 0 || height <= 0) return l;
    const double scale = std::min(width / stageWidth, height / (stageHeight + kBannerStripUnits));
    l.stageWidth = std::clamp(static_cast<int>(std::lround(stageWidth * scale)), 1, width);
    l.stageHeight = std::clamp(static_cast<int>(std::lround(stageHeight * scale)), 1, height);
    l.x = (width - l.stageWidth) / 2;
    l.stripY = l.stageHeight;
    l.stripHeight = std::clamp(static_cast<int>(std::lround(kBannerStripUnits * scale)), 0, height - l.stageHeight);
    l.stage.scaleX = l.stageWidth / stageWidth;
    l.stage.scaleY = l.stageHeight / stageHeight;
    l.stage.offsetX = l.x;
    return l;
}

// Returns 0 after a normal run, 1 when no window can be opened and 2 when the root class is not
// registered.
int runWindow(const AppOptions& options) {
    SdlSession sdl;
    if (!sdl.ok) {
        noDisplay(SDL_GetError());
        return 1;
    }
    // Without any display SDL falls back to a driver that draws nowhere; that is no window
    // for a player, unless someone chose it on purpose.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    // An empty SDL_VIDEODRIVER counts as no choice. With "dummy" set on purpose the check is
    // passed and the app runs without a visible window.
    if (driver && (!chosen || !*chosen) && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        const char* x = SDL_getenv("DISPLAY");
        const char* wl = SDL_getenv("WAYLAND_DISPLAY");
        // A display variable that is set means the display could not be reached, and DISPLAY is
        // the one named if both are.
        if ((x && *x) || (wl && *wl))
            noDisplay(std::string("the display ") + (x && *x ? std::string("DISPLAY=") + x : std::string("WAYLAND_DISPLAY=") + wl) +
                      " cannot be reached");
        else
            noDisplay("DISPLAY and WAYLAND_DISPLAY are not set");
        return 1;
    }
    WindowApp app(options);
    std::string error;
    if (!app.openWindow(error)) {
        noDisplay(error);
        return 1;
    }
    if (!app.start()) {
        std::cerr << "escapepack: the root class " << options.rootClass << " is not registered in this build\n";
        return 2;
    }
    return app.run();
}

}  // namespace app
