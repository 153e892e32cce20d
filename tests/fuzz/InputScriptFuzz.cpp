// The input-script reader on arbitrary text. It may refuse it with an InputScriptError and
// nothing else; the events of a script it accepts come in time order, so the scripted backend
// takes them all and hands each out once, and its cues come in time order between them, each
// wait with a timeout.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputScriptError.h"
#include "engine/input/ScriptedInputBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    mm::InputScript script;
    try {
        script = mm::InputScript::Parse(text, "fuzz.txt");
    } catch (const mm::InputScriptError&) {
        return 0;
    }
    double time = 0;
    std::size_t before = 0;
    for (const mm::ScriptCue& cue : script.Cues) {
        const bool waits = cue.What != mm::ScriptCue::Action::Quit;
        if (cue.Time < time || cue.FirstEventAfter < before ||
            cue.FirstEventAfter > script.Events.size() || (waits && !(cue.Timeout > 0)) ||
            (before < cue.FirstEventAfter &&
             script.Events[cue.FirstEventAfter - 1].Time > cue.Time)) {
            std::abort();
        }
        time = cue.Time;
        before = cue.FirstEventAfter;
    }
    const std::size_t count = script.Events.size();
    mm::ScriptedInputBackend backend(std::move(script.Events));
    std::vector<mm::InputEvent> handedOut;
    backend.Poll(std::numeric_limits<double>::infinity(), handedOut);
    if (handedOut.size() != count || !backend.Finished()) {
        std::abort();
    }
    return 0;
}
