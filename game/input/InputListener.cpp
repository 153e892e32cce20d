/*
 * Forwards steering queries to the input component that the last scan of a scene found. That
 * choice and the keys flag share one ListenerState held by the running engine. ScanForControls has
 * to run before GetHorizontal or GetJump: both go through Adapter, which throws until a live
 * implementation is recorded. A scan replaces the implementation but leaves the keys flag as it
 * was.
 */
#include "game/input/InputListener.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Ref.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {

namespace {

struct ListenerState {
    // The adapter is a component of the scene: the Ref tells when it is gone.
    Ref<Component> AdapterComponent;
    IInputImplementator* InputAdapter = nullptr;
    bool KeysEnabled = false;
};

// "{0:N0}": whole number with thousands separators.
std::string GroupedWhole(double value) {
    const auto rounded = static_cast<long long>(std::llround(value));
    std::string digits = std::to_string(rounded < 0 ? -rounded : rounded);
    // Works from the right so that an insertion never shifts the positions still to come: 1234567
    // gets a comma at 4, then at 1, and becomes 1,234,567. Three digits or fewer get none.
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
    ListenerState& state = Engine::Current().Local<ListenerState>();
    state.InputAdapter = found.empty() ? nullptr : found.front();
    // The cast goes from the interface to the component base of the same object. A null adapter
    // stays null here, so an empty search also drops the previous implementation.
    state.AdapterComponent = Ref<Component>(dynamic_cast<Component*>(state.InputAdapter));
}

float InputListener::GetHorizontal() {
    return Adapter("GetHorizontal").GetHorizontal();
}

bool InputListener::GetJump() {
    return Adapter("GetJump").GetJump();
}

void InputListener::EnableKeys() {
    Engine::Current().Local<ListenerState>().KeysEnabled = HasKeyboardSteering;
}

void InputListener::DisableKeys() {
    Engine::Current().Local<ListenerState>().KeysEnabled = false;
}

bool InputListener::KeysEnabled() {
    return Engine::ReadLocal<ListenerState>().KeysEnabled;
}

IInputImplementator& InputListener::Adapter(const char* call) {
    const ListenerState& state = Engine::ReadLocal<ListenerState>();
    // The raw pointer keeps its value after the component is gone, so the Ref has to be tested as
    // well before the pointer is used.
    if (state.InputAdapter == nullptr || !state.AdapterComponent) {
        throw std::logic_error(std::string("InputListener.") + call +
                               ": no input implementation is in force; ScanForControls takes "
                               "one from the loaded scene");
    }
    return *state.InputAdapter;
}

}  // namespace mm::game
