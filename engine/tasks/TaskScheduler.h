#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tasks/FrameTask.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tasks/TaskRecord.h"

namespace mm {

class Component;

// Runs the started FrameTasks: resumes each when its wait is over, and ends it when it
// finishes, faults, or is stopped. A task's coroutine frames die with its record.
class TaskScheduler {
public:
    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    TaskHandle Start(Component& owner, FrameTask task);
    void Stop(TaskHandle handle, const Component& owner);
    void StopAll(const Component& owner);

    // After the update hooks: tasks waiting for the next frame, a time or a condition.
    void ResumeFrameWaits();
    // After drawing: tasks waiting for the end of the frame.
    void ResumeEndOfFrame();

    std::size_t RunningCount() const;
    // False once the task has ended, was stopped or faulted, and for an empty handle.
    bool IsRunning(TaskHandle handle) const;

    // Called by the waits from inside a task's coroutine.
    static void Suspend(FrameTask::Handle task, TaskWait wait, double until = 0,
                        const std::function<bool()>* condition = nullptr);

private:
    // The clocks as the tasks of one pass see them: they stand still while the tasks run.
    struct Clocks {
        std::uint64_t Frame;
        double GameTime;
        double RealTime;
    };

    static bool IsReady(const TaskRecord& record, const Clocks& now);
    void Resume(TaskRecord& record);
    // Ends the record when its task finished, faulted or was stopped while running.
    void SettleAfterRun(TaskRecord& record);
    void End(TaskRecord& record);
    template <class Pass>
    void RunPass(Pass&& pass);
    void Compact();

    std::vector<std::unique_ptr<TaskRecord>> _records;
    std::uint64_t _nextId = 1;
    int _passDepth = 0;
    bool _holes = false;
};

}  // namespace mm
