#include "runtime/clip.h"

#include <algorithm>
#include <deque>

#include "runtime/player.h"

namespace rt {

namespace {
const Timeline& emptyTimeline() {
    static const Timeline tl;
    return tl;
}
}  // namespace

Clip::Clip() = default;

// A child held elsewhere can outlive its parent, so its raw back pointer is cleared here.
Clip::~Clip() {
    for (auto& c : children_) c->parent_ = nullptr;
}

void Clip::attachTo(Player* p, std::string className, const Timeline* tl) {
    player_ = p;
    className_ = std::move(className);
    timeline_ = tl;
    playing_ = tl && tl->autoplay && tl->frames > 1;
}

const Timeline& Clip::timeline() const { return timeline_ ? *timeline_ : emptyTimeline(); }

void Clip::trace(const std::string& text) const {
    if (player_) player_->trace().line(text);
}

// ------------------------------------------------------------------ looks

const Look* Clip::frameLook() const {
    if (!timeline_ || timeline_->frameLooks.empty()) return nullptr;
    // Looks are keyed by the first frame they apply to, so the last key not beyond frame_ wins.
    // With keys 1 and 5, frame 4 takes the look of 1 and frame 5 its own; a frame before the first
    // key has none.
    auto it = timeline_->frameLooks.upper_bound(frame_);
    if (it == timeline_->frameLooks.begin()) return nullptr;
    return &std::prev(it)->second;
}

Look Clip::drawnShapes() const {
    Look out;
    forEachShape([&](const Shape& s) { out.push_back(s); });
    return out;
}

bool Clip::showsDone() const {
    if (done) return true;
    // A doneFrom of 0 means no frame marks the clip as done; only the flag can.
    int from = timeline().doneFrom;
    return from > 0 && frame_ >= from;
}

TextField::TextField() { mouseEnabled = false; }

// The shape is rebuilt in a member on each call, so the returned pointer shows the newest text and
// must not outlive the field.
const Shape* TextField::textShape() const {
    shape_ = label(text, 0, 0, width, height, size, colour);
    return &shape_;
}

// ------------------------------------------------------------------ tree

Clip* Clip::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

Clip* Clip::child(std::string_view n) const {
    for (auto& c : children_)
        if (c->name_ == n) return c.get();
    return nullptr;
}

Clip* Clip::find(std::string_view n) const {
    // Breadth first: the match fewest levels below wins, then paint order.
    std::deque<const Clip*> queue{this};
    while (!queue.empty()) {
        const Clip* c = queue.front();
        queue.pop_front();
        for (auto& k : c->children_) {
            if (k->name_ == n) return k.get();
        }
        for (auto& k : c->children_) queue.push_back(k.get());
    }
    return nullptr;
}

Clip* Clip::childPath(std::string_view path) const {
    Clip* at = const_cast<Clip*>(this);
    std::size_t start = 0;
    while (at && start < path.size()) {
        const std::size_t end = path.find('/', start);
        at = at->child(path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return at;
}

Clip* Clip::addChild(std::shared_ptr<Clip> c) { return addChildAt(std::move(c), numChildren()); }

// Null, the clip itself and its own ancestors are refused, since a cycle would make the parent
// walks endless. The clip leaves its old parent before the index is clamped, which matters within
// one parent: of three children, one sent to index 3 ends at index 2, the new end.
Clip* Clip::addChildAt(std::shared_ptr<Clip> c, int index) {
    if (!c || c.get() == this || c->isAncestorOf(this)) return nullptr;
    if (c->parent_) c->parent_->removeChild(c.get());
    // With index -1 the clip no longer belongs to a timeline row, so syncPlacements will not
    // remove it when the row's range ends.
    c->placementIndex_ = -1;
    c->placementLook_ = nullptr;
    c->parent_ = this;
    index = std::clamp(index, 0, numChildren());
    Clip* raw = c.get();
    children_.insert(children_.begin() + index, std::move(c));
    return raw;
}

// Hands ownership to the caller: if the result is dropped and nobody else holds the clip, it is
// destroyed. Returns null when `c` is not a direct child.
std::shared_ptr<Clip> Clip::removeChild(Clip* c) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == c) {
            auto held = *it;
            children_.erase(it);
            held->parent_ = nullptr;
            // A clip that leaves the tree must not go on following the pointer.
            if (player_ && player_->dragged() == held.get()) player_->stopDrag();
            return held;
        }
    }
    return nullptr;
}

// The returned owner is dropped here, so this clip may be gone when the call ends; a caller
// needing it afterwards must hold its own shared_ptr.
void Clip::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

int Clip::childIndex(const Clip* c) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return static_cast<int>(i);
    return -1;
}

// The index counts positions after the clip is taken out: in A B C, moving A to 2 gives B C A. The
// clip keeps its parent and its timeline row, unlike with addChildAt.
void Clip::setChildIndex(Clip* c, int index) {
    int from = childIndex(c);
    if (from < 0) return;
    auto held = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(held));
}

// A clip does not count as its own ancestor, which is why addChildAt tests for itself separately.
bool Clip::isAncestorOf(const Clip* c) const {
    for (const Clip* p = c ? c->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

bool Clip::onStage() const {
    if (!player_) return false;
    const Clip* top = this;
    while (top->parent_) top = top->parent_;
    return top == &player_->stage();
}

// The topmost clip is left out because it has no parent, so a clip without a parent gives an empty
// path.
std::string Clip::path() const {
    std::vector<const Clip*> chain;
    for (const Clip* c = this; c && c->parent_; c = c->parent_) chain.push_back(c);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

// ------------------------------------------------------------------ timeline

std::string Clip::frameLabel() const {
    for (auto& [label, f] : timeline().labels)
        if (f == frame_) return label;
    return {};
}

// The label at or nearest before the current frame: with labels at 1 and 10, frame 7 gives the one
// at 1. Empty when no label has been reached yet.
std::string Clip::currentLabel() const {
    int best = 0;
    std::string out;
    for (auto& [label, f] : timeline().labels) {
        if (f <= frame_ && f > best) {
            best = f;
            out = label;
        }
    }
    return out;
}

int Clip::frameOf(std::string_view label) const {
    for (auto& [l, f] : timeline().labels)
        if (l == label) return f;
    // Frames count from 1, so 0 is free to mean that the label does not exist.
    return 0;
}

void Clip::play() { playing_ = totalFrames() > 1 || playing_; }
void Clip::stop() { playing_ = false; }

bool Clip::gotoAndStop(int frame) { return jump(frame, false); }
bool Clip::gotoAndPlay(int frame) { return jump(frame, true); }

bool Clip::gotoAndStop(std::string_view label) {
    int f = frameOf(label);
    if (f == 0) {
        trace("no label \"" + std::string(label) + "\" in " + className_ + " " + name_);
        return false;
    }
    return jump(f, false);
}

bool Clip::gotoAndPlay(std::string_view label) {
    int f = frameOf(label);
    if (f == 0) {
        trace("no label \"" + std::string(label) + "\" in " + className_ + " " + name_);
        return false;
    }
    return jump(f, true);
}

// Stops at the last frame instead of wrapping to 1 as tick does.
void Clip::nextFrame() {
    if (frame_ < totalFrames()) jump(frame_ + 1, false);
    else stop();
}

void Clip::prevFrame() {
    if (frame_ > 1) jump(frame_ - 1, false);
    else stop();
}

// A frame out of range fails without touching the frame or the playing state. Jumping to the
// current frame only sets the playing state: its script is not run again, and a pending first
// entry stays pending.
bool Clip::jump(int frame, bool playOn) {
    if (frame < 1 || frame > totalFrames()) {
        trace("no frame " + std::to_string(frame) + " in " + className_ + " " + name_);
        return false;
    }
    playing_ = playOn && totalFrames() > 1;
    if (frame == frame_) return true;
    // The jump replaces the first entry. If a parent's script sends a new child to frame 3,
    // childPass must not run a script for it again, and the child's frame 1 script is never run.
    entryPending_ = false;
    enter(frame);
    return true;
}

// Moves on one frame and wraps from the last to 1; a clip with one frame never re-enters it.
void Clip::tick() {
    if (!playing_ || totalFrames() < 2) return;
    entryPending_ = false;
    enter(frame_ < totalFrames() ? frame_ + 1 : 1);
}

// The order matters: children are placed before the script so that it can find them by name, and
// their own first scripts run after it, so it can still set them up or move them. A script that
// jumps runs a complete nested enter, and the outer childPass then starts only what is still
// pending.
void Clip::enter(int frame) {
    auto self = weak_from_this().lock();  // the script may remove this clip
    int previous = frame_;
    frame_ = frame;
    syncPlacements(frame, previous);
    frameScript(frame);
    childPass();
}

// A previous frame of 0 tells syncPlacements that nothing stood before, so every row covering
// frame 1 is created. The script is left pending because a placed clip gets its position and
// parent only after this call.
void Clip::buildInitial() {
    frame_ = 1;
    syncPlacements(1, 0);
    entryPending_ = true;
}

void Clip::runPendingEntry() {
    if (!entryPending_) return;
    auto self = weak_from_this().lock();
    // Cleared before the script runs, so nothing the script triggers can start the same entry
    // twice.
    entryPending_ = false;
    frameScript(frame_);
    childPass();
}

void Clip::childPass() {
    // Scripts may add or remove siblings, so the loop walks a copy; the parent test skips a child
    // that an earlier script took away.
    auto snapshot = children_;
    for (auto& c : snapshot) {
        if (c->parent_ == this && c->entryPending_) c->runPendingEntry();
    }
}

void Clip::syncPlacements(int frame, int previous) {
    if (!timeline_ || timeline_->placements.empty()) return;
    const auto& rows = timeline_->placements;
    auto covers = [](const Placement& p, int f) { return f >= p.from && f <= p.to; };
    // Children whose placement does not cover the new frame leave.
    for (std::size_t i = 0; i < children_.size();) {
        int pi = children_[i]->placementIndex_;
        if (pi >= 0 && !covers(rows[static_cast<std::size_t>(pi)], frame)) {
            auto gone = children_[i];
            children_.erase(children_.begin() + static_cast<long>(i));
            gone->parent_ = nullptr;
            if (player_ && player_->dragged() == gone.get()) player_->stopDrag();
            continue;
        }
        ++i;
    }
    if (!player_) return;
    // Placements whose range starts here are created; a child still standing keeps its state.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Placement& p = rows[i];
        if (!covers(p, frame) || (previous > 0 && covers(p, previous))) continue;
        bool exists = std::any_of(children_.begin(), children_.end(),
                                  [&](auto& c) { return c->placementIndex_ == static_cast<int>(i); });
        if (exists) continue;
        std::shared_ptr<Clip> c;
        if (p.cls.empty()) {
            c = std::make_shared<Clip>();
            c->attachTo(player_, "Clip", nullptr);
            c->setName(p.name);
            c->init();
            c->buildInitial();
        } else if (p.cls == "TextField") {
            auto tf = std::make_shared<TextField>();
            tf->attachTo(player_, "TextField", nullptr);
            tf->setName(p.name.empty() ? "TextField" : p.name);
            tf->text = p.text;
            if (!p.look.empty()) {
                tf->width = p.look.front().w;
                tf->height = p.look.front().h;
            }
            tf->buildInitial();
            c = tf;
        } else {
            c = player_->registry().create(*player_, p.cls, p.name.empty() ? p.cls : p.name);
            if (!c) continue;
        }
        c->x = p.x;
        c->y = p.y;
        c->scaleX = p.scaleX;
        c->scaleY = p.scaleY;
        c->rotation = p.rotation;
        c->alpha = p.alpha;
        c->visible = p.visible;
        if (!p.caption.empty()) c->caption = p.caption;
        if (p.control) c->control = true;
        if (p.wordless) c->wordless = true;
        if (p.window) c->window = p.window;
        c->parent_ = this;
        c->placementIndex_ = static_cast<int>(i);
        c->placementLook_ = p.look.empty() ? nullptr : &p.look;
        auto pos = std::find_if(children_.begin(), children_.end(),
                                [&](auto& k) { return k->placementIndex_ > static_cast<int>(i); });
        children_.insert(pos, std::move(c));
    }
}

// ------------------------------------------------------------------ events

Signal<const PointerEvent&>& Clip::signal(Event type) {
    // Each signal sits behind its own pointer, so the returned reference survives the list growing
    // for another event type.
    for (auto& [t, s] : signals_)
        if (t == type) return *s;
    signals_.emplace_back(type, std::make_unique<Signal<const PointerEvent&>>());
    return *signals_.back().second;
}

void Clip::on(Event type, const std::string& key, Handler fn) {
    signal(type).add(key, std::move(fn));
    if (type == Event::EnterFrame) hasEnterFrame_ = true;
}

void Clip::on(Event type, const std::string& key, Handler fn, const Clip* owner) {
    if (!owner) return on(type, key, std::move(fn));
    // Only a weak reference is kept, so the hook does not keep the owner alive. The owner must
    // already be held by a shared_ptr: inside its constructor weak_from_this is still empty.
    signal(type).add(key, std::move(fn), std::weak_ptr<const void>(owner->weak_from_this()));
    if (type == Event::EnterFrame) hasEnterFrame_ = true;
}

void Clip::off(Event type, const std::string& key) {
    for (auto& [t, s] : signals_) {
        if (t != type) continue;
        s->remove(key);
        // Handlers under other keys keep the flag set; it falls only when the last one is gone.
        if (type == Event::EnterFrame) hasEnterFrame_ = !s->empty();
    }
}

bool Clip::hasListener(Event type, const std::string& key) const {
    for (auto& [t, s] : signals_)
        if (t == type && s->has(key)) return true;
    return false;
}

bool Clip::hasListeners(Event type) const {
    for (auto& [t, s] : signals_)
        if (t == type && !s->empty()) return true;
    return false;
}

void Clip::removeAllListeners() {
    signals_.clear();
    hasEnterFrame_ = false;
}

void Clip::dispatch(const PointerEvent& e) {
    // A listener may drop the last outside reference to this clip, so it is held until the call
    // ends.
    auto self = weak_from_this().lock();
    for (auto& [t, s] : signals_) {
        if (t == e.type) {
            auto* sig = s.get();
            // Copy the list holder: a listener may remove every listener of this clip.
            Signal<const PointerEvent&> copy = *sig;
            copy.emit(e);
            // Leaving at once is needed: a listener may have changed signals_, so the loop cannot
            // go on.
            return;
        }
    }
}

// ------------------------------------------------------------------ geometry

Matrix Clip::matrix() const { return Matrix::fromTransform(x, y, scaleX, scaleY, rotation); }

// Each parent's matrix is multiplied on the left, so a point passes through the clip's own
// transform first and the topmost one last.
Matrix Clip::concatenatedMatrix() const {
    Matrix m = matrix();
    for (const Clip* p = parent_; p; p = p->parent_) m = p->matrix() * m;
    return m;
}

Point Clip::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
Point Clip::globalToLocal(Point p) const { return concatenatedMatrix().inverse().apply(p); }

namespace {
// What a walk of a clip's subtree counts: every drawn part, or only the parts a press can
// reach.
enum class Parts { Drawn, Hit };

// Bounds of the clip's parts and of its visible descendants in the space `m` maps to; each
// child's share is cut by the clip's window.
void accumulate(const Clip& c, const Matrix& m, Parts parts, Rect& acc, bool& any) {
    auto add = [&](const Rect& r) {
        if (r.w < 0 || r.h < 0) return;
        // The first rectangle replaces acc, because uniting with the empty default would pull the
        // origin into the bounds.
        acc = any ? acc.united(r) : r;
        any = true;
    };
    if (parts == Parts::Drawn || c.mouseEnabled) {
        c.forEachShape([&](const Shape& s) {
            if (parts == Parts::Drawn || s.hit) add(m.mapRect(s.box()));
        });
    }
    // With mouseChildren off, nothing below can be pressed, whatever the children's own switches
    // say.
    if (parts == Parts::Hit && !c.mouseChildren) return;
    std::optional<Rect> window;
    if (c.window) window = m.mapRect(*c.window);
    for (auto& k : c.children()) {
        if (!k->visible) continue;
        Rect kr;
        bool kany = false;
        accumulate(*k, m * k->matrix(), parts, kr, kany);
        if (!kany) continue;
        // Cut per child, before uniting: the window limits what the clip holds but not the clip's
        // own shapes.
        if (window) {
            kr = kr.intersected(*window);
            if (kr.empty()) continue;
        }
        add(kr);
    }
}

// Looks at shapes alone and ignores mouseEnabled and mouseChildren, unlike the Hit bounds. Hidden
// descendants are skipped, but the visibility of `c` itself is not asked. Its own shapes are
// tested before its window, which cuts only the children.
bool containsPoint(const Clip& c, const Matrix& m, Point stage) {
    Point local = m.inverse().apply(stage);
    bool hit = false;
    c.forEachShape([&](const Shape& s) {
        if (!hit && s.hit && s.contains(local)) hit = true;
    });
    if (hit) return true;
    if (c.window && !m.mapRect(*c.window).contains(stage)) return false;
    for (auto& k : c.children())
        if (k->visible && containsPoint(*k, m * k->matrix(), stage)) return true;
    return false;
}

// Goes up to the topmost clip's space and, when `space` is given, back down into that clip's; a
// null `space` gives stage coordinates. With plain offsets, a clip at x 30 measured in a space at
// x 10 lies at 20. When nothing is left to measure, the result is an empty rectangle at the clip's
// origin.
Rect boundsIn(const Clip& c, const Clip* space, Parts parts) {
    Matrix toSpace = c.concatenatedMatrix();
    Matrix spaceInverse;
    if (space) {
        spaceInverse = space->concatenatedMatrix().inverse();
        toSpace = spaceInverse * toSpace;
    }
    Rect acc;
    bool any = false;
    accumulate(c, toSpace, parts, acc, any);
    if (any) {
        if (auto cut = c.clipOnStage()) {
            acc = acc.intersected(space ? spaceInverse.mapRect(*cut) : *cut);
            if (acc.empty()) any = false;
        }
    }
    if (!any) {
        Point o = toSpace.apply({0, 0});
        return {o.x, o.y, 0, 0};
    }
    return acc;
}
}  // namespace

// Starts at the parent because a clip's own window cuts only its children. No value means no
// window above; an empty rectangle means that the windows above leave nothing.
std::optional<Rect> Clip::clipOnStage() const {
    std::optional<Rect> cut;
    for (const Clip* p = parent_; p; p = p->parent_) {
        if (!p->window) continue;
        Rect w = p->concatenatedMatrix().mapRect(*p->window);
        cut = cut ? cut->intersected(w) : w;
    }
    return cut;
}

Rect Clip::bounds(const Clip* space) const { return boundsIn(*this, space, Parts::Drawn); }

Rect Clip::hitBounds(const Clip* space) const { return boundsIn(*this, space, Parts::Hit); }

bool Clip::hitTestPoint(double stageX, double stageY) const {
    if (auto cut = clipOnStage(); cut && !cut->contains({stageX, stageY})) return false;
    return containsPoint(*this, concatenatedMatrix(), {stageX, stageY});
}

// Compares bounding boxes only, so clips whose drawn shapes do not touch can still hit;
// hitTestShape looks closer.
bool Clip::hitTestObject(const Clip* other) const {
    if (!other) return false;
    return bounds(nullptr).intersects(other->bounds(nullptr));
}

namespace {
// ---- exact shape overlap
//
// Every part that takes hits is a closed convex set on the stage: a box, an ellipse or a
// line's stroke (the points within its half width of the segment, at least half a unit)
// under the matrix of its clip, cut to the windows it lies in (each window counts as its
// box on the stage, as the point test counts it). Two clips' shapes overlap where a part
// of one, a part of the other and the common box of their bounds and windows share a
// point. Horizontal lines cut each of those sets in one interval (or none); where the
// three intervals meet, there is a common point. The width of the common interval is a
// concave function of the line's height, so its largest value is found by a ternary search
// over the heights all the sets reach.

// A closed box on the stage; empty when left > right or top > bottom (a line or a point is
// not empty: touching edges meet).
constexpr double kTouch = 1e-7;  // what rounding may take from a contact, in stage units

struct Box {
    double l = 0, t = 0, r = -1, b = -1;
    static Box of(const Rect& rc) { return {rc.x, rc.y, rc.right(), rc.bottom()}; }
    bool empty() const { return l > r || t > b; }
    // The common part; boxes that touch, apart from rounding, share their contact line.
    Box cut(const Box& o) const {
        Box c{std::max(l, o.l), std::max(t, o.t), std::min(r, o.r), std::min(b, o.b)};
        if (c.l > c.r && c.l - c.r <= kTouch) c.l = c.r = (c.l + c.r) / 2;
        if (c.t > c.b && c.t - c.b <= kTouch) c.t = c.b = (c.t + c.b) / 2;
        return c;
    }
};

// An interval of x values; the empty one is far below every real width.
struct Span {
    double lo = 1e300, hi = -1e300;
    bool empty() const { return lo > hi; }
    void join(Span o) {
        if (o.empty()) return;
        if (empty()) *this = o;
        else *this = {std::min(lo, o.lo), std::max(hi, o.hi)};
    }
};

// The values of x with lo <= p + x * d <= hi.
Span slab(double p, double d, double lo, double hi) {
    if (std::abs(d) < 1e-12) return p >= lo - kTouch && p <= hi + kTouch ? Span{-1e300, 1e300} : Span{};
    double a = (lo - p) / d, b = (hi - p) / d;
    return a <= b ? Span{a, b} : Span{b, a};
}

Span both(Span a, Span b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

// The values of x with |u + x * du| <= 1 (a unit disc).
Span disc(Point u, Point du) {
    double qa = du.x * du.x + du.y * du.y, qb = 2 * (u.x * du.x + u.y * du.y), qc = u.x * u.x + u.y * u.y - 1;
    if (qa < 1e-24) return qc <= kTouch ? Span{-1e300, 1e300} : Span{};
    double d = qb * qb - 4 * qa * qc;
    if (d < 0) {
        if (d < -kTouch * (qb * qb + std::abs(4 * qa * qc))) return {};
        d = 0;  // a tangent, lost to rounding
    }
    double root = std::sqrt(d);
    return {(-qb - root) / (2 * qa), (-qb + root) / (2 * qa)};
}

// One part that takes hits, on the stage.
struct Piece {
    const Shape* shape = nullptr;
    Matrix m, inv;
    Box cut;        // the windows it lies in and the common box of the two clips' bounds
    Box extent;     // its exact bounds on the stage
    double radius = 0;  // a line's: its half width, at least half a unit
    // An upright box: a box or text under a matrix without rotation or skew.
    bool upright() const { return shape->kind != Shape::Kind::Ellipse && shape->kind != Shape::Kind::Line && m.b == 0 && m.c == 0; }

    // Where the horizontal line at height y crosses the part, as x values on the stage.
    Span slice(double y) const {
        Point q = inv.apply({0, y});
        Point dq{inv.a, inv.b};
        const Shape& s = *shape;
        switch (s.kind) {
        case Shape::Kind::Rect:
        case Shape::Kind::Text:
            return both(slab(q.x, dq.x, s.x, s.x + s.w), slab(q.y, dq.y, s.y, s.y + s.h));
        case Shape::Kind::Ellipse: {
            double rx = s.w / 2, ry = s.h / 2;
            return disc({(q.x - s.x - rx) / rx, (q.y - s.y - ry) / ry}, {dq.x / rx, dq.y / ry});
        }
        case Shape::Kind::Line: {
            Span out = disc({(q.x - s.x) / radius, (q.y - s.y) / radius}, {dq.x / radius, dq.y / radius});
            out.join(disc({(q.x - s.x - s.w) / radius, (q.y - s.y - s.h) / radius}, {dq.x / radius, dq.y / radius}));
            double len = std::hypot(s.w, s.h);
            if (len > 0) {
                Point u{s.w / len, s.h / len}, n{-u.y, u.x};
                Point rel{q.x - s.x, q.y - s.y};
                out.join(both(slab(rel.x * u.x + rel.y * u.y, dq.x * u.x + dq.y * u.y, 0, len),
                              slab(rel.x * n.x + rel.y * n.y, dq.x * n.x + dq.y * n.y, -radius, radius)));
            }
            return out;
        }
        }
        return {};
    }
};

// The part of `s` under `m` as a piece; false when it holds no point.
bool pieceOf(const Shape& s, const Matrix& m, const Box& cut, Piece& out) {
    if (s.kind == Shape::Kind::Ellipse ? (s.w <= 0 || s.h <= 0) : (s.kind != Shape::Kind::Line && (s.w < 0 || s.h < 0)))
        return false;
    if (m.a * m.d - m.b * m.c == 0) return false;
    out.shape = &s;
    out.m = m;
    out.inv = m.inverse();
    out.cut = cut;
    switch (s.kind) {
    case Shape::Kind::Rect:
    case Shape::Kind::Text:
        out.extent = Box::of(m.mapRect({s.x, s.y, s.w, s.h}));
        break;
    case Shape::Kind::Ellipse: {
        Point c = m.apply({s.x + s.w / 2, s.y + s.h / 2});
        double ex = std::hypot(m.a * s.w / 2, m.c * s.h / 2), ey = std::hypot(m.b * s.w / 2, m.d * s.h / 2);
        out.extent = {c.x - ex, c.y - ey, c.x + ex, c.y + ey};
        break;
    }
    case Shape::Kind::Line: {
        out.radius = std::max(s.strokeWidth / 2, 0.5);
        Point p = m.apply({s.x, s.y}), q = m.apply({s.x + s.w, s.y + s.h});
        double ex = out.radius * std::hypot(m.a, m.c), ey = out.radius * std::hypot(m.b, m.d);
        out.extent = {std::min(p.x, q.x) - ex, std::min(p.y, q.y) - ey, std::max(p.x, q.x) + ex, std::max(p.y, q.y) + ey};
        break;
    }
    }
    out.cut = out.cut.cut(out.extent);
    if (out.upright()) out.cut = out.cut.cut(Box::of(m.mapRect({s.x, s.y, s.w, s.h})));
    return !out.cut.empty();
}

// The parts of the clip and of its visible descendants that take hits, each cut to the
// windows on its way, as the point test walks them.
void collectPieces(const Clip& c, const Matrix& m, Box cut, std::vector<Piece>& out) {
    c.forEachShape([&](const Shape& s) {
        Piece p;
        if (s.hit && pieceOf(s, m, cut, p)) out.push_back(p);
    });
    if (c.window) {
        cut = cut.cut(Box::of(m.mapRect(*c.window)));
        if (cut.empty()) return;
    }
    for (auto& k : c.children())
        if (k->visible) collectPieces(*k, m * k->matrix(), cut, out);
}

// Whether the two pieces share a point.
bool meet(const Piece& a, const Piece& b) {
    Box common = a.cut.cut(b.cut);
    if (common.empty()) return false;
    // Upright boxes are their cut already; what is left to test is curved or turned.
    const Piece* curved[2];
    int n = 0;
    if (!a.upright()) curved[n++] = &a;
    if (!b.upright()) curved[n++] = &b;
    if (n == 0) return true;
    auto width = [&](double y) {
        Span s{common.l, common.r};
        for (int i = 0; i < n; ++i) s = both(s, curved[i]->slice(y));
        return s.hi - s.lo;
    };
    double lo = common.t, hi = common.b;  // within every extent: the cuts hold the extents
    if (width(lo) >= -kTouch || width(hi) >= -kTouch) return true;
    constexpr int kSteps = 100;  // each step keeps two thirds of the span
    for (int i = 0; i < kSteps && hi - lo > 1e-9; ++i) {
        double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        double w1 = width(m1), w2 = width(m2);
        if (w1 >= -kTouch || w2 >= -kTouch) return true;
        if (w1 < w2) lo = m1;
        else hi = m2;
    }
    return width((lo + hi) / 2) >= -kTouch;
}

Box stageCut(const Clip& c, const Box& common) {
    auto cut = c.clipOnStage();
    return cut ? common.cut(Box::of(*cut)) : common;
}
}  // namespace

bool Clip::hitTestShape(const Clip* other) const {
    if (!other) return false;
    Rect a = bounds(nullptr), b = other->bounds(nullptr);
    if (a.empty() || b.empty()) return false;
    const Box common = Box::of(a).cut(Box::of(b));
    if (common.empty()) return false;
    std::vector<Piece> mine, theirs;
    collectPieces(*this, concatenatedMatrix(), stageCut(*this, common), mine);
    if (mine.empty()) return false;
    collectPieces(*other, other->concatenatedMatrix(), stageCut(*other, common), theirs);
    for (const Piece& p : mine)
        for (const Piece& q : theirs)
            if (meet(p, q)) return true;
    return false;
}

Point Clip::mousePosition() const {
    if (!player_) return {};
    return globalToLocal(player_->pointer());
}

// ------------------------------------------------------------------ timers

TimerId Clip::setTimeout(std::int64_t ms, std::function<void()> fn) {
    // Without a player there is no clock, and 0 is returned with nothing scheduled.
    if (!player_) return 0;
    return player_->clock().setTimeout(ms, std::move(fn), this);
}

TimerId Clip::setInterval(std::int64_t ms, std::function<void()> fn) {
    if (!player_) return 0;
    return player_->clock().setInterval(ms, std::move(fn), this);
}

void Clip::clearTimer(TimerId id) {
    if (player_) player_->clock().clear(id);
}

}  // namespace rt
