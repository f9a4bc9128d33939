/*
 * Runs coroutines and delayed calls from one queue ordered by due time. The queue holds only ids,
 * while the frames and functions live in two maps. Stopping or cancelling removes the map entry
 * and leaves the queued one, which finds nothing when its time comes; ids are not reused, so it
 * cannot hit a newer entry. A wait queues the next resume relative to the logical time that
 * advanceTo() sets before each entry.
 */
#include "platform/time/Scheduler.h"

#include <cmath>
#include <limits>

namespace farm {

void Wait::await_suspend(Sequence::Handle h) const {
    Scheduler* s = h.promise().scheduler;
    // A NaN due time would break the queue's ordering. A wait of zero still suspends and goes
    // through the queue.
    double delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    s->scheduleResume(h.promise().id, s->now() + delay);
}

Scheduler::~Scheduler() {
    for (auto& [id, rec] : sequences_) rec.frame.destroy();
}

SequenceHandle Scheduler::start(Sequence seq, Owner owner) {
    Sequence::Handle frame = seq.release();
    if (!frame) return {};
    uint64_t id = nextId_++;
    frame.promise().scheduler = this;
    frame.promise().id = id;
    // The promise and the record must be complete before the first resume: the body may wait or
    // stop itself at once.
    sequences_.emplace(id, SequenceRecord{frame, owner});
    resume(id);
    return SequenceHandle{id};
}

void Scheduler::resume(uint64_t id) {
    auto it = sequences_.find(id);
    if (it == sequences_.end() || it->second.running) return;
    it->second.running = true;
    Sequence::Handle frame = it->second.frame;
    try {
        frame.resume();
    } catch (...) {
        // An exception leaves the frame suspended at its end, so it is destroyed here before the
        // exception travels on to the caller.
        destroyRecord(id);
        throw;
    }
    // The body may have started or stopped other sequences: look the record up again.
    it = sequences_.find(id);
    if (it == sequences_.end()) return;
    it->second.running = false;
    if (it->second.stopRequested || frame.done()) destroyRecord(id);
}

void Scheduler::destroyRecord(uint64_t id) {
    auto it = sequences_.find(id);
    if (it == sequences_.end()) return;
    Sequence::Handle frame = it->second.frame;
    // Erased first, so destructors run by destroy() that call back into the scheduler no longer
    // find this sequence.
    sequences_.erase(it);
    frame.destroy();
}

void Scheduler::stop(SequenceHandle h) {
    auto it = sequences_.find(h.id);
    if (it == sequences_.end()) return;
    if (it->second.running) {
        it->second.stopRequested = true;  // its own body stopped it: end at the next suspension
        return;
    }
    destroyRecord(h.id);
}

void Scheduler::stopAllOwnedBy(Owner owner) {
    // stop() erases from the map, so the ids are collected before any is stopped.
    std::vector<uint64_t> ids;
    for (auto& [id, rec] : sequences_)
        if (rec.owner == owner) ids.push_back(id);
    for (uint64_t id : ids) stop(SequenceHandle{id});
}

uint64_t Scheduler::invoke(std::function<void()> fn, double delay, Owner owner) {
    uint64_t id = nextId_++;
    calls_.emplace(id, Call{std::move(fn), owner});
    push(now_ + (std::isfinite(delay) && delay > 0 ? delay : 0.0), id, true);
    return id;
}

void Scheduler::cancelInvokesOf(Owner owner) {
    std::erase_if(calls_, [owner](const auto& kv) { return kv.second.owner == owner; });
}

void Scheduler::push(double due, uint64_t id, bool isCall) {
    queue_.push(Entry{due, nextOrder_++, id, isCall});
}

double Scheduler::nextDue() const {
    return queue_.empty() ? std::numeric_limits<double>::infinity() : queue_.top().due;
}

void Scheduler::advanceTo(double frameTime) {
    while (!queue_.empty() && queue_.top().due <= frameTime) {
        Entry e = queue_.top();
        queue_.pop();
        // A step due at 1.0 but run by a frame at 1.03 sees 1.0, so its wait(1) is due at 2.0.
        now_ = e.due;
        ++entriesRun_;
        if (e.isCall) {
            auto it = calls_.find(e.id);
            if (it == calls_.end()) continue;  // cancelled
            // Moved out and erased before the call, so fn may schedule or cancel calls, even its
            // own owner's, without destroying itself.
            auto fn = std::move(it->second.fn);
            calls_.erase(it);
            fn();
        } else {
            resume(e.id);
        }
    }
    now_ = frameTime;
}

}  // namespace farm
