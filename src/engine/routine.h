// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stepped routines: C++20 coroutines that a script starts on itself. The first
// step runs inside the starting call, up to the first wait; later steps run in the
// frame loop once their wait has ended. A wait always lasts at least one frame.
//
//   Routine GameController::playAudio(AudioClipPtr a) {
//       co_await waitSeconds(0.5);
//       ...
//   }

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class RoutineScheduler;

// When a suspended routine may go on.
struct RoutineWait {
    enum class Kind { None, Seconds, Frame, Condition };
    Kind kind = Kind::None;
    double due = 0;          // Seconds: the engine clock it waits for
    long long minFrame = 0;  // every wait ends no earlier than this frame
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Gives up ownership of the coroutine (to the scheduler).
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitable: resumes in the first frame whose engine clock is at least now + seconds.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Awaitable: resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Awaitable: resumes in the first later frame in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(double seconds) {
    return {seconds};
}
inline NextFrame nextFrame() {
    return {};
}
inline WaitUntil waitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}
// Waits until a request with a done() operation (a URL fetch) has finished.
template <class Request>
WaitUntil waitFor(std::shared_ptr<Request> request) {
    return {[request] { return request->done(); }};
}

}  // namespace engine
