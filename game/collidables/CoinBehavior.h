#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/collidables/Collidable.h"
#include "game/collidables/ICoinVisitor.h"

namespace mm::game {

// A cheese coin: it bobs and spins where it was placed, and reports the mouse once. What moves
// is its visual, its first child (the coin itself without children), so that its trigger and
// body stay still and cost the physics nothing from frame to frame.
class CoinBehavior : public Collidable {
public:
    static constexpr float RotationSpeed = 250.0f;  // degrees per second about the vertical
    static constexpr float Omega = 250.0f;          // degrees per second of the bobbing
    static constexpr float Amplitude = 0.1f;
    static constexpr float OmegaRadians = 4.363323f;

    using Collidable::Accept;
    virtual void Accept(ICoinVisitor& visitor) { visitor.VisitCoin(*this); }

    // Where its visual bobs about, in the world.
    const Vector3& BasePosition() const { return _basePosition; }

    void OnTriggerEnter(Collider& other) override { ReportTriggerOnce(other, *this); }

protected:
    // The base is taken at the first update, not when first enabled: the builder moves a new
    // coin into its container after it has been instantiated.
    void Start() override;
    void Update() override;

private:
    Transform* _visual = nullptr;
    Vector3 _basePosition;
    float _elapsedTime = 0.0f;
    // The spin of one frame, kept while frames last equally long.
    float _turnDelta = -1.0f;
    Quaternion _turn;
};

}  // namespace mm::game
