#include "game/input/InputListener.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {

namespace {

// "{0:N0}": whole number with thousands separators.
std::string GroupedWhole(double value) {
    const auto rounded = static_cast<long long>(std::llround(value));
    std::string digits = std::to_string(rounded < 0 ? -rounded : rounded);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(static_cast<std::size_t>(i), ",");
    }
    return (rounded < 0 ? "-" : "") + digits;
}

}  // namespace

void InputListener::ScanForControls(const Scene& scene) {
    // Logged also when the search fails and its error goes on to the caller.
    struct LogDuration {
        Stopwatch Watch = Stopwatch::StartNew();
        ~LogDuration() {
            Log::Info("ScanForControls: " + GroupedWhole(Watch.ElapsedSeconds() * 1000) + " ms");
        }
    } logDuration;
    const auto found = ComponentHelper::GetComponentsInScene<IInputImplementator>(scene, false);
    s_inputAdapter = found.empty() ? nullptr : found.front();
    s_adapterComponent = Ref<Component>(dynamic_cast<Component*>(s_inputAdapter));
}

float InputListener::GetHorizontal() {
    return Adapter("GetHorizontal").GetHorizontal();
}

bool InputListener::GetJump() {
    return Adapter("GetJump").GetJump();
}

void InputListener::EnableKeys() {
    s_keysEnabled = HasKeyboardSteering;
}

void InputListener::DisableKeys() {
    s_keysEnabled = false;
}

void InputListener::ResetForTests() {
    s_adapterComponent = {};
    s_inputAdapter = nullptr;
    s_keysEnabled = false;
}

IInputImplementator& InputListener::Adapter(const char* call) {
    if (s_inputAdapter == nullptr || !s_adapterComponent) {
        throw std::logic_error(std::string("InputListener.") + call +
                               ": no input implementation is in force; ScanForControls takes "
                               "one from the loaded scene");
    }
    return *s_inputAdapter;
}

}  // namespace mm::game
