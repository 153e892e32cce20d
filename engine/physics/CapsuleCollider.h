#pragma once

#include "engine/physics/Collider.h"

namespace mm {

// A cylinder with hemispherical caps along one local axis.
class CapsuleCollider final : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    // Before scaling: the radius scales with the larger of the two other axes.
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    // End to end, caps included; a height below twice the radius makes a sphere.
    float Height() const { return _height; }
    void SetHeight(float height);
    Axis Direction() const { return _direction; }
    void SetDirection(Axis direction);

    mm::Bounds Bounds() const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    struct Extent {
        float Radius;
        float HalfSegment;  // from the centre to the centre of a cap
    };
    Extent ScaledExtent(const Vector3& scale) const;

    float _radius = 0.5f;
    float _height = 2.0f;
    Axis _direction = Axis::Y;
};

}  // namespace mm
