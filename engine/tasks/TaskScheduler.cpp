/*
 * Runs coroutines as tasks over many frames, one heap-allocated record per task. Start runs a task
 * straight away; when its coroutine waits, Suspend notes in the record which coroutine to continue
 * and what it waits for, and the two resume passes later continue the records that are due. Ending
 * a task empties its slot in _records, and Compact removes empty slots only when no pass is
 * walking the list, so tasks can start and stop others while they run.
 */
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/LogCurrentException.h"
#include "engine/loop/Time.h"
#include "engine/scene/Component.h"

namespace mm {

TaskScheduler::~TaskScheduler() {
    for (auto& record : _records) {
        record.reset();
    }
}

TaskHandle TaskScheduler::Start(Component& owner, FrameTask task) {
    if (task.IsEmpty()) {
        return {};
    }
    auto record = std::make_unique<TaskRecord>();
    // Ids start at 1 and are not handed out twice, so 0 can mean an empty handle and a stale
    // handle finds nothing.
    record->Id = _nextId++;
    record->Owner = &owner;
    record->Root = std::move(task);
    record->Leaf = record->Root._handle;
    // Suspend finds the record through the promise, so this must be set before the first resume;
    // otherwise the first wait throws.
    record->Root._handle.promise().Record = record.get();
    // Refers to the record on the heap, not to its slot: the coroutine may start more tasks and
    // make the vector reallocate.
    TaskRecord& started = *record;
    _records.push_back(std::move(record));
    ++owner._taskCount;

    // Copied now because the record may be gone by the return. A task that finishes without
    // waiting yields a handle that is already stale.
    const TaskHandle handle{started.Id};
    started.Running = true;
    started.Leaf.resume();
    started.Running = false;
    SettleAfterRun(started);
    Compact();
    return handle;
}

void TaskScheduler::Stop(TaskHandle handle, const Component& owner) {
    if (!handle || owner._taskCount == 0) {
        return;
    }
    for (auto& record : _records) {
        if (record && record->Id == handle.Id && record->Owner == &owner) {
            End(*record);
            break;
        }
    }
    Compact();
}

void TaskScheduler::StopAll(const Component& owner) {
    // Walks by index and rechecks the size, since destroying a frame can run code that changes the
    // list. A task that is running now keeps its count until it settles.
    for (std::size_t i = 0; owner._taskCount > 0 && i < _records.size(); ++i) {
        if (_records[i] && _records[i]->Owner == &owner) {
            End(*_records[i]);
        }
    }
    Compact();
}

void TaskScheduler::ResumeFrameWaits() {
    const Clocks now{Time::FrameCount(), Time::GameTimeAsDouble(),
                     Time::RealtimeSinceStartupAsDouble()};
    RunPass([this, &now](TaskRecord& record) {
        if (record.Wait == TaskWait::EndOfFrame) {
            return;
        }
        bool ready = false;
        try {
            ready = IsReady(record, now);
        } catch (...) {
            // A condition that throws ends its own task only; the pass goes on with the others.
            LogCurrentException(record.Owner->ToString());
            End(record);
            return;
        }
        if (ready) {
            Resume(record);
        }
    });
}

void TaskScheduler::ResumeEndOfFrame() {
    RunPass([this](TaskRecord& record) {
        if (record.Wait == TaskWait::EndOfFrame) {
            Resume(record);
        }
    });
}

// Still counts a task that was stopped while running until it settles, whereas IsRunning already
// answers false for it.
std::size_t TaskScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        _records.begin(), _records.end(), [](const auto& record) { return record != nullptr; }));
}

bool TaskScheduler::IsRunning(TaskHandle handle) const {
    return handle && std::any_of(_records.begin(), _records.end(), [handle](const auto& record) {
               return record != nullptr && record->Id == handle.Id && !record->StopRequested;
           });
}

void TaskScheduler::Suspend(FrameTask::Handle task, TaskWait wait, double until,
                            const std::function<bool()>* condition) {
    TaskRecord* record = task.promise().Record;
    if (record == nullptr) {
        throw std::logic_error("FrameTask: a wait was awaited outside a started task");
    }
    // The leaf may be a coroutine nested in the root; resuming goes straight to it.
    record->Leaf = task;
    record->Wait = wait;
    record->Until = until;
    record->Condition = condition;
    record->WaitFrame = Time::FrameCount();
}

// Each record is visited once per pass; records added during the pass (tasks started by other
// tasks) wait for the next pass, and removed ones are compacted once the pass is over.
template <class Pass>
void TaskScheduler::RunPass(Pass&& pass) {
    ++_passDepth;
    const std::size_t count = _records.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (TaskRecord* record = _records[i].get(); record != nullptr && !record->Running) {
            pass(*record);
        }
    }
    --_passDepth;
    Compact();
}

bool TaskScheduler::IsReady(const TaskRecord& record, const Clocks& now) {
    // A wait begun in frame 7 is not looked at before frame 8, even if its time has already
    // passed, and its condition is not called before then.
    if (record.WaitFrame >= now.Frame) {
        return false;
    }
    switch (record.Wait) {
        case TaskWait::NextFrame:
            return true;
        case TaskWait::GameTime:
            return now.GameTime >= record.Until;
        case TaskWait::RealTime:
            return now.RealTime >= record.Until;
        case TaskWait::Condition:
            return (*record.Condition)();
        case TaskWait::None:
        case TaskWait::EndOfFrame:
            return false;
    }
    return false;
}

void TaskScheduler::Resume(TaskRecord& record) {
    record.Wait = TaskWait::None;
    record.Running = true;
    record.Leaf.resume();
    record.Running = false;
    SettleAfterRun(record);
}

void TaskScheduler::SettleAfterRun(TaskRecord& record) {
    if (record.StopRequested || record.Faulted || record.Root.IsDone()) {
        End(record);
    }
}

void TaskScheduler::End(TaskRecord& record) {
    // A coroutine can't be destroyed while it executes, so a task that stops itself is only marked
    // here; SettleAfterRun ends it once control is back.
    if (record.Running) {
        record.StopRequested = true;
        return;
    }
    auto slot = std::find_if(_records.begin(), _records.end(),
                             [&](const auto& entry) { return entry.get() == &record; });
    --record.Owner->_taskCount;
    // The slot stays (empty) until Compact, so that walks by index stay valid; the coroutine
    // frames die here.
    auto ended = std::move(*slot);
    _holes = true;
    // The slot is already null when the frames are destroyed, so a destructor in them that stops
    // this same task can't end it twice.
    ended.reset();
}

void TaskScheduler::Compact() {
    if (_passDepth > 0 || !_holes) {
        return;
    }
    std::erase(_records, nullptr);
    _holes = false;
}

}  // namespace mm
