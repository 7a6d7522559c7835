#include "runtime/tween.h"

#include <algorithm>
#include <cmath>

#include "runtime/clip.h"
#include "runtime/clock.h"

namespace rt {

namespace {

double easeIn(Transition tr, double t) {
    switch (tr) {
    case Transition::Linear: return t;
    case Transition::Sine: return 1 - std::cos(t * M_PI / 2);
    case Transition::Quad: return t * t;
    case Transition::Cubic: return t * t * t;
    case Transition::Quart: return t * t * t * t;
    case Transition::Quint: return t * t * t * t * t;
    case Transition::Expo: return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
    case Transition::Circ: return 1 - std::sqrt(std::max(0.0, 1 - t * t));
    case Transition::Back: {
        const double s = 1.70158;  // the overshoot: about a tenth past the end
        return t * t * ((s + 1) * t - s);
    }
    case Transition::Elastic: {
        if (t == 0 || t == 1) return t;
        const double period = 0.3, shift = 1.075;  // the swing, a quarter period past the end
        return -std::pow(2, 10 * (t - 1)) * std::sin((t - shift) * (2 * M_PI) / period);
    }
    case Transition::Bounce: {
        double u = 1 - t, r;
        if (u < 1 / 2.75) r = 7.5625 * u * u;
        else if (u < 2 / 2.75) { u -= 1.5 / 2.75; r = 7.5625 * u * u + 0.75; }
        else if (u < 2.5 / 2.75) { u -= 2.25 / 2.75; r = 7.5625 * u * u + 0.9375; }
        else { u -= 2.625 / 2.75; r = 7.5625 * u * u + 0.984375; }
        return 1 - r;
    }
    }
    return t;
}

}  // namespace

double applyEase(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e.dir) {
    case EaseDir::In: return easeIn(e.transition, t);
    // Ease-in run backwards and flipped: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    case EaseDir::Out: return 1 - easeIn(e.transition, 1 - t);
    case EaseDir::InOut:
        // Each half is a half-size copy of the curve: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
        return t < 0.5 ? easeIn(e.transition, 2 * t) / 2 : 1 - easeIn(e.transition, 2 - 2 * t) / 2;
    }
    return t;
}

// The `ends` array in Tweens::to lists the end values in this same order.
enum Prop { PX, PY, PSX, PSY, PROT, PALPHA, PCOUNT };

struct Tweens::Tween {
    TweenId id = 0;
    std::weak_ptr<Clip> clip;
    const Clip* raw = nullptr;
    TweenDesc desc;
    // The properties this tween still drives; a newer tween on the clip clears the ones it takes.
    bool has[PCOUNT] = {};
    double from[PCOUNT] = {};
    double to[PCOUNT] = {};
    bool begun = false;
    std::int64_t startMs = 0;  // when the motion begins (after the delay)
    std::int64_t endMs = 0;
    TimerId beginTimer = 0, endTimer = 0;
};

static double* propOf(Clip& c, int p) {
    switch (p) {
    case PX: return &c.x;
    case PY: return &c.y;
    case PSX: return &c.scaleX;
    case PSY: return &c.scaleY;
    case PROT: return &c.rotation;
    default: return &c.alpha;
    }
}

TweenId Tweens::to(Clip* clip, TweenDesc desc) {
    if (!clip) return 0;
    auto t = std::make_shared<Tween>();
    t->id = nextId_++;
    t->clip = clip->weak_from_this();
    t->raw = clip;
    const std::optional<double>* ends[PCOUNT] = {&desc.x, &desc.y, &desc.scaleX, &desc.scaleY, &desc.rotation, &desc.alpha};
    for (int p = 0; p < PCOUNT; ++p) {
        if (ends[p]->has_value()) {
            t->has[p] = true;
            t->to[p] = **ends[p];
        }
    }
    t->desc = std::move(desc);
    // Properties taken over by the new tween leave the older tweens of this clip.
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        Tween& o = **it;
        if (o.raw == clip) {
            bool any = false;
            for (int p = 0; p < PCOUNT; ++p) {
                if (t->has[p]) o.has[p] = false;
                any = any || o.has[p];
            }
            if (!any) {
                clock_.clear(o.beginTimer);
                clock_.clear(o.endTimer);
                it = tweens_.erase(it);
                continue;
            }
        }
        ++it;
    }
    // Sums saturate at the clock's end, so a time that long never comes (and never overflows).
    auto later = [](std::int64_t t, std::int64_t ms) { return ms >= Clock::kNever - t ? Clock::kNever : t + ms; };
    const std::int64_t delayMs = std::max<std::int64_t>(0, t->desc.delayMs);
    const std::int64_t durMs = std::max<std::int64_t>(0, t->desc.durationMs);
    t->startMs = later(clock_.now(), delayMs);
    t->endMs = later(t->startMs, durMs);
    TweenId id = t->id;
    auto begin = [this, id] {
        for (auto& tw : tweens_) {
            if (tw->id != id) continue;
            auto c = tw->clip.lock();
            if (!c) return;
            for (int p = 0; p < PCOUNT; ++p) tw->from[p] = *propOf(*c, p);
            tw->begun = true;
            return;
        }
    };
    tweens_.push_back(t);
    if (delayMs == 0) begin();
    else t->beginTimer = clock_.setTimeout(delayMs, begin, clip);
    t->endTimer = clock_.setTimeout(later(delayMs, durMs), [this, id] { finish(id); }, clip);
    return id;
}

void Tweens::applyAt(Tween& t, double progress) {
    auto c = t.clip.lock();
    if (!c) return;
    double e = applyEase(t.desc.ease, progress);
    for (int p = 0; p < PCOUNT; ++p) {
        if (!t.has[p]) continue;
        *propOf(*c, p) = t.from[p] + (t.to[p] - t.from[p]) * e;
    }
    // A curve moves x and y together through the control points.
    if (!t.desc.controls.empty() && t.has[PX] && t.has[PY]) {
        // Replaces the straight-line x and y just written. With one control point, e = 0.5 weighs
        // start, control and end by 0.25, 0.5 and 0.25; control points after the second are
        // ignored.
        Point a{t.from[PX], t.from[PY]}, b{t.to[PX], t.to[PY]};
        double u = 1 - e;
        if (t.desc.controls.size() == 1) {
            Point k = t.desc.controls[0];
            c->x = u * u * a.x + 2 * u * e * k.x + e * e * b.x;
            c->y = u * u * a.y + 2 * u * e * k.y + e * e * b.y;
        } else {
            Point k1 = t.desc.controls[0], k2 = t.desc.controls[1];
            c->x = u * u * u * a.x + 3 * u * u * e * k1.x + 3 * u * e * e * k2.x + e * e * e * b.x;
            c->y = u * u * u * a.y + 3 * u * u * e * k1.y + 3 * u * e * e * k2.y + e * e * e * b.y;
        }
    }
}

TweenId Tweens::sequence(Clip* clip, std::vector<TweenDesc> steps, std::function<void()> done) {
    if (!clip) return 0;
    if (steps.empty()) {
        if (done) done();
        return 0;
    }
    TweenDesc first = std::move(steps.front());
    steps.erase(steps.begin());
    first.onComplete = [this, clip = clip->weak_from_this(), own = std::move(first.onComplete),
                        rest = std::move(steps), done = std::move(done)]() mutable {
        if (own) own();
        if (auto c = clip.lock()) sequence(c.get(), std::move(rest), std::move(done));
    };
    return to(clip, std::move(first));
}

void Tweens::finish(TweenId id) {
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](auto& t) { return t->id == id; });
    if (it == tweens_.end()) return;
    auto t = *it;
    // Removed before the completion runs, so the callback sees the tween gone and may start or
    // kill others; the local t keeps its data alive.
    tweens_.erase(it);
    // With a delay and no duration both timers fall due at the same time, so the start values may
    // still have to be read here.
    if (!t->begun) {
        auto c = t->clip.lock();
        if (!c) return;
        for (int p = 0; p < PCOUNT; ++p) t->from[p] = *propOf(*c, p);
    }
    // Keeps the clip alive until the completion has returned.
    auto hold = t->clip.lock();
    if (!hold) return;
    applyAt(*t, 1.0);
    if (t->desc.onComplete) {
        auto done = std::move(t->desc.onComplete);
        done();
    }
}

void Tweens::kill(TweenId id) {
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](auto& t) { return t->id == id; });
    if (it == tweens_.end()) return;
    clock_.clear((*it)->beginTimer);
    clock_.clear((*it)->endTimer);
    tweens_.erase(it);
}

void Tweens::killOf(const Clip* clip) {
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        if ((*it)->raw == clip) {
            clock_.clear((*it)->beginTimer);
            clock_.clear((*it)->endTimer);
            it = tweens_.erase(it);
        } else {
            ++it;
        }
    }
}

bool Tweens::running(const Clip* clip) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& t) { return t->raw == clip && !t->clip.expired(); });
}

void Tweens::update() {
    auto now = clock_.now();
    // A copy, because kill() erases from tweens_ during the loop.
    auto snapshot = tweens_;
    for (auto& t : snapshot) {
        if (t->clip.expired()) {
            kill(t->id);
            continue;
        }
        if (!t->begun || now < t->startMs) continue;
        double span = static_cast<double>(t->endMs - t->startMs);
        double progress = span <= 0 ? 1.0 : static_cast<double>(now - t->startMs) / span;
        // The last step is left to finish(), so the end values and the completion come together.
        if (progress < 1.0) applyAt(*t, progress);
    }
}

}  // namespace rt
