#pragma once
// Orders every timed resume and delayed call of the game by due time.
//
// Time is logical: while an entry runs, now() is that entry's due time, so anything it
// schedules is due relative to it, not to the frame that happened to run it. Entries that
// share a due time run in the order they were scheduled.
#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "platform/time/Sequence.h"

namespace farm {

class Scheduler {
public:
    /// An owner tag groups entries so they can be ended together (a component's address).
    using Owner = const void*;

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// The logical time: the running entry's due time, else the frame's time.
    double now() const { return now_; }

    /// Runs the sequence at once up to its first wait.
    SequenceHandle start(Sequence seq, Owner owner);
    /// Destroys the sequence's frame. Safe on finished or unknown handles, and from inside
    /// the sequence itself (it then ends at its next suspension).
    void stop(SequenceHandle h);
    bool running(SequenceHandle h) const { return sequences_.count(h.id) != 0; }
    void stopAllOwnedBy(Owner owner);

    /// Calls fn after delay seconds of game time unless cancelled first.
    uint64_t invoke(std::function<void()> fn, double delay, Owner owner);
    void cancelInvokesOf(Owner owner);

    /// Runs every entry due at or before frameTime in due order, including entries scheduled
    /// by entries run here, then sets now() to frameTime.
    void advanceTo(double frameTime);

    /// The due time of the earliest entry, +infinity when none is queued. An entry ended
    /// early may still be counted: a wake-up it causes finds nothing to run.
    double nextDue() const;
    /// How many entries have run so far: a change tells that a frame ran game code.
    uint64_t entriesRun() const { return entriesRun_; }

    size_t activeSequences() const { return sequences_.size(); }
    size_t pendingCalls() const { return calls_.size(); }

    /// Used by Wait: resume sequence id at due.
    void scheduleResume(uint64_t id, double due) { push(due, id, false); }
    /// Used by the engine at the start of a frame, so waits begun in every-frame steps count
    /// from the frame's time.
    void setFrameTime(double t) { now_ = t; }

private:
    struct Entry {
        double due;
        uint64_t order;  // ties run in scheduling order
        uint64_t id;
        bool isCall;
        bool operator>(const Entry& o) const {
            return due != o.due ? due > o.due : order > o.order;
        }
    };
    struct SequenceRecord {
        Sequence::Handle frame;
        Owner owner;
        bool running = false;  // inside resume(): destroying must wait for it to suspend
        bool stopRequested = false;
    };
    struct Call {
        std::function<void()> fn;
        Owner owner;
    };
    void push(double due, uint64_t id, bool isCall);
    void resume(uint64_t id);
    void destroyRecord(uint64_t id);

    double now_ = 0;
    uint64_t nextId_ = 1;
    uint64_t nextOrder_ = 0;
    uint64_t entriesRun_ = 0;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue_;
    std::unordered_map<uint64_t, SequenceRecord> sequences_;
    std::unordered_map<uint64_t, Call> calls_;
};

}  // namespace farm
