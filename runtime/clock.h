// The virtual clock: one thread, milliseconds, and every delayed call of the app.
#pragma once

#include <cstdint>
#include <limits>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace rt {

class Clip;

using TimerId = int;  // 0 is "no timer"; ids are never reused within a clock

class Clock {
public:
    // The end of the clock: a call due then (or later, which saturates to it) never runs, and
    // the clock stops just before it, so no sum of times can overflow.
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

    std::int64_t now() const { return now_; }

    // One-shot call after `ms` (at least 0). When `owner` is given the call is bound to it:
    // once that clip is destroyed the timer is dropped and never runs.
    TimerId setTimeout(std::int64_t ms, std::function<void()> fn, const Clip* owner = nullptr);
    // Repeating call every `ms` (at least 1); the first call comes `ms` after the start.
    // The callback may clear its own interval or start others.
    TimerId setInterval(std::int64_t ms, std::function<void()> fn, const Clip* owner = nullptr);
    // Clearing an unknown, finished or cleared id is harmless.
    void clear(TimerId id);
    bool active(TimerId id) const;

    // Runs everything due up to `t`, in order of due time and, at the same time, in the
    // order it was scheduled; `now()` steps to each event's time as it runs, then to `t`
    // (at most kNever - 1; never back).
    void advanceTo(std::int64_t t);
    void advance(std::int64_t ms) { advanceTo(later(now_, ms)); }
    // Time of the next pending event, or -1 when nothing is pending.
    std::int64_t nextDue() const;
    std::size_t pending() const { return queue_.size(); }

private:
    struct Timer {
        std::function<void()> fn;
        std::int64_t period = 0;  // 0 for a timeout
        bool bound = false;
        std::weak_ptr<const Clip> owner;
        std::int64_t due = 0;
        std::uint64_t seq = 0;
    };
    void schedule(TimerId id, Timer& t, std::int64_t due);
    // `t + ms` for ms >= 0, saturating at kNever.
    static std::int64_t later(std::int64_t t, std::int64_t ms) { return ms <= 0 ? t : ms >= kNever - t ? kNever : t + ms; }

    std::int64_t now_ = 0;
    TimerId nextId_ = 1;
    std::uint64_t nextSeq_ = 1;
    std::map<TimerId, Timer> timers_;
    std::map<std::pair<std::int64_t, std::uint64_t>, TimerId> queue_;  // (due, seq) -> id
};

}  // namespace rt
