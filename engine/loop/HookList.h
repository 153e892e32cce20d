#pragma once

#include <cstdint>
#include <vector>

namespace mm {

class Component;

// The components that take part in one update phase, in the order they joined it. Removal
// during a walk leaves a hole that is closed after the walk; components that join during a walk
// are first called in the next one.
class HookList {
public:
    enum Phase : int { FixedUpdate = 0, Update = 1, LateUpdate = 2 };

    explicit HookList(Phase phase) : _phase(phase) {}

    void Add(Component& component);
    void Remove(Component& component);
    void Run();

private:
    void Call(Component& component);
    void Compact();

    Phase _phase;
    std::vector<Component*> _items;
    bool _holes = false;
    bool _running = false;
};

}  // namespace mm
