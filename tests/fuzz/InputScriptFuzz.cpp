// The input-script reader on arbitrary text. It may refuse it with an InputScriptError and
// nothing else; the events of a script it accepts come in time order, so the scripted backend
// takes them all and hands each out once.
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
    std::vector<mm::TimedInputEvent> events;
    try {
        events = mm::InputScript::Parse(text, "fuzz.txt");
    } catch (const mm::InputScriptError&) {
        return 0;
    }
    const std::size_t count = events.size();
    mm::ScriptedInputBackend backend(std::move(events));
    std::vector<mm::InputEvent> handedOut;
    backend.Poll(std::numeric_limits<double>::infinity(), handedOut);
    if (handedOut.size() != count || !backend.Finished()) {
        std::abort();
    }
    return 0;
}
