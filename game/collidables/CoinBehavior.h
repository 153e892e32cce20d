#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/collidables/Collidable.h"
#include "game/collidables/ICoinVisitor.h"

namespace mm::game {

// A cheese coin: it bobs and spins where it was placed, and reports the mouse once. What moves is
// its visual, a child that holds its mesh, so that its trigger stays where the coin was placed:
// a body that moved every frame would be stepped and paired again every frame. Without a visual
// the coin itself moves.
class CoinBehavior : public Collidable {
public:
    static constexpr float RotationSpeed = 250.0f;  // degrees per second about the vertical
    static constexpr float Omega = 250.0f;          // degrees per second of the bobbing
    static constexpr float Amplitude = 0.1f;
    static constexpr float OmegaRadians = 4.363323f;

    using Collidable::Accept;
    virtual void Accept(ICoinVisitor& visitor) { visitor.VisitCoin(*this); }

    // The object that bobs and spins; none: the coin itself.
    Ref<Transform> Visual;

    // Where the visual rests, in its parent's frame (the world's for the coin itself).
    const Vector3& BasePosition() const { return _basePosition; }

    void OnTriggerEnter(Collider& other) override { ReportTriggerOnce(other, *this); }

protected:
    // The base is taken at the first update, not when first enabled: the builder moves a new
    // coin into its container after it has been instantiated.
    void Start() override;
    void Update() override;

private:
    Transform& Moving() const;

    Vector3 _basePosition;
    float _elapsedTime = 0.0f;
};

}  // namespace mm::game
