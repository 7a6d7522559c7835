// Tweens: a clip's x, y, scaleX, scaleY, rotation and alpha moved over a duration, along a
// straight line or a quadratic or cubic curve, with easing, a delay and a completion call.
// Every time here is in milliseconds of the clock, like the clock's own timers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

class Clip;
class Clock;

// Easing is a transition by a direction, as a table rather than a function per curve.
enum class Transition { Linear, Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class EaseDir { In, Out, InOut };
struct Ease {
    Transition transition = Transition::Quad;  // quadratic ease-out unless a tween says otherwise
    EaseDir dir = EaseDir::Out;
};
double applyEase(Ease e, double t);  // t in [0, 1] -> eased progress

struct TweenDesc {
    std::int64_t durationMs = 0;  // length of the motion (a negative one counts as 0)
    std::int64_t delayMs = 0;     // wait before it starts (a negative one counts as 0)
    Ease ease;
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;  // end values
    // Control points of a curve from the start position to (x, y): one point makes a
    // quadratic curve, two a cubic one; none is a straight line.
    std::vector<Point> controls;
    std::function<void()> onComplete;  // called once, after the end values are set
};

using TweenId = int;

class Tweens {
public:
    explicit Tweens(Clock& clock) : clock_(clock) {}

    // Starts a tween on `clip`. A running tween of the same property on that clip gives the
    // property up to the new one (a tween left with no property is dropped uncompleted).
    // The end values and the completion come exactly at start + delayMs + durationMs on the clock;
    // in between, values are updated on every frame tick.
    TweenId to(Clip* clip, TweenDesc desc);
    // Runs `steps` on `clip` one after another, each starting as the one before completes
    // (after that step's own onComplete), then calls `done`. A step that never completes
    // (killed, taken over, its clip gone) ends the sequence there. Returns the first step's id
    // (0 and `done` at once when there are no steps).
    TweenId sequence(Clip* clip, std::vector<TweenDesc> steps, std::function<void()> done = {});
    void kill(TweenId id);         // stops where it stands, no completion
    void killOf(const Clip* clip); // every tween of the clip
    bool running(const Clip* clip) const;
    void update();                 // called by the player on every frame tick
    std::size_t count() const { return tweens_.size(); }

private:
    struct Tween;
    void finish(TweenId id);
    void applyAt(Tween& t, double progress);
    Clock& clock_;
    TweenId nextId_ = 1;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace rt
