#pragma once
// Timed sequences: C++20 coroutines owned by a component, resumed by the Scheduler.
//
//   Sequence Blink() { while (true) { show(); co_await wait(0.5); hide(); co_await wait(0.5); } }
//   handle_ = startSequence(Blink());
//
// A Sequence value owns its coroutine frame until it is started; the Scheduler owns it after.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace farm {

class Scheduler;

class Sequence {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;  // set when started
        uint64_t id = 0;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stays suspended at the end so the Scheduler, which resumed it, destroys the frame.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    /// Gives the frame away; the caller becomes responsible for destroying it.
    Handle release() { return std::exchange(h_, {}); }

private:
    explicit Sequence(Handle h) : h_(h) {}
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

/// `co_await wait(s)` suspends for s seconds of game time, measured from the logical time of
/// the step that awaits, so chained waits never drift with the frame rate.
struct Wait {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
inline Wait wait(double seconds) { return Wait{seconds}; }

/// Names a started sequence. Inert once the sequence has finished or been stopped.
struct SequenceHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace farm
