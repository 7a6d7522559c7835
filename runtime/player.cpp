/*
 * Runs a clip tree on a virtual clock and turns pointer calls into events. Each frame tick sends
 * the per-frame event, then moves playing clips on, then updates tweens, after which the timer is
 * set again. Pointer calls first store the position and move the dragged clip, then search the
 * tree for a target and send the event from it up to the stage. A press remembers its target
 * weakly, and the release decides from it whether a click follows.
 */
#include "runtime/player.h"

#include <cmath>
#include <optional>

namespace rt {

Player::Player(const Registry& registry, Services services, Trace& trace, PlayerConfig config)
    : registry_(registry), services_(std::move(services)), trace_(trace), config_(config), tweens_(clock_) {
    // A rate of 0 would divide by zero in scheduleTick and a negative one would put due times in
    // the past.
    if (config_.fps < 1) config_.fps = 24;
    stage_ = std::make_shared<Clip>();
    stage_->attachTo(this, "Stage", nullptr);
    stage_->setName("stage");
    scheduleTick();
}

Player::~Player() {
    // Clips go first, while the services they may reach still stand.
    drag_.reset();
    while (stage_->numChildren() > 0) stage_->removeChild(stage_->childAt(stage_->numChildren() - 1));
}

std::shared_ptr<Clip> Player::create(const std::string& cls, const std::string& name) {
    return registry_.create(*this, cls, name);
}

void Player::enterNew(Clip* clip) {
    if (clip && clip->entryPending()) clip->runPendingEntry();
}

Clip* Player::setRoot(const std::string& cls) {
    auto r = create(cls);
    if (!r) return nullptr;
    root_ = stage_->addChild(r);
    enterNew(root_);
    return root_;
}

// ------------------------------------------------------------------ time

void Player::scheduleTick() {
    std::int64_t n = frameCount_ + 1;
    // Worked out from the frame number instead of adding a rounded interval, so rounding does not
    // build up: at 24 fps the ticks fall at 41, 83 and 125 ms.
    std::int64_t due = n * 1000 / config_.fps;
    clock_.setTimeout(due - clock_.now(), [this] {
        frameTick();
        scheduleTick();
    });
}

void Player::advanceFrames(int n) {
    for (int i = 0; i < n; ++i) {
        std::int64_t due = (static_cast<std::int64_t>(frameCount_) + 1) * 1000 / config_.fps;
        // Reaching the due time fires the timer, which raises frameCount_ for the next pass; max
        // keeps the clock from being sent backwards.
        clock_.advanceTo(std::max(due, clock_.now()));
    }
}

void Player::frameTick() {
    ++frameCount_;
    // Listeners are held strongly, so one removed by an earlier handler still exists when onStage
    // is asked; playing clips are held weakly and may simply vanish. Both lists are filled before
    // any handler runs, so a clip added by a handler waits for the next tick.
    std::vector<std::shared_ptr<Clip>> listeners;
    std::vector<std::weak_ptr<Clip>> playing;
    // One pass collects the clips that hear the per-frame event and those that play on.
    std::vector<Clip*> stack{stage_.get()};
    while (!stack.empty()) {
        Clip* c = stack.back();
        stack.pop_back();
        if (c->hasEnterFrame_) listeners.push_back(c->shared_from_this());
        if (c->playing_) playing.push_back(c->weak_from_this());
        const auto& kids = c->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
    PointerEvent e;
    e.type = Event::EnterFrame;
    e.stageX = pointer_.x;
    e.stageY = pointer_.y;
    for (auto& c : listeners) {
        if (!c->onStage()) continue;
        e.target = e.currentTarget = c.get();
        c->dispatch(e);
    }
    for (auto& w : playing) {
        auto c = w.lock();
        // Asked again because a handler may have stopped or removed the clip since it was
        // collected.
        if (c && c->playing_ && c->onStage()) c->tick();
    }
    tweens_.update();
}

// ------------------------------------------------------------------ input

namespace {
// Topmost visible clip whose own drawn shape (or a descendant's) holds the point; the
// children of a clip with a window count only inside it, as they are drawn.
// `inputOnly`: a clip with mouseEnabled off is passed through for its own shape.
Clip* pick(Clip* c, const Matrix& m, Point p, bool inputOnly) {
    if (!c->visible) return nullptr;
    const auto& kids = c->children();
    if (!kids.empty() && (!c->window || m.mapRect(*c->window).contains(p))) {
        // Later children lie over earlier ones, and children over their parent's own shape, so the
        // search runs backwards, comes before the own-shape test and ends at the first hit.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Clip* k = it->get();
            if (Clip* r = pick(k, m * k->matrix(), p, inputOnly)) return r;
        }
    }
    if (inputOnly && !c->mouseEnabled) return nullptr;
    // The point goes into the clip's space only when a part could hold it.
    bool hit = false;
    std::optional<Point> local;
    c->forEachShape([&](const Shape& s) {
        if (hit || !s.hit) return;
        if (!local) local = m.inverse().apply(p);
        if (s.contains(*local)) hit = true;
    });
    return hit ? c : nullptr;
}
}  // namespace

Clip* Player::topmostAt(double x, double y) const {
    Clip* r = pick(stage_.get(), Matrix{}, {x, y}, false);
    return r == stage_.get() ? nullptr : r;
}

Clip* Player::inputTarget(double x, double y, bool* locked) const {
    if (locked) *locked = false;
    if (covered()) return nullptr;
    Clip* r = pick(stage_.get(), Matrix{}, {x, y}, true);
    if (!r || r == stage_.get()) return nullptr;
    // Starts at the parent because a clip's own mouseChildren concerns only what is below it. The
    // flag lets pointerDown tell a locked clip from empty space.
    for (Clip* p = r->parent(); p; p = p->parent()) {
        if (!p->mouseChildren) {
            if (locked) *locked = true;
            return nullptr;
        }
    }
    return r;
}

bool Player::covered() const {
    if (services_.banner && services_.banner->interstitialShowing()) return true;
    if (services_.video && services_.video->showing()) return true;
    return false;
}

void Player::dispatchPointer(Event type, Clip* target, double x, double y) {
    std::vector<std::shared_ptr<Clip>> chain;
    // Strong pointers fix the whole path before any handler runs, so a handler that removes a clip
    // neither frees it nor cuts off the stage.
    for (Clip* c = target; c; c = c->parent()) chain.push_back(c->shared_from_this());
    if (chain.empty() || chain.back().get() != stage_.get()) chain.push_back(stage_);
    PointerEvent e;
    e.type = type;
    e.target = target;
    e.stageX = x;
    e.stageY = y;
    for (auto& c : chain) {
        e.currentTarget = c.get();
        c->dispatch(e);
    }
}

void Player::pointerDown(double x, double y) {
    // The move comes first, so the drag and the Move handlers have changed the tree before the
    // press target is looked up.
    pointerMove(x, y);
    down_ = true;
    bool locked = false;
    Clip* target = inputTarget(x, y, &locked);
    pressTarget_ = target ? target->weak_from_this() : std::weak_ptr<Clip>();
    // A press on a locked or covered clip is dropped; a press on nothing reaches the stage.
    if (target || (!locked && !covered())) dispatchPointer(Event::Press, target, x, y);
}

void Player::pointerUp(double x, double y) {
    pointerMove(x, y);
    down_ = false;
    Clip* target = inputTarget(x, y);
    auto pressed = pressTarget_.lock();
    pressTarget_.reset();
    // The stage hears every release, whatever it lands on.
    auto held = target ? target->shared_from_this() : nullptr;
    dispatchPointer(Event::Release, target, x, y);
    // A click needs one clip both pressed and released, still on the stage and still the target
    // after the Release handlers. Testing held first keeps two null pointers from counting as a
    // match.
    if (held && pressed.get() == held.get() && held->onStage() && inputTarget(x, y) == held.get())
        dispatchPointer(Event::Click, held.get(), x, y);
}

void Player::pointerMove(double x, double y) {
    bool moved = x != pointer_.x || y != pointer_.y;
    pointer_ = {x, y};
    if (!moved) return;
    if (auto d = drag_.lock()) {
        if (d->parent()) {
            // x and y are in the parent's space, hence the parent's conversion. Moving the clip
            // here lets the hit test below see its new place.
            Point p = d->parent()->globalToLocal(pointer_);
            d->x = p.x;
            d->y = p.y;
        }
    }
    dispatchPointer(Event::Move, inputTarget(x, y), x, y);
}

void Player::startDrag(Clip* clip, bool lockCentre) {
    (void)lockCentre;  // the clip's origin always goes to the pointer
    if (!clip) return;
    drag_ = clip->weak_from_this();
    if (clip->parent()) {
        Point p = clip->parent()->globalToLocal(pointer_);
        clip->x = p.x;
        clip->y = p.y;
    }
}

void Player::stopDrag() { drag_.reset(); }

Clip* Player::dragged() const { return drag_.lock().get(); }

bool Player::handCursor() const {
    // The nearest clip with buttonMode on decides, even if its useHandCursor is off; clips further
    // out are not asked.
    for (Clip* c = inputTarget(pointer_.x, pointer_.y); c; c = c->parent())
        if (c->buttonMode) return c->useHandCursor;
    return false;
}

void Player::activateStage() {
    PointerEvent e;
    e.type = Event::Activate;
    e.currentTarget = stage_.get();
    stage_->dispatch(e);
}

void Player::deactivateStage() {
    PointerEvent e;
    e.type = Event::Deactivate;
    e.currentTarget = stage_.get();
    stage_->dispatch(e);
}

// ------------------------------------------------------------------ names

void Player::setAnchor(const std::string& name, std::function<Clip*()> fn) { anchors_[name] = std::move(fn); }

Clip* Player::anchor(const std::string& name) const {
    auto it = anchors_.find(name);
    // The function runs at each lookup, so the answer is current; an unknown name or empty
    // function gives null.
    return it == anchors_.end() || !it->second ? nullptr : it->second();
}

void Player::setFieldSource(const std::string& name, std::function<FieldMap*()> fn) {
    fieldSources_[name] = std::move(fn);
}

FieldMap* Player::fieldSource(const std::string& name) const {
    auto it = fieldSources_.find(name);
    return it == fieldSources_.end() || !it->second ? nullptr : it->second();
}

std::vector<std::string> Player::fieldSourceNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : fieldSources_) out.push_back(k);
    return out;
}

}  // namespace rt
