// The player: one app's display runtime. It owns the stage (the root of the clip tree), the
// virtual clock and its frame ticks, tweens, pointer input and dragging, the platform
// services and the trace log. One thread; everything runs inside calls made on it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/clip.h"
#include "runtime/clock.h"
#include "runtime/registry.h"
#include "runtime/services.h"
#include "runtime/trace.h"
#include "runtime/tween.h"

namespace rt {

struct PlayerConfig {
    int fps = 24;              // frame ticks per second of the virtual clock
    double stageWidth = 1024;  // stage size in game units
    double stageHeight = 600;
};

class Player {
public:
    // The constructor does not touch the services, so services that need the player's clock
    // may be put into services() right after construction.
    Player(const Registry& registry, Services services, Trace& trace, PlayerConfig config = {});
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    const Registry& registry() const { return registry_; }
    Clock& clock() { return clock_; }
    Tweens& tweens() { return tweens_; }
    Trace& trace() { return trace_; }
    Services& services() { return services_; }
    const Services& services() const { return services_; }
    const PlayerConfig& config() const { return config_; }

    // ---- stage
    Clip& stage() { return *stage_; }
    const Clip& stage() const { return *stage_; }
    // Creates the root class, adds it to the stage and runs its frame-1 entry. Null (and a
    // trace line) for an unknown class.
    Clip* setRoot(const std::string& cls);
    Clip* root() const { return root_; }
    // Stage modes as set by the app ("exactFit", "TL", "touchPoint"); kept as state.
    std::string scaleMode = "showAll";
    std::string align;
    std::string inputMode = "mouse";
    int frameCount() const { return frameCount_; }  // frame ticks so far

    // Creates a clip of a registered class (see Registry::create); its frame-1 entry runs in
    // the child pass of its parent's entry, or when added by code, at once by `addChild`
    // callers through `enterNew`.
    std::shared_ptr<Clip> create(const std::string& cls, const std::string& name = "");
    // Runs a new clip's pending frame-1 entry (for clips added by code).
    static void enterNew(Clip* clip);

    // ---- time
    // Moves the virtual clock on; frame ticks come at frame n = floor(n * 1000 / fps) ms.
    void advance(std::int64_t ms) { clock_.advance(ms); }
    // Advances to the next frame tick and runs it.
    void advanceFrames(int n);
    std::int64_t now() const { return clock_.now(); }

    // ---- pointer input, in stage coordinates
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void pointerMove(double x, double y);
    Point pointer() const { return pointer_; }
    bool pointerIsDown() const { return down_; }
    // The clip a press at (x, y) would reach: the topmost visible clip whose drawn shape
    // contains the point (a clip with mouseEnabled off is passed through, its children still
    // count; children outside their parent's window do not count). Null when the point hits nothing, or when the hit clip is locked (an ancestor
    // has mouseChildren off; `locked` is then set), or while an advert covers the app.
    Clip* inputTarget(double x, double y, bool* locked = nullptr) const;
    // The topmost visible clip under the point, ignoring input switches (windows count).
    Clip* topmostAt(double x, double y) const;
    // True while a shown advert covers the app (pointer input goes to nothing).
    bool covered() const;

    // Dragging: the clip's origin follows the pointer (in its parent's coordinates) on every
    // move until stopDrag.
    void startDrag(Clip* clip, bool lockCentre = true);
    void stopDrag();
    Clip* dragged() const;
    void hidePointer() { pointerHidden_ = true; }
    void showPointer() { pointerHidden_ = false; }
    bool pointerHidden() const { return pointerHidden_; }
    // The hand cursor would show over the clip under the pointer.
    bool handCursor() const;

    // ---- stage activation (focus); the runner and window call these
    void activateStage();
    void deactivateStage();

    // ---- names the runner resolves: "game", "shell", "MyVar", ...
    void setAnchor(const std::string& name, std::function<Clip*()> fn);
    Clip* anchor(const std::string& name) const;
    void setFieldSource(const std::string& name, std::function<FieldMap*()> fn);
    FieldMap* fieldSource(const std::string& name) const;
    std::vector<std::string> fieldSourceNames() const;

    // Per-app objects that must live as long as the app (e.g. static-like game globals).
    template <class T> T& keep(const std::string& key) {
        auto it = kept_.find(key);
        if (it == kept_.end()) it = kept_.emplace(key, std::shared_ptr<void>(std::make_shared<T>())).first;
        return *static_cast<T*>(it->second.get());
    }

private:
    void frameTick();
    void scheduleTick();
    void dispatchPointer(Event type, Clip* target, double x, double y);

    const Registry& registry_;
    Services services_;
    Trace& trace_;
    PlayerConfig config_;
    Clock clock_;
    Tweens tweens_;
    std::shared_ptr<Clip> stage_;
    Clip* root_ = nullptr;
    int frameCount_ = 0;
    Point pointer_;
    bool down_ = false;
    std::weak_ptr<Clip> pressTarget_;
    std::weak_ptr<Clip> drag_;
    bool pointerHidden_ = false;
    std::map<std::string, std::function<Clip*()>> anchors_;
    std::map<std::string, std::function<FieldMap*()>> fieldSources_;
    std::map<std::string, std::shared_ptr<void>> kept_;
};

}  // namespace rt
