// Timers on the engine clock: one-shot and repeating calls with a repeat
// count, pause, resume and cancel. Callbacks run on the main thread from the
// frame loop, at their due time on the engine clock.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {

using TimerId = std::uint64_t;

struct TimerEvent {
    TimerId id = 0;
    int count = 0;          // 1 on the first call
    std::int64_t time = 0;  // engine clock, ms: the call's due time
};

class Timers {
public:
    using Callback = std::function<void(const TimerEvent&)>;
    // Forever-repeating timers use this iteration count (0 and -1 mean the same).
    static constexpr int Forever = -1;

    explicit Timers(const std::int64_t& now) : now_(now) {}

    // Calls `fn` after `delayMs`, `iterations` times (Forever: until cancelled).
    // `owner` tags the timer so that everything of one owner can be cancelled.
    TimerId performWithDelay(std::int64_t delayMs, Callback fn, int iterations = 1,
                             const void* owner = nullptr);
    bool pause(TimerId id);   // false when no such active timer
    bool resume(TimerId id);
    bool cancel(TimerId id);
    void cancelAll(const void* owner);
    // The number of pending timers of `owner`.
    std::size_t countOwnedBy(const void* owner) const;
    bool isPending(TimerId id) const;   // scheduled or paused
    bool isPaused(TimerId id) const;
    // Remaining time of a pending timer (ms), for pause bookkeeping and tests.
    std::int64_t remaining(TimerId id) const;
    std::size_t size() const { return timers_.size(); }

    // Engine internals.
    std::int64_t nextDue() const;  // INT64_MAX when none is scheduled
    // Fires every timer due at or before `now`, in order of due time.
    void fireDue(std::int64_t now);

private:
    struct Entry {
        std::int64_t delay = 0;
        std::int64_t due = 0;
        std::int64_t remainingWhenPaused = 0;
        int iterations = 1;
        int count = 0;
        bool paused = false;
        const void* owner = nullptr;
        std::uint64_t order = 0;  // creation order breaks ties of equal due times
        Callback fn;
    };
    const std::int64_t& now_;
    TimerId nextId_ = 1;
    std::uint64_t nextOrder_ = 0;
    std::map<TimerId, Entry> timers_;
};

}  // namespace engine
