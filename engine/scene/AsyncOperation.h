#pragma once

#include <cstdint>

namespace mm {

enum class LoadPriority : std::uint8_t { Low, BelowNormal, Normal, High };

// The progress of a background scene load. Loads waiting in the queue are taken by priority,
// then in the order they were asked for.
class AsyncOperation {
public:
    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : 0.0f; }
    LoadPriority Priority() const { return _priority; }
    void SetPriority(LoadPriority priority) { _priority = priority; }

private:
    friend class SceneManager;

    bool _done = false;
    LoadPriority _priority = LoadPriority::Normal;
};

}  // namespace mm
