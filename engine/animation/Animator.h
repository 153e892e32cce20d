#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/AnimatorClipInfo.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/LayerPlayback.h"
#include "engine/animation/UpdateMode.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace mm {

// Plays a controller's state machine on its object's tree. The AnimationSystem advances it
// once per frame (or per fixed step, see UpdateMode); Update(dt) advances it at once.
//
// Play and CrossFade take effect at the next update; until then the state queries report the
// state as of the last update. A layer index of -1 picks the first layer that has the state.
// Unknown states and parameters are content faults: they are logged and change nothing. A layer
// index outside the controller is a programmer's mistake and throws.
class Animator final : public Component {
public:
    static constexpr float KeepTime = LayerPlayback::KeepTime;

    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    // Restores what the previous controller animated and starts in the default states.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    UpdateMode GetUpdateMode() const { return _updateMode; }
    void SetUpdateMode(UpdateMode mode) { _updateMode = mode; }
    // Root motion moves the object (through its Rigidbody when it has one) along its facing.
    bool ApplyRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }
    // Multiplies the time step of every layer; 0 freezes the pose.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    int LayerCount() const;
    const std::string& GetLayerName(int layer) const;
    // -1 when there is no such layer.
    int GetLayerIndex(std::string_view name) const;
    bool HasState(int layer, int stateHash) const;

    // With normalizedTime KeepTime, a state that is already current keeps its time, another
    // starts at 0.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = KeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = KeepTime);
    // Blends from the current state into `state` over `normalizedDuration` of the current
    // state's length; the destination starts at `normalizedTimeOffset` (KeepTime: 0).
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = KeepTime);
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = KeepTime);

    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int hash) const;
    // A trigger stays set until a transition that tests it fires.
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination while the layer is in a transition; empty (hash 0) otherwise.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // The clips of the current (next) state with a weight above 0.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;

    // Puts every animated property back to its default value, the layers into their default
    // states and the parameters to their defaults.
    void Rebind();
    // Advances by `deltaTime` seconds (times Speed()), writes the pose, applies root motion
    // and calls the events passed. Update(0) applies pending requests and poses at once.
    void Update(float deltaTime);

    // The body motion of the last update, in the object's own frame.
    Vector3 DeltaPosition() const { return _deltaPosition; }
    float DeltaYaw() const { return _deltaYaw; }

protected:
    using Component::Update;

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class ParameterUse { Float, Int, Bool, Trigger };

    void ResetPlayback();
    int ResolveLayer(std::string_view call, int stateHash, int layer) const;
    void CheckLayer(std::string_view call, int layer) const;
    const LayerPlayback* LayerFor(std::string_view call, int layer) const;
    int FindParameter(int hash, ParameterUse use, std::string_view call) const;
    void SetParameter(int hash, ParameterUse use, float value, std::string_view call);
    float GetParameter(int hash, ParameterUse use, std::string_view call) const;
    AnimatorStateInfo InfoOf(int layer, const LayerPlayback::Playing& playing) const;
    std::vector<AnimatorClipInfo> ClipsOf(int layer, const LayerPlayback::Playing& playing) const;
    void Pose();
    void CollectRootMotion();
    template <class Visit>
    void ForEachPlayingClip(const LayerPlayback& layer, Visit&& visit) const;
    void CollectEvents(const LayerPlayback& layer, const LayerPlayback::Playing& playing);
    void MoveBody();

    std::shared_ptr<const AnimatorController> _controller;
    UpdateMode _updateMode = UpdateMode::Normal;
    bool _applyRootMotion = false;
    float _speed = 1;
    AnimatorParameters _parameters;
    std::vector<LayerPlayback> _layers;
    AnimationBindings _bindings;
    Vector3 _deltaPosition;
    float _deltaYaw = 0;
    std::vector<const AnimationEvent*> _firedEvents;
};

}  // namespace mm
