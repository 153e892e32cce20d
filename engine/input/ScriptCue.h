#pragma once

#include <cstddef>
#include <string>

namespace mm {

// A line of an input script that waits on what the screen shows rather than on the clock, or
// ends the game. The events after it move on by the time it waited.
struct ScriptCue {
    enum class Action {
        // Until an object of the name is active in a loaded scene.
        WaitShown,
        // Until a control of the name takes a tap at its centre; then taps it there.
        Tap,
        Quit
    };

    double Time = 0;
    Action What = Action::Quit;
    // An object's name or the end of its path: "Levels/1" is a "1" right below a "Levels".
    std::string Target;
    // How long a wait may last, in seconds of the loop's clock.
    double Timeout = 0;
    // The script's events from this one on come after the cue.
    std::size_t FirstEventAfter = 0;
    // "<file>:<line>", for the message of a wait that timed out.
    std::string Where;
};

}  // namespace mm
