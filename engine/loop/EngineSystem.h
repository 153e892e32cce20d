#pragma once

namespace mm {

// A facility that takes part in the frame (input, physics, animation, rendering). The engine
// calls its phases in the frame order, systems in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    virtual void PollInput() {}
    // Once per fixed step, after the fixed-update hooks.
    virtual void FixedStep() {}
    // After the update hooks and the tasks of the frame.
    virtual void AfterUpdate() {}
    virtual void Render() {}
    // Before the engine destroys the scenes at shutdown.
    virtual void Shutdown() {}
};

}  // namespace mm
