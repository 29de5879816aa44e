#include <engine/timer.hpp>

#include <algorithm>
#include <cassert>
#include <limits>

namespace engine {

TimerId Timers::performWithDelay(std::int64_t delayMs, Callback fn, int iterations, const void* owner) {
    assert(fn);
    Entry e;
    e.delay = std::max<std::int64_t>(0, delayMs);
    e.due = now_ + e.delay;
    e.iterations = iterations == 0 ? Forever : iterations;
    e.owner = owner;
    e.order = ++nextOrder_;
    e.fn = std::move(fn);
    TimerId id = nextId_++;
    timers_.emplace(id, std::move(e));
    return id;
}

bool Timers::pause(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || it->second.paused) return false;
    it->second.paused = true;
    it->second.remainingWhenPaused = std::max<std::int64_t>(0, it->second.due - now_);
    return true;
}

bool Timers::resume(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || !it->second.paused) return false;
    it->second.paused = false;
    it->second.due = now_ + it->second.remainingWhenPaused;
    return true;
}

bool Timers::cancel(TimerId id) { return timers_.erase(id) != 0; }

void Timers::cancelAll(const void* owner) {
    for (auto it = timers_.begin(); it != timers_.end();) {
        it = it->second.owner == owner ? timers_.erase(it) : std::next(it);
    }
}

std::size_t Timers::countOwnedBy(const void* owner) const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [owner](const auto& t) { return t.second.owner == owner; }));
}

bool Timers::isPending(TimerId id) const { return timers_.count(id) != 0; }

bool Timers::isPaused(TimerId id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second.paused;
}

std::int64_t Timers::remaining(TimerId id) const {
    auto it = timers_.find(id);
    if (it == timers_.end()) return 0;
    return it->second.paused ? it->second.remainingWhenPaused : std::max<std::int64_t>(0, it->second.due - now_);
}

std::int64_t Timers::nextDue() const {
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const auto& [id, e] : timers_) {
        if (!e.paused && e.due < best) best = e.due;
    }
    return best;
}

void Timers::fireDue(std::int64_t now) {
    // One call per timer per pass; a repeating timer that is due again is
    // picked up by the next pass, so calls stay in due-time order.
    for (;;) {
        TimerId pick = 0;
        const Entry* best = nullptr;
        for (const auto& [id, e] : timers_) {
            if (e.paused || e.due > now) continue;
            if (!best || e.due < best->due || (e.due == best->due && e.order < best->order)) {
                best = &e;
                pick = id;
            }
        }
        if (!best) return;
        Entry& e = timers_.at(pick);
        e.count++;
        TimerEvent ev{pick, e.count, e.due};
        bool last = e.iterations != Forever && e.count >= e.iterations;
        Callback fn = e.fn;  // the call may cancel or add timers
        if (last) {
            timers_.erase(pick);
        } else {
            // A zero delay repeats on the next frame, not in this one.
            e.due += e.delay > 0 ? e.delay : 1;
            if (e.due <= now && e.delay == 0) e.due = now + 1;
        }
        fn(ev);
    }
}

}  // namespace engine
