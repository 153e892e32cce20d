#pragma once

#include <cstdint>
#include <functional>

#include "engine/tasks/FrameTask.h"

namespace mm {

class Component;

enum class TaskWait : std::uint8_t { None, NextFrame, GameTime, RealTime, Condition, EndOfFrame };

// One started task: its root coroutine, the innermost coroutine now suspended, and what that
// one waits for. Owned by the TaskScheduler.
struct TaskRecord {
    std::uint64_t Id = 0;
    Component* Owner = nullptr;
    FrameTask Root;
    FrameTask::Handle Leaf;
    TaskWait Wait = TaskWait::None;
    double Until = 0;
    const std::function<bool()>* Condition = nullptr;
    std::uint64_t WaitFrame = 0;
    bool Running = false;
    bool StopRequested = false;
    bool Faulted = false;
};

}  // namespace mm
