#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace mm {

struct TaskRecord;

// A cooperative routine run by the frame loop on a component (a C++20 coroutine). Lazy: making
// one runs nothing; Component::StartFrameTask runs its first step at once. Inside, `co_await`
// one of the waits below, or another FrameTask, which then runs nested and resumes this one in
// the frame in which it ends. An empty FrameTask awaited waits one frame.
//
// Write tasks as member or free functions taking their parameters by value; a lambda coroutine
// that captures reads freed memory after its first wait. Keep lambdas out of a co_await
// expression (`co_await Task([p] {...})`, `co_await WaitUntil{[p] {...}}`): GCC 12 destroys such
// a closure twice, which breaks what it captures. Make the task or the wait a named local first.
class [[nodiscard]] FrameTask {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        TaskRecord* Record = nullptr;
        Handle Parent;  // the task awaiting this one, resumed when it ends

        FrameTask get_return_object() noexcept { return FrameTask(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;
    };

    // Awaiting a task runs it nested: at once up to its first wait, then the outer task waits
    // for it to end.
    class Awaiter;
    class OwningAwaiter;

    FrameTask() = default;
    FrameTask(FrameTask&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    FrameTask& operator=(FrameTask&& other) noexcept;
    FrameTask(const FrameTask&) = delete;
    FrameTask& operator=(const FrameTask&) = delete;
    ~FrameTask();

    bool IsEmpty() const { return !_handle; }
    bool IsDone() const { return _handle && _handle.done(); }

    Awaiter operator co_await() & noexcept;
    OwningAwaiter operator co_await() && noexcept;

private:
    friend class TaskScheduler;

    explicit FrameTask(Handle handle) : _handle(handle) {}

    Handle _handle;
};

class FrameTask::Awaiter {
public:
    explicit Awaiter(FrameTask& task) : _task(task) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle outer);
    void await_resume() const noexcept {}

private:
    FrameTask& _task;
};

class FrameTask::OwningAwaiter : public Awaiter {
public:
    explicit OwningAwaiter(FrameTask&& task) : Awaiter(_owned), _owned(std::move(task)) {}
    OwningAwaiter(const OwningAwaiter&) = delete;
    OwningAwaiter& operator=(const OwningAwaiter&) = delete;

private:
    FrameTask _owned;
};

inline FrameTask::Awaiter FrameTask::operator co_await() & noexcept {
    return Awaiter(*this);
}

inline FrameTask::OwningAwaiter FrameTask::operator co_await() && noexcept {
    return OwningAwaiter(std::move(*this));
}

// Waits for `Seconds` of game time: frozen while the time scale is 0.
struct WaitForSeconds {
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameTask::Handle task) const;
    void await_resume() const noexcept {}
};

// Waits for `Seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameTask::Handle task) const;
    void await_resume() const noexcept {}
};

// Waits until the next frame's task phase.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameTask::Handle task) const;
    void await_resume() const noexcept {}
};

// Waits until the current frame has been drawn.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameTask::Handle task) const;
    void await_resume() const noexcept {}
};

// Tests the condition once per frame, first in the frame after the wait began, and resumes on
// the first frame it holds.
struct WaitUntil {
    std::function<bool()> Condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameTask::Handle task) const;
    void await_resume() const noexcept {}
};

}  // namespace mm
