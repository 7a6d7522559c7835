/*
 * Runs delayed calls in virtual time from two maps that must agree: one from id to timer, one
 * ordered by due time and sequence number. Scheduling and clearing update both; advancing takes
 * the earliest entry, moves the time to it and runs its callback.
 */
#include "runtime/clock.h"

#include <algorithm>

#include "runtime/clip.h"

namespace rt {

void Clock::schedule(TimerId id, Timer& t, std::int64_t due) {
    t.due = due;
    // A fresh number each time puts a renewed interval behind calls already waiting for the same
    // moment.
    t.seq = nextSeq_++;
    queue_.emplace(std::make_pair(t.due, t.seq), id);
}

TimerId Clock::setTimeout(std::int64_t ms, std::function<void()> fn, const Clip* owner) {
    TimerId id = nextId_++;
    Timer& t = timers_[id];
    t.fn = std::move(fn);
    t.period = 0;
    if (owner) {
        // Tells a timer whose owner has expired from one that never had an owner.
        t.bound = true;
        t.owner = owner->weak_from_this();
    }
    schedule(id, t, later(now_, ms));
    return id;
}

TimerId Clock::setInterval(std::int64_t ms, std::function<void()> fn, const Clip* owner) {
    TimerId id = setTimeout(std::max<std::int64_t>(ms, 1), std::move(fn), owner);
    timers_[id].period = std::max<std::int64_t>(ms, 1);
    return id;
}

void Clock::clear(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    queue_.erase({it->second.due, it->second.seq});
    timers_.erase(it);
}

bool Clock::active(TimerId id) const { return timers_.count(id) != 0; }

std::int64_t Clock::nextDue() const { return queue_.empty() ? -1 : queue_.begin()->first.first; }

void Clock::advanceTo(std::int64_t t) {
    t = std::min(t, kNever - 1);
    while (!queue_.empty() && queue_.begin()->first.first <= t) {
        auto [key, id] = *queue_.begin();
        queue_.erase(queue_.begin());
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;
        // A callback may itself advance the clock, so the time must not step back here.
        now_ = std::max(now_, key.first);
        Timer& timer = it->second;
        if (timer.bound && timer.owner.expired()) {
            timers_.erase(it);
            continue;
        }
        // Keep the owner alive while its callback runs.
        std::shared_ptr<const Clip> hold = timer.bound ? timer.owner.lock() : nullptr;
        std::function<void()> fn;
        if (timer.period > 0) {
            fn = timer.fn;  // the interval stays registered; it may clear itself inside
            // Counted from the due time: with period 100, advancing from 0 to 350 runs it at 100,
            // 200 and 300. Queued before the call so the callback can clear it.
            schedule(id, timer, later(timer.due, timer.period));
        } else {
            fn = std::move(timer.fn);
            timers_.erase(it);
        }
        fn();
    }
    now_ = std::max(now_, t);
}

}  // namespace rt
