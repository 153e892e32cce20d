#pragma once

#include "engine/scene/Ref.h"
#include "game/labyrinth/Obstacle.h"

namespace mm {
class Animator;
}

namespace mm::game {

// A trap with a hammer. The mouse entering the trigger volume in front of it snaps it once; the
// hammer's hit ends the run unless the mouse is invincible. Its body is an obstacle like the
// others.
class MouseTrap : public Obstacle {
public:
    static constexpr const char* SnapTrigger = "TrapSnap";

    // Its renderer gives the trap's depth.
    Ref<SceneObject> ExtentObject;
    // Holds the trigger volume in front of the trap.
    Ref<SceneObject> TriggerColliderObject;

    const LocationVariationList& LocationVariations() const override;
    // The trap claims twice its half depth: 2 × the z half-extent of ExtentObject's renderer.
    float GetExtentOnZ() const override;

    void Snap();

    void OnTriggerEnter(Collider& other) override { ReportTriggerOnce(other, *this); }

protected:
    // Counter-rotates the trigger volume against the trap's own turn, so that it stands where it
    // would stand for an unturned trap: straight ahead in running direction whatever yaw the
    // placement gave. This runs inside Instantiate, before the builder turns the trap (with the
    // volume) into its container's frame.
    void Awake() override;

private:
    Ref<Animator> _animator;
};

}  // namespace mm::game
