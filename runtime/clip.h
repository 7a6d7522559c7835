// Clips: the nodes of the display tree. A clip has an instance name, a class, a parent,
// ordered children (paint and hit order: later is above), a transform, a timeline with
// numbered and labelled frames and a script per frame, input switches, listeners and a
// field table.
//
// Frame entry, in order:
//  1. children not placed on the new frame are removed; placed children that do not exist
//     yet are created, standing on their own frame 1 with their whole subtree built;
//  2. the clip's frame script runs (it sees new children and grandchildren by name);
//  3. the child pass: over the children as they stand after the script, each child whose
//     frame-1 entry is still pending runs it (its script, then its own child pass).
// A child's pending entry ends when something jumps it to another frame before its turn
// (that jump ran the target frame's script at once) or removes it; it survives the parent's
// own further jumps while the child stays, and runs in the first child pass that reaches it.
// A jump runs its entry completely inside the call. A jump to the frame already shown runs
// no script but still stops or plays the clip. A jump to a missing frame or label is
// refused with a trace line and changes nothing.
//
// Looks for the player. There is no artwork, so a clip's placeholder look is the game's art,
// and every game follows the same rules (the renderer draws them; none changes behaviour):
//  - `caption`: what the thing is or does, in the player's words ("Sofa", "Lock with 4
//    dials", "Music"), drawn centred on the clip's own drawing. Instance names stay as they
//    are for code, tests and testers; a clip drawn only from its placement look, with no
//    text and no caption, still shows its instance name as a stand-in.
//  - `control`: the clip is drawn as a control. It is drawn dimmed while it takes no input
//    (`inertControl()`): while it is not armed as a button (rt::armButton turns buttonMode
//    on, rt::disarmButton off) or its own input switch is off (mouseEnabled, as
//    rt::setInput sets it). Input locks of a whole game or of the app (moves, animations,
//    the ad break) dim nothing: they last a moment, and dimming for them would flicker.
//  - done: a clip shows that it is done (a solved lock, an opened box) while `done` is set
//    or its timeline's `doneFrom` frame or a later one is shown (`showsDone()`): it gets a
//    check mark and a green frame, and is never drawn dimmed.
//  - `window`: the clip shows its children through a rectangle in its own coordinates.
//    Nothing of its children is drawn outside it, a press outside it reaches none of them,
//    and bounds and hit tests count only what lies inside (`inputTarget`, `topmostAt`,
//    `hitTestPoint`, `bounds`), so the renderer and the runner's taps agree. Windows of
//    nested clips add up. The clip's own look is not clipped. On a rotated clip the window
//    clips to its box on the stage.
//  - `wordless`: no words are drawn inside the clip (its shapes' texts, text fields, the
//    captions and stand-in names of what it holds); its own caption still shows. A small
//    copy of a close-up says its state in its caption, where its inner words would be too
//    small to read.
// Placement rows carry the caption, the control mark and the window (see Placement).
//
// Lifetime: parents own their children (shared). Removing a clip during its own script or
// handler is safe, since every dispatch holds the clips it works on until it unwinds.
// Timers, tweens and listeners bound to a clip (see `on` with an owner) are dropped when it
// is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clock.h"
#include "runtime/fields.h"
#include "runtime/geometry.h"
#include "runtime/look.h"
#include "runtime/signal.h"
#include "runtime/timeline.h"

namespace rt {

class Player;
class Clip;

enum class Event {
    Press,       // pointer pressed on the clip (bubbles)
    Release,     // pointer released over the clip (bubbles); the stage hears every release
    Click,       // press and release on the same target (bubbles)
    Move,        // pointer moved over the clip (bubbles); the stage hears every move
    EnterFrame,  // once per frame tick, on every clip that listens (no bubbling)
    Activate,    // stage only: the stage got focus
    Deactivate,  // stage only: the stage lost focus
};

struct PointerEvent {
    Event type = Event::Press;
    Clip* target = nullptr;         // the clip hit (null for the stage alone)
    Clip* currentTarget = nullptr;  // the clip whose listener runs
    double stageX = 0, stageY = 0;
};

using Handler = std::function<void(const PointerEvent&)>;

class Clip : public std::enable_shared_from_this<Clip> {
public:
    Clip();
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // ---- identity
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& className() const { return className_; }
    Player* player() const { return player_; }

    // ---- display state (public, as the games treat it)
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees
    double alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;   // the clip itself takes input (its own shape is hit-testable)
    bool mouseChildren = true;  // its descendants may take input
    bool buttonMode = false;    // shown with the hand cursor...
    bool useHandCursor = true;  // ...when buttonMode is on and this is on
    bool tabEnabled = true;     // in keyboard tab focus
    std::optional<Glow> glow;   // glow filter, none by default
    Look look;                  // drawn above the timeline's look for this instance

    // ---- looks for the player (see the top of this file)
    std::string caption;         // what it is, in the player's words; empty: none
    bool control = false;        // drawn as a control: dimmed while inert
    bool done = false;           // drawn as done (see also Timeline::doneFrom)
    std::optional<Rect> window;  // children shown only inside it (own coordinates); none by default
    bool wordless = false;       // no words drawn inside it, its own caption aside
    // A control that takes no input: drawn dimmed. False for clips not drawn as controls and
    // for clips that show they are done.
    bool inertControl() const { return control && !showsDone() && (!buttonMode || !mouseEnabled); }
    bool showsDone() const;

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    // The parts drawn for the frame shown, in order: placement look, timeline look, keyed
    // frame look, instance look, graphics lines, then a text field's text.
    Look drawnShapes() const;
    // Calls `fn` on each drawn part in that order, without copying.
    template <class F> void forEachShape(F&& fn) const {
        if (placementLook_) for (auto& s : *placementLook_) fn(s);
        if (timeline_) {
            for (auto& s : timeline_->look) fn(s);
            if (auto* fl = frameLook()) for (auto& s : *fl) fn(s);
        }
        for (auto& s : look) fn(s);
        for (auto& s : graphics_.shapes()) fn(s);
        if (auto* t = textShape()) fn(*t);
    }

    // ---- tree
    Clip* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    Clip* childAt(int index) const;
    Clip* child(std::string_view name) const;  // direct child by name, null if none
    // Nearest descendant by name (fewest levels below, then paint order), null if none.
    Clip* find(std::string_view name) const;
    template <class T> T* childAs(std::string_view n) const { return dynamic_cast<T*>(child(n)); }
    template <class T> T* findAs(std::string_view n) const { return dynamic_cast<T*>(find(n)); }

    // Adds on top (or at `index`); a clip that has a parent is moved. Returns the clip.
    Clip* addChild(std::shared_ptr<Clip> c);
    Clip* addChildAt(std::shared_ptr<Clip> c, int index);
    // Detaches the child and hands back ownership (dropping it destroys the clip).
    std::shared_ptr<Clip> removeChild(Clip* c);
    void removeFromParent();
    int childIndex(const Clip* c) const;  // -1 when not a child
    void setChildIndex(Clip* c, int index);  // clamped to the valid range
    void raiseToTop(Clip* c) { setChildIndex(c, numChildren() - 1); }
    bool isAncestorOf(const Clip* c) const;
    bool onStage() const;  // attached under the player's stage
    std::string path() const;  // names from the stage down, joined by '/'

    // ---- timeline
    const Timeline& timeline() const;
    int currentFrame() const { return frame_; }
    int totalFrames() const { return timeline().frames; }
    bool isPlaying() const { return playing_; }
    // Label of the frame shown, or "" when that frame has none.
    std::string frameLabel() const;
    // Label of the frame shown or of the nearest labelled frame before it ("" if none).
    std::string currentLabel() const;
    int frameOf(std::string_view label) const;  // 0 when the label does not exist
    void play();
    void stop();
    bool gotoAndStop(int frame);
    bool gotoAndStop(std::string_view label);
    bool gotoAndPlay(int frame);
    bool gotoAndPlay(std::string_view label);
    void nextFrame();  // stops; no wrap past the last frame
    void prevFrame();  // stops; no wrap before frame 1
    // Advances a playing clip by one frame (after the last, frame 1); the player's frame tick
    // calls it.
    void tick();

    // Frame script; runs on every entry of `frame`.
    virtual void frameScript(int frame) { (void)frame; }
    // Runs once after the clip is created by the registry and before its frame 1 is built.
    virtual void init() {}

    // ---- events
    void on(Event type, const std::string& key, Handler fn);
    // A listener hooked on this clip (or the stage) by another clip: it is bound to `owner`
    // and never runs once the owner is destroyed; its key is then free again. A null owner
    // is the same as the unbound form.
    void on(Event type, const std::string& key, Handler fn, const Clip* owner);
    void off(Event type, const std::string& key);
    bool hasListener(Event type, const std::string& key) const;
    bool hasListeners(Event type) const;  // any listener for the event, under any key
    void removeAllListeners();
    // Runs this clip's listeners for the event (no bubbling).
    void dispatch(const PointerEvent& e);

    // ---- geometry
    Matrix matrix() const;  // own transform in the parent's space
    Matrix concatenatedMatrix() const;  // to stage coordinates
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Bounds of the visible drawing (self and visible descendants, cut by the windows of
    // the clip and of its ancestors) in `space`'s coordinates (null: the stage). An empty
    // rect at the clip's origin when nothing draws or all of it lies outside a window.
    Rect bounds(const Clip* space = nullptr) const;
    // The same, counting only the parts a press can reach: parts that take hits, of clips
    // whose input is on and not shut off by a clip between them and this one.
    Rect hitBounds(const Clip* space = nullptr) const;
    // Stage point inside the drawn shape of the clip or of a visible descendant, and inside
    // the windows on the way.
    bool hitTestPoint(double stageX, double stageY) const;
    // The part of the stage the windows of the clip's ancestors leave for its drawing; none
    // when no ancestor has a window.
    std::optional<Rect> clipOnStage() const;
    // Bounding boxes overlap (in stage coordinates).
    bool hitTestObject(const Clip* other) const;
    // The shapes of the two clips overlap (not just their boxes): some point lies in both,
    // as hitTestPoint counts points (parts that take hits, visible descendants, windows),
    // and inside both bounds. Exact geometry: boxes, ellipses and line strokes under their
    // matrices, touching counted as overlapping; the cost grows with the number of parts,
    // not with their area.
    bool hitTestShape(const Clip* other) const;
    Point mousePosition() const;  // the pointer in this clip's coordinates

    // ---- fields and delayed calls bound to this clip
    FieldMap& fields() { return fields_; }
    const FieldMap& fields() const { return fields_; }
    TimerId setTimeout(std::int64_t ms, std::function<void()> fn);
    TimerId setInterval(std::int64_t ms, std::function<void()> fn);
    void clearTimer(TimerId id);

    // ---- used by the registry and the player
    void attachTo(Player* p, std::string className, const Timeline* tl);
    void buildInitial();  // builds frame 1's placements (recursively); scripts not run
    void runPendingEntry(); // runs a pending frame-1 entry (script, then child pass)
    bool entryPending() const { return entryPending_; }
    int placementIndex() const { return placementIndex_; }

protected:
    void trace(const std::string& text) const;
    // A text field's text part; null for other clips.
    virtual const Shape* textShape() const { return nullptr; }

private:
    friend class Player;
    const Look* frameLook() const;
    bool jump(int frame, bool play);
    void enter(int frame);
    void syncPlacements(int frame, int previous);
    void childPass();
    Signal<const PointerEvent&>& signal(Event type);

    std::string name_;
    std::string className_ = "Clip";
    Player* player_ = nullptr;
    const Timeline* timeline_ = nullptr;
    Clip* parent_ = nullptr;
    std::vector<std::shared_ptr<Clip>> children_;
    int frame_ = 1;
    bool playing_ = false;
    bool entryPending_ = false;
    int placementIndex_ = -1;  // index of the placement that made this clip, -1 if added by code
    const Look* placementLook_ = nullptr;
    bool hasEnterFrame_ = false;
    Graphics graphics_;
    FieldMap fields_;
    std::vector<std::pair<Event, std::unique_ptr<Signal<const PointerEvent&>>>> signals_;
};

// A text field: a clip that draws its text (size, colour) in a box. It takes no input of
// its own by default, so a label over a button does not block the button.
class TextField : public Clip {
public:
    TextField();
    std::string text;
    double size = 16;
    Colour colour = 0xFF000000;
    double width = 100, height = 24;

protected:
    const Shape* textShape() const override;

private:
    mutable Shape shape_;
};

}  // namespace rt
