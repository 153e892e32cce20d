/*
 * Plays an input script against the running interface, feeding its timed events to the scripted
 * backend and stopping at cues that wait for an object, tap a control or quit. Render tries the
 * next cue in each call; once it passes, the time lost on it becomes the delay for what follows,
 * and the events up to the next cue are released. A cue that runs out of time stores a failure,
 * which stops the script there.
 */
#include "engine/ui/InputScriptPlayer.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace mm {

namespace {

// Frame times are sums of float steps, as the backend allows for.
constexpr double TimeTolerance = 1e-6;

// Matches the path from its last name upwards, so "Panel/Ok" fits an Ok directly under a Panel at
// any depth. A path with more names than the object has ancestors does not match.
bool EndsWithPath(const SceneObject& object, std::string_view path) {
    for (const SceneObject* current = &object; current != nullptr; current = current->Parent()) {
        const std::size_t slash = path.rfind('/');
        const std::string_view name =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (current->Name() != name) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        path = path.substr(0, slash);
    }
    return false;
}

bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

bool ShownBelow(const SceneObject& object, std::string_view target) {
    // An inactive object ends the search of its branch, as its children cannot be shown either.
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    if (EndsWithPath(object, target)) {
        return true;
    }
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (ShownBelow(transform.GetChild(i).GetSceneObject(), target)) {
            return true;
        }
    }
    return false;
}

std::optional<Vector2> Centre(const Selectable& control) {
    const auto* area = control.GetComponent<RectTransform>();
    if (area == nullptr) {
        return std::nullopt;
    }
    const Rect rect = area->ScreenRect();
    return Vector2{rect.x + rect.width / 2, rect.y + rect.height / 2};
}

std::string Done(const ScriptCue& cue) {
    switch (cue.What) {
        case ScriptCue::Action::WaitShown:
            return "\"" + cue.Target + "\" shown";
        case ScriptCue::Action::Tap:
            return "\"" + cue.Target + "\" tapped";
        case ScriptCue::Action::Quit:
            break;
    }
    return "quit";
}

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, ScriptedInputBackend& input)
    : _script(std::move(script)), _input(input) {
    // Events before the first cue can go out at once, or the whole script when it has no cues;
    // later ones wait because their delay is not yet known.
    release(_script.Cues.empty() ? _script.Events.size() : _script.Cues.front().FirstEventAfter);
}

void InputScriptPlayer::Render() {
    const double now = Time::RealtimeSinceStartupAsDouble();
    // Several cues can pass in one frame, for instance two with the same script time. The order
    // matters: a cue is tried after the events before it were released.
    while (!_failure && _nextCue < _script.Cues.size() && passed(_script.Cues[_nextCue], now)) {
        ++_nextCue;
        release(_nextCue < _script.Cues.size() ? _script.Cues[_nextCue].FirstEventAfter
                                               : _script.Events.size());
    }
}

bool InputScriptPlayer::passed(const ScriptCue& cue, double now) {
    const double due = cue.Time + _delay;
    // The tolerance keeps a cue from slipping a frame when the summed time falls just short of it.
    if (now + TimeTolerance < due) {
        return false;
    }
    // The answer is tried before the timeout is checked, so a cue gets at least one try even with
    // a timeout of 0. Due at 5 s with a timeout of 10 s, it fails in the first frame from 15 s on.
    if (!answer(cue)) {
        if (now + TimeTolerance >= due + cue.Timeout) {
            fail(cue);
        }
        return false;
    }
    std::ostringstream done;
    done << cue.Where << ": " << Done(cue) << " at " << now << " s";
    Log::Info(done.str());
    // Measured against the script's own time, so it already holds earlier delays and is not added
    // to them. A cue for 2 s that passes at 3.5 s gives 1.5, and an event for 2.5 s then comes at
    // 4 s.
    _delay = now - cue.Time;
    return true;
}

// Shown means active in the hierarchy of the active or the persistent scene; whether it is covered
// or off the screen is not looked at.
bool InputScriptPlayer::IsShown(std::string_view target) {
    SceneManager& scenes = SceneManager::Current();
    for (const Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()}) {
        for (int i = 0; i < scene->RootCount(); ++i) {
            if (ShownBelow(scene->GetRoot(i), target)) {
                return true;
            }
        }
    }
    return false;
}

Selectable* InputScriptPlayer::Tappable(std::string_view target) {
    for (Selectable* control : Selectable::AllSelectables()) {
        if (!EndsWithPath(control->GetSceneObject(), target) || !control->IsInteractable()) {
            continue;
        }
        const std::optional<Vector2> centre = Centre(*control);
        if (!centre) {
            continue;
        }
        // Asks the same raycast as real touches, so a control covered at its centre does not count
        // until it is free. The hit may be a child, such as a button's label.
        const EventSystem::Hit hit = EventSystem::Raycast(*centre);
        if (hit.Target != nullptr &&
            IsWithin(&hit.Target->GetSceneObject(), control->GetSceneObject())) {
            return control;
        }
    }
    return nullptr;
}

// Does the cue's work as well as testing it: a tap or quit happens in this call, so it must not be
// called again once it returned true.
bool InputScriptPlayer::answer(const ScriptCue& cue) {
    switch (cue.What) {
        case ScriptCue::Action::WaitShown:
            return IsShown(cue.Target);
        case ScriptCue::Action::Tap: {
            const Selectable* control = Tappable(cue.Target);
            if (control == nullptr) {
                return false;
            }
            // Tappable returns only controls that have a centre, so the optional holds a value
            // here.
            const Vector2 at = *Centre(*control);
            const double now = Time::RealtimeSinceStartupAsDouble();
            using Kind = InputEvent::Kind;
            _input.Add(now, InputEvent::Pointer(Kind::PointerDown, InputScript::TapFinger, at));
            _input.Add(now, InputEvent::Pointer(Kind::PointerUp, InputScript::TapFinger, at));
            return true;
        }
        case ScriptCue::Action::Quit:
            Application::Quit();
            return true;
    }
    return false;
}

// _released moves forward only, so an event is handed over once, with the delay known at that
// moment.
void InputScriptPlayer::release(std::size_t end) {
    for (; _released < end; ++_released) {
        const TimedInputEvent& event = _script.Events[_released];
        _input.Add(event.Time + _delay, event.Event);
    }
}

// Quit succeeds at its first try, so the second wording is reached by waits alone.
void InputScriptPlayer::fail(const ScriptCue& cue) {
    std::ostringstream message;
    message << cue.Where << ": ";
    if (cue.What == ScriptCue::Action::Tap) {
        message << "no \"" << cue.Target << "\" could be tapped";
    } else {
        message << "no \"" << cue.Target << "\" was shown";
    }
    message << " within " << cue.Timeout << " s";
    _failure = message.str();
}

}  // namespace mm
