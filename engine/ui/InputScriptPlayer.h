#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputScript.h"
#include "engine/loop/EngineSystem.h"

namespace mm {

class ScriptedInputBackend;
class Selectable;

// Plays an input script through a scripted backend a stretch at a time: the events up to a
// cue, then, once the screen shows what the cue waits for, the events after it, later by the
// time waited. It looks at each frame once it is drawn, as a player does. A wait that outlasts
// its timeout stops the script with a failure naming the line and what did not show; the loop
// ends the game on it. The backend must outlive the player.
class InputScriptPlayer final : public EngineSystem {
public:
    InputScriptPlayer(InputScript script, ScriptedInputBackend& input);

    void Render() override;

    // "<file>:<line>: ..." once a wait has timed out.
    const std::optional<std::string>& Failure() const { return _failure; }

    // An active object in a loaded scene whose name or path ends in `target` ("Levels/1").
    static bool IsShown(std::string_view target);
    // The first interactable control so named that a tap at its centre reaches; null when none
    // does.
    static Selectable* Tappable(std::string_view target);

private:
    // Whether the cue is over at `now`: due and answered; what waits after it moves on by the
    // time it waited.
    bool passed(const ScriptCue& cue, double now);
    // Whether the screen answers the cue; a tap or a quit is done at once.
    bool answer(const ScriptCue& cue);
    // Hands the backend the events before `end`, later by the time waited so far.
    void release(std::size_t end);
    void fail(const ScriptCue& cue);

    InputScript _script;
    ScriptedInputBackend& _input;
    std::size_t _nextCue = 0;
    std::size_t _released = 0;
    double _delay = 0;
    std::optional<std::string> _failure;
};

}  // namespace mm
