#pragma once

#include <memory>

#include "engine/tasks/FrameTask.h"

namespace mm::game {

// A music fade that has been started: it can be asked whether it has ended, or waited for.
// It ends too when its task is stopped with the audio controller.
class MusicFade {
public:
    explicit MusicFade(std::shared_ptr<const bool> ended) : _ended(std::move(ended)) {}

    bool IsDone() const { return *_ended; }
    // A task that ends once the fade has ended (at once if it already has).
    FrameTask Wait() const { return WaitFor(_ended); }

private:
    static FrameTask WaitFor(std::shared_ptr<const bool> ended);

    std::shared_ptr<const bool> _ended;
};

}  // namespace mm::game
