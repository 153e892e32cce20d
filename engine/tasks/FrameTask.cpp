#include "engine/tasks/FrameTask.h"

#include "engine/core/LogCurrentException.h"
#include "engine/loop/Time.h"
#include "engine/scene/Component.h"
#include "engine/tasks/TaskRecord.h"
#include "engine/tasks/TaskScheduler.h"

namespace mm {

FrameTask& FrameTask::operator=(FrameTask&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

FrameTask::~FrameTask() {
    if (_handle) {
        _handle.destroy();
    }
}

// An ending task hands control back to the task that awaits it, unless the whole task is over
// (faulted or stopped): then the scheduler ends it once control is back.
std::coroutine_handle<> FrameTask::FinalAwaiter::await_suspend(Handle finished) const noexcept {
    const promise_type& promise = finished.promise();
    TaskRecord* record = promise.Record;
    if (promise.Parent && record != nullptr && !record->Faulted && !record->StopRequested) {
        record->Leaf = promise.Parent;
        return promise.Parent;
    }
    return std::noop_coroutine();
}

void FrameTask::promise_type::unhandled_exception() const noexcept {
    if (Record != nullptr) {
        Record->Faulted = true;
    }
    LogCurrentException(Record != nullptr && Record->Owner != nullptr ? Record->Owner->ToString()
                                                                      : std::string());
}

// The nested task runs inline; one that ends at once lets the outer go on without suspending,
// so a loop of such awaits never grows the stack.
bool FrameTask::Awaiter::await_suspend(Handle outer) {
    if (_task.IsEmpty()) {
        TaskScheduler::Suspend(outer, TaskWait::NextFrame);
        return true;
    }
    TaskRecord* record = outer.promise().Record;
    promise_type& inner = _task._handle.promise();
    inner.Record = record;
    record->Leaf = _task._handle;
    _task._handle.resume();
    if (record->Faulted || record->StopRequested) {
        return true;
    }
    if (_task._handle.done()) {
        record->Leaf = outer;
        return false;
    }
    inner.Parent = outer;
    return true;
}

void WaitForSeconds::await_suspend(FrameTask::Handle task) const {
    TaskScheduler::Suspend(task, TaskWait::GameTime, Time::GameTimeAsDouble() + Seconds);
}

void WaitForSecondsRealtime::await_suspend(FrameTask::Handle task) const {
    TaskScheduler::Suspend(task, TaskWait::RealTime,
                           Time::RealtimeSinceStartupAsDouble() + Seconds);
}

void WaitForNextFrame::await_suspend(FrameTask::Handle task) const {
    TaskScheduler::Suspend(task, TaskWait::NextFrame);
}

void WaitForEndOfFrame::await_suspend(FrameTask::Handle task) const {
    TaskScheduler::Suspend(task, TaskWait::EndOfFrame);
}

void WaitUntil::await_suspend(FrameTask::Handle task) const {
    TaskScheduler::Suspend(task, TaskWait::Condition, 0, &Condition);
}

}  // namespace mm
