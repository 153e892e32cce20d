/*
 * Plays an animator controller on a scene object. Public calls set parameters or queue state
 * changes on the layers, and Update does the work: it advances each layer, blends and writes the
 * pose, moves the body by the root motion, then dispatches the events passed. The layer list
 * mirrors the controller's layers and is empty without a controller, a rule the index checks
 * depend on. The bindings are built by the first Update and point into the controller, so they are
 * cleared before it is replaced.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/animation/AnimationEventRegistry.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/StringToHash.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace mm {

namespace {

// Loops a clip can pass in one update before the rest of its events are dropped.
constexpr int MaxEventLoops = 64;

// Seconds into the clip for a time counted in clip lengths. For a clip of 2 s, 2.25 gives 0.5 s
// when looping and 2 s, the end, when not; a looping -0.25 wraps to 0.75 of the clip.
float ClipTime(const AnimationClip& clip, float normalizedTime, bool loop) {
    const float cycle =
        loop ? normalizedTime - std::floor(normalizedTime) : Mathf::Clamp01(normalizedTime);
    return cycle * clip.Length();
}

// Body offset and turn at a normalized time, counting the whole loops completed before it.
struct RootPose {
    Vector3 Position;
    float Yaw = 0;
};

// Adding the finished loops keeps the path continuous across the wrap. If a clip moves steadily by
// 3 per loop, going from 0.9 to 1.1 reads 2.7 and 3.3, a step of 0.6, where the wrapped time alone
// would jump back by 2.4.
RootPose RootAt(const AnimationClip& clip, float normalizedTime, bool loop) {
    const float loops = loop ? std::floor(normalizedTime) : 0.0f;
    const float time = ClipTime(clip, normalizedTime, loop);
    return {clip.RootPositionAt(clip.Length()) * loops + clip.RootPositionAt(time),
            clip.RootYawAt(clip.Length()) * loops + clip.RootYawAt(time)};
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    // The qualifier is needed: unqualified, the name would find this member and call itself.
    return mm::StringToHash(name);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The order matters: the defaults live in the bindings, so they are written back before Clear
    // drops them, and both happen while the old controller is still held.
    _bindings.RestoreDefaults();
    _bindings.Clear();
    _controller = std::move(controller);
    ResetPlayback();
}

// Expects _controller to be set already. It also runs with a null controller, and then leaves no
// layers.
void Animator::ResetPlayback() {
    _parameters.Reset(_controller.get());
    _layers.clear();
    if (_controller != nullptr) {
        _layers.resize(_controller->Layers().size());
        for (std::size_t i = 0; i < _layers.size(); ++i) {
            _layers[i].Reset(*_controller, static_cast<int>(i));
        }
    }
    _deltaPosition = Vector3::zero();
    _deltaYaw = 0;
}

int Animator::LayerCount() const {
    return static_cast<int>(_layers.size());
}

const std::string& Animator::GetLayerName(int layer) const {
    // Also covers a missing controller: there are no layers then, so this throws before
    // _controller is used.
    CheckLayer("Animator::GetLayerName", layer);
    return _controller->Layers()[static_cast<std::size_t>(layer)].Name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < LayerCount(); ++i) {
        if (_controller->Layers()[static_cast<std::size_t>(i)].Name == name) {
            return i;
        }
    }
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const {
    CheckLayer("Animator::HasState", layer);
    return _controller->FindState(layer, stateHash) >= 0;
}

void Animator::CheckLayer(std::string_view call, int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        throw std::out_of_range(std::string(call) + ": layer " + std::to_string(layer) +
                                " does not exist; the controller has " +
                                std::to_string(LayerCount()) + " layer(s)");
    }
}

// Layer -1 means the first layer that has the state; any other index must exist or CheckLayer
// throws. A missing controller or state is just a warning and -1, which callers take as nothing to
// do.
int Animator::ResolveLayer(std::string_view call, int stateHash, int layer) const {
    if (_controller == nullptr) {
        Log::Warning(std::string(call) + ": there is no controller", ToString());
        return -1;
    }
    if (layer == -1) {
        for (int i = 0; i < LayerCount(); ++i) {
            if (_controller->FindState(i, stateHash) >= 0) {
                return i;
            }
        }
    } else {
        CheckLayer(call, layer);
        if (_controller->FindState(layer, stateHash) >= 0) {
            return layer;
        }
    }
    Log::Warning(std::string(call) + ": the state of hash " + std::to_string(stateHash) +
                     " does not exist in controller \"" + _controller->Name() + "\"",
                 ToString());
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const int at = ResolveLayer("Animator::Play", stateHash, layer);
    if (at >= 0) {
        // State indices belong to a layer, so the hash is looked up again in the layer that was
        // resolved.
        _layers[static_cast<std::size_t>(at)].RequestPlay(_controller->FindState(at, stateHash),
                                                          normalizedTime);
    }
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    CrossFade(StringToHash(stateName), normalizedDuration, layer, normalizedTimeOffset);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    const int at = ResolveLayer("Animator::CrossFade", stateHash, layer);
    if (at >= 0) {
        _layers[static_cast<std::size_t>(at)].RequestCrossFade(
            _controller->FindState(at, stateHash), normalizedDuration, normalizedTimeOffset);
    }
}

int Animator::FindParameter(int hash, ParameterUse use, std::string_view call) const {
    const int index = _controller != nullptr ? _controller->FindParameter(hash) : -1;
    if (index < 0) {
        Log::Warning(std::string(call) + ": the parameter of hash " + std::to_string(hash) +
                         " does not exist",
                     ToString());
        return -1;
    }
    const auto type = _controller->Parameters()[static_cast<std::size_t>(index)].Type;
    // The two enums are compared by number, so ParameterUse and the controller's parameter types
    // must keep matching values.
    if (static_cast<int>(type) != static_cast<int>(use)) {
        Log::Warning(std::string(call) + ": parameter \"" +
                         _controller->Parameters()[static_cast<std::size_t>(index)].Name +
                         "\" is of another type",
                     ToString());
        return -1;
    }
    return index;
}

void Animator::SetParameter(int hash, ParameterUse use, float value, std::string_view call) {
    const int index = FindParameter(hash, use, call);
    if (index >= 0) {
        _parameters.SetValue(index, value);
    }
}

// Unknown or mismatched parameters read as 0, which GetBool turns into false.
float Animator::GetParameter(int hash, ParameterUse use, std::string_view call) const {
    const int index = FindParameter(hash, use, call);
    return index >= 0 ? _parameters.Value(index) : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    SetFloat(StringToHash(name), value);
}
void Animator::SetFloat(int hash, float value) {
    SetParameter(hash, ParameterUse::Float, value, "Animator::SetFloat");
}
float Animator::GetFloat(std::string_view name) const {
    return GetFloat(StringToHash(name));
}
float Animator::GetFloat(int hash) const {
    return GetParameter(hash, ParameterUse::Float, "Animator::GetFloat");
}
void Animator::SetBool(std::string_view name, bool value) {
    SetBool(StringToHash(name), value);
}
void Animator::SetBool(int hash, bool value) {
    SetParameter(hash, ParameterUse::Bool, value ? 1.0f : 0.0f, "Animator::SetBool");
}
bool Animator::GetBool(std::string_view name) const {
    return GetBool(StringToHash(name));
}
bool Animator::GetBool(int hash) const {
    return GetParameter(hash, ParameterUse::Bool, "Animator::GetBool") != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    SetInteger(StringToHash(name), value);
}
void Animator::SetInteger(int hash, int value) {
    // Parameters of every type are stored as floats, which hold whole numbers exactly up to
    // 16,777,216.
    SetParameter(hash, ParameterUse::Int, static_cast<float>(value), "Animator::SetInteger");
}
int Animator::GetInteger(std::string_view name) const {
    return GetInteger(StringToHash(name));
}
int Animator::GetInteger(int hash) const {
    return static_cast<int>(GetParameter(hash, ParameterUse::Int, "Animator::GetInteger"));
}
void Animator::SetTrigger(std::string_view name) {
    SetTrigger(StringToHash(name));
}
void Animator::SetTrigger(int hash) {
    // A trigger is stored as 1 when set and 0 when reset.
    SetParameter(hash, ParameterUse::Trigger, 1.0f, "Animator::SetTrigger");
}
void Animator::ResetTrigger(std::string_view name) {
    ResetTrigger(StringToHash(name));
}
void Animator::ResetTrigger(int hash) {
    SetParameter(hash, ParameterUse::Trigger, 0.0f, "Animator::ResetTrigger");
}

AnimatorStateInfo Animator::InfoOf(int layer, const LayerPlayback::Playing& playing) const {
    if (playing.State < 0) {
        return {};
    }
    const LayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
    const auto& state = playback.StateAt(playing.State);
    const float length = playback.MotionLength(playing.State, _parameters);
    // The reported length is playing time, so a 2 s motion at speed 0.5 lasts 4 s. Backward speeds
    // count by magnitude, and a speed of 0 reports the plain length instead of dividing by it.
    const float speed = std::abs(state.Speed);
    return {state.FullPathHash, state.ShortNameHash,
            playing.Time,       speed > 0 ? length / speed : length,
            state.Speed,        state.Loop};
}

// The weights are those within the state's own motion; unlike in ForEachPlayingClip, the state's
// share in a transition is not multiplied in.
std::vector<AnimatorClipInfo> Animator::ClipsOf(int layer,
                                                const LayerPlayback::Playing& playing) const {
    std::vector<AnimatorClipInfo> clips;
    if (playing.State >= 0) {
        _layers[static_cast<std::size_t>(layer)].ForEachClip(
            playing.State, _parameters, [&](int clip, float weight) {
                clips.push_back({_controller->Clips()[static_cast<std::size_t>(clip)], weight});
            });
    }
    return clips;
}

// Without a controller the queries answer as for an empty layer, so that an object whose
// controller failed to load still runs.
const LayerPlayback* Animator::LayerFor(std::string_view call, int layer) const {
    if (_controller == nullptr) {
        return nullptr;
    }
    CheckLayer(call, layer);
    return &_layers[static_cast<std::size_t>(layer)];
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const auto* playback = LayerFor("Animator::GetCurrentAnimatorStateInfo", layer);
    return playback != nullptr ? InfoOf(layer, playback->Current()) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    const auto* playback = LayerFor("Animator::GetNextAnimatorStateInfo", layer);
    return playback != nullptr ? InfoOf(layer, playback->Next()) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    const auto* playback = LayerFor("Animator::IsInTransition", layer);
    return playback != nullptr && playback->InTransition();
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    const auto* playback = LayerFor("Animator::GetCurrentAnimatorClipInfo", layer);
    return playback != nullptr ? ClipsOf(layer, playback->Current())
                               : std::vector<AnimatorClipInfo>{};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    const auto* playback = LayerFor("Animator::GetNextAnimatorClipInfo", layer);
    return playback != nullptr ? ClipsOf(layer, playback->Next()) : std::vector<AnimatorClipInfo>{};
}

// Keeps the controller but starts it over. The next Update binds again and takes the restored
// values, with any changes made until then, as the new defaults.
void Animator::Rebind() {
    _bindings.RestoreDefaults();
    _bindings.Clear();
    ResetPlayback();
}

void Animator::Update(float deltaTime) {
    if (_controller == nullptr) {
        return;
    }
    // Keeps the controller alive while events run code that may replace it.
    const auto controller = _controller;
    // Binding waits for the first update, so objects and values set up after SetController are
    // still picked up.
    if (!_bindings.IsBound()) {
        const auto* system = Engine::FindSystem<AnimationSystem>();
        _bindings.Bind(GetSceneObject(), *controller,
                       system != nullptr ? system->Registry() : nullptr);
    }
    const float step = deltaTime * _speed;
    // All layers advance before anything is sampled, so pose, root motion and events describe the
    // same span of time.
    for (auto& layer : _layers) {
        layer.Advance(step, _parameters);
    }
    Pose();
    CollectRootMotion();
    MoveBody();
    _firedEvents.clear();
    for (const auto& layer : _layers) {
        CollectEvents(layer, layer.Current());
        CollectEvents(layer, layer.Next());
    }
    // A copy, because an operation may call Update on this animator and so refill _firedEvents
    // during the walk. The pointers lead into the controller's clips, which the local shared
    // pointer above keeps alive.
    const auto fired = _firedEvents;
    for (const AnimationEvent* event : fired) {
        if (!AnimationEventRegistry::Dispatch(GetSceneObject(), *event)) {
            Log::Warning("Animator: no component receives the animation event \"" +
                             event->FunctionName + "\"",
                         ToString());
        }
    }
}

// Layers go in ascending order because each one blends over the result of those below. The objects
// are touched just once, at the end, so they never show a half-blended pose.
void Animator::Pose() {
    for (std::size_t l = 0; l < _layers.size(); ++l) {
        const LayerPlayback& layer = _layers[l];
        _bindings.BeginLayer();
        ForEachPlayingClip(
            layer, [&](int clip, const AnimationClip& asset, const LayerPlayback::Playing& playing,
                       bool loop, float weight) {
                _bindings.AddClip(clip, ClipTime(asset, playing.Time, loop), weight);
            });
        _bindings.EndLayer(l == 0, _controller->Layers()[l].Weight);
    }
    _bindings.Write();
}

// The body follows the first layer.
void Animator::CollectRootMotion() {
    // Cleared first, so an update without root motion does not repeat the last step.
    _deltaPosition = Vector3::zero();
    _deltaYaw = 0;
    if (_layers.empty()) {
        return;
    }
    ForEachPlayingClip(_layers.front(),
                       [&](int, const AnimationClip& asset, const LayerPlayback::Playing& playing,
                           bool loop, float weight) {
                           if (!asset.HasRootMotion()) {
                               return;
                           }
                           // Both ends use the unwrapped time, which lets RootAt count the loops
                           // crossed in between.
                           const RootPose from = RootAt(asset, playing.Previous, loop);
                           const RootPose to = RootAt(asset, playing.Time, loop);
                           _deltaPosition += (to.Position - from.Position) * weight;
                           _deltaYaw += (to.Yaw - from.Yaw) * weight;
                       });
}

// The clips of the layer's current and next state, each with its weight in the blend.
template <class Visit>
void Animator::ForEachPlayingClip(const LayerPlayback& layer, Visit&& visit) const {
    for (const auto* playing : {&layer.Current(), &layer.Next()}) {
        if (playing->State < 0) {
            continue;
        }
        const bool loop = layer.StateAt(playing->State).Loop;
        layer.ForEachClip(playing->State, _parameters, [&](int clip, float weight) {
            const auto& asset = *_controller->Clips()[static_cast<std::size_t>(clip)];
            // A clip with half of its state's blend, in a state at weight 0.4 of a transition,
            // counts 0.2.
            visit(clip, asset, *playing, loop, weight * playing->Weight);
        });
    }
}

// Events between the span's start (included when the state was just entered) and its end,
// in every loop the span passes.
void Animator::CollectEvents(const LayerPlayback& layer, const LayerPlayback::Playing& playing) {
    // Events fire just while time moves forward: a paused state or one playing backward collects
    // none.
    if (playing.State < 0 || !(playing.Time > playing.Previous)) {
        return;
    }
    const bool loop = layer.StateAt(playing.State).Loop;
    const float first = loop ? std::floor(playing.Previous) : 0.0f;
    // Bounds the walk after a very long step. Normally it covers the loops touched: from 0.9 to
    // 2.1 these are 0, 1 and 2, and an event in the middle of the clip sits at 0.5, 1.5 and 2.5,
    // of which just 1.5 fires.
    const float last = loop ? std::fmin(std::floor(playing.Time), first + MaxEventLoops) : 0.0f;
    layer.ForEachClip(playing.State, _parameters, [&](int clip, float) {
        const auto& asset = *_controller->Clips()[static_cast<std::size_t>(clip)];
        for (float cycle = first; cycle <= last; ++cycle) {
            for (const auto& event : asset.Events()) {
                // Event times are in seconds; dividing by the length puts them on the normalized
                // scale of the playing time.
                const float at = cycle + event.Time / asset.Length();
                // The start is normally excluded because the previous update's span ended there
                // and included it. A state just entered has no such update, so an event at its
                // very start would otherwise be lost.
                const bool after = playing.Entered ? at >= playing.Previous : at > playing.Previous;
                if (after && at <= playing.Time) {
                    _firedEvents.push_back(&event);
                }
            }
        }
    });
}

void Animator::MoveBody() {
    // The deltas are collected even when they are not applied. Skipping a zero motion leaves the
    // transform untouched.
    if (!_applyRootMotion || (_deltaPosition == Vector3::zero() && _deltaYaw == 0)) {
        return;
    }
    const Quaternion turn = Quaternion::Euler(0, _deltaYaw, 0);
    if (auto* body = GetComponent<Rigidbody>()) {
        const Quaternion rotation = body->Rotation();
        // The offset is in the body's own frame, so it is turned by the rotation from before this
        // step; the new turn is applied after it.
        body->MovePosition(body->Position() + rotation * _deltaPosition);
        // Multiplying on the right turns the body about its own y axis, not the world's.
        body->MoveRotation(rotation * turn);
        // With a rigid body the motion goes through it alone; falling through to the transform
        // would apply the step twice.
        return;
    }
    Transform& transform = GetTransform();
    const Quaternion rotation = transform.Rotation();
    transform.SetPositionAndRotation(transform.Position() + rotation * _deltaPosition,
                                     rotation * turn);
}

// Enabling fails loudly without the system, since nothing would call Update. Adding twice is
// harmless, as the system ignores an animator it already lists.
void Animator::OnEnable() {
    auto* system = Engine::Current().GetSystem<AnimationSystem>();
    if (system == nullptr) {
        throw std::logic_error(
            "Animator::OnEnable: the engine has no AnimationSystem; add one when setting up the "
            "engine, before the physics system");
    }
    system->Add(*this);
}

void Animator::OnDisable() {
    // Unlike enabling, this accepts a missing system. Removal must happen because the system holds
    // plain pointers to its animators.
    if (auto* system = Engine::Current().GetSystem<AnimationSystem>()) {
        system->Remove(*this);
    }
}

}  // namespace mm
