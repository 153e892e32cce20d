#pragma once

#include "engine/core/ListenerId.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace mm::game {

class RunController;

// A run that ends by hits takes the mouse out of the run as every end does; in its place a copy
// of its body keels over onto its side where it stood, the dizzy stars circling its head, and
// lies there until the mouse comes back for the next run or the continuation. Somewhere below
// the run controller; drawing only.
class DizzyFall final : public Component {
public:
    // Real seconds of the fall, so that a paused game still shows it.
    static constexpr float FallSeconds = 0.6f;
    static constexpr float FallDegrees = 90.0f;
    // How far the body's side is off its feet: it comes to lie on the ground, not in it.
    static constexpr float Lift = 0.15f;

    // The copy, null before the first fall.
    SceneObject* Fallen() const { return _fallen.Get(); }
    // From 0 (standing) to 1 (on its side).
    float Progress() const { return _elapsed / FallSeconds; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void fall();
    void pose();
    SceneObject& copyBody();

    Ref<RunController> _run;
    ListenerId _onSnap;
    Ref<SceneObject> _fallen;
    Vector3 _at;
    Quaternion _standing;
    float _elapsed = 0.0f;
};

}  // namespace mm::game
